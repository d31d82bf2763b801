#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace vexa::checker {

// A button that a finger can reach, and a screen point (design coordinates, origin top left,
// y down) where the engine's hit test finds it topmost.
struct ShownButton {
    ObjectId id;
    float x = 0, y = 0;
};

// Finds every button that is topmost somewhere on screen. The hit test's rules are the
// engine's (active objects, later siblings on top, buttons, sliders and tap-blocking images
// catch the finger); the rectangles' edges cut the screen into cells inside which the topmost
// object cannot change, so one point per cell decides, and each point found is confirmed by
// the engine's own hit test over one snapshot of the state (Engine::hitTargets).
class ShownButtonFinder {
public:
    // `targets`: the engine's hit targets in the current state (Engine::hitTargets), of which
    // those off screen may be left out.
    void find(const Engine& engine, const std::vector<HitTarget>& targets,
              std::vector<ShownButton>& out);

private:
    struct Catcher {
        ObjectId id;
        float left, right, bottom, top;  // world coordinates, y up
        bool button;
    };
    bool covered(std::size_t index, float x, float y) const;

    std::vector<Catcher> catchers_;
    std::vector<float> xs_, ys_;
    float halfW_ = 0, halfH_ = 0;
};

}  // namespace vexa::checker
