#pragma once

#include <optional>

namespace vexa::draw {

struct Point {
    float x = 0, y = 0;
};

// Origin top left, y down.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The design screen scaled uniformly to fit a window of any shape and centred in it; what is
// left over on two sides stays black. Design points have their origin at the top left, y
// down, as taps do; window points are the window's pixels.
struct Letterbox {
    float designWidth = 1080;
    float designHeight = 1920;
    int windowWidth = 1080;
    int windowHeight = 1920;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static Letterbox fit(float designWidth, float designHeight, int windowWidth, int windowHeight);

    Rect toWindow(const Rect& design) const {
        return {offsetX + design.x * scale, offsetY + design.y * scale, design.w * scale,
                design.h * scale};
    }
    // The part of the window that shows the design screen.
    Rect screen() const { return toWindow({0, 0, designWidth, designHeight}); }
    // Nothing for a point in the bars, which belong to no part of the game.
    std::optional<Point> toDesign(Point window) const;
    // Also in the bars, beyond the design screen: a finger dragging a slider may leave it.
    Point toDesignAnywhere(Point window) const {
        if (scale <= 0) return {};
        return {(window.x - offsetX) / scale, (window.y - offsetY) / scale};
    }
};

}  // namespace vexa::draw
