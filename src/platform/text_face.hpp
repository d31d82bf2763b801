#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa {

// The kind of lettering a text is drawn in: the interface's plain font, or a hand, for what
// is written on paper in the rooms (letters, notes, slips, labels). Front ends pick the
// fonts; a text whose face they lack is drawn in the interface font.
enum class TextFace : std::uint8_t { Interface, Hand };

// The face a scene names ("interface", "hand"); none for another name.
inline std::optional<TextFace> textFaceNamed(std::string_view name) {
    if (name == "interface") return TextFace::Interface;
    if (name == "hand") return TextFace::Hand;
    return std::nullopt;
}

}  // namespace vexa
