#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa {

// How the lines of a wrapped text lie across its rectangle: each centred, or all starting
// at its left edge; the lines as a whole are centred from top to bottom either way. Short
// texts read best centred; a long one, read line by line, from a straight left edge, which
// the texts one under another in a window then share.
enum class TextAlign : std::uint8_t { Centre, Left };

// The alignment a scene names ("centre", "left"); none for another name.
inline std::optional<TextAlign> textAlignNamed(std::string_view name) {
    if (name == "centre") return TextAlign::Centre;
    if (name == "left") return TextAlign::Left;
    return std::nullopt;
}

}  // namespace vexa
