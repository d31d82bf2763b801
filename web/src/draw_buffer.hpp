#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/draw/draw_list.hpp"

namespace vexa::web {

// The buffer starts with the design screen's rectangle in the canvas (x, y, w, h); the
// bars around it stay black.
inline constexpr int kDrawHeader = 4;
// Floats per draw command handed to the page: kind, x, y, w, h, rotation, opacity, fill,
// r, g, b, a, font size, text or picture id, face (TextFace: 0 the interface, 1 a hand),
// alignment (TextAlign: 0 each line centred, 1 the lines from one left edge).
inline constexpr int kDrawStride = 16;
// After the commands, each picture the next frames may show: id, width, height (canvas
// pixels; 0 when not known).
inline constexpr int kUpcomingStride = 3;

// The draw list as flat numbers for the page. Names and texts become small ids, each told
// to the page once (a picture's with the file it resolves to), so steady frames pass only
// numbers and allocate nothing.
class DrawBuffer {
public:
    explicit DrawBuffer(std::string picturesDir) : picturesDir_(std::move(picturesDir)) {}

    void fill(const draw::DrawList& list);
    const float* data() const { return floats_.data(); }
    int count() const { return count_; }
    int upcoming() const { return upcoming_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Ids = std::unordered_map<std::string, int, Hash, std::equal_to<>>;

    int pictureId(std::string_view name);
    int textId(std::string_view text);

    std::string picturesDir_;
    Ids pictures_;
    Ids texts_;
    std::vector<float> floats_;
    int count_ = 0;
    int upcoming_ = 0;
};

}  // namespace vexa::web
