#pragma once

#include <cmath>
#include <vector>

#include "platform/engine/game_calls.hpp"
#include "platform/engine/object_table.hpp"
#include "platform/engine/step_runner.hpp"
#include "platform/platform_facts.hpp"
#include "platform/vec3.hpp"

namespace vexa {

// What the player's finger and the device's keys do: the hit test, taps and button presses,
// slider moves, the back key, pausing and quitting.
// An object that catches the finger: its centre in world coordinates (origin at the screen's
// centre, y up) and its size. A list of them in drawing order is a snapshot of what the hit
// test sees in one state.
struct HitTarget {
    ObjectId id;
    float x = 0, y = 0;
    float width = 0, height = 0;
};

class Input {
public:
    Input(ObjectTable& objects, GameCalls& calls, StepRunner& steps, PlatformFacts& platform,
          const Size2& design)
        : objects_(objects), calls_(calls), steps_(steps), platform_(platform), design_(design) {}

    bool pressButton(ObjectId object);
    // Design coordinates: origin top left, y down.
    ObjectId objectAt(float x, float y) const;
    // Every object the hit test could find, in drawing order, so that many points of one
    // state are tested with one walk of the scene; `out` is reused.
    void hitTargets(std::vector<HitTarget>& out) const;
    // What objectAt(x, y) gives in the state `targets` was taken in.
    ObjectId topmostIn(const std::vector<HitTarget>& targets, float x, float y) const;
    bool tap(float x, float y);
    bool slide(ObjectId object, float value);
    void setPaused(bool paused);
    // The first request to end runs the quit steps; later ones are the same request.
    void quit();
    void pressBack() { platform_.backKeyDown = true; }
    // The back key counts as down for one frame only.
    void endFrame() { platform_.backKeyDown = false; }

private:
    // Calls `catcher(id, worldCentre, object)` for every active object that catches the
    // finger, in drawing order: the one walk both hit tests share.
    template <class F>
    void eachCatcher(F&& catcher) const;
    static bool contains(float wx, float wy, Vec3 at, const Size2& size) {
        return std::abs(wx - at.x) * 2 <= size.width && std::abs(wy - at.y) * 2 <= size.height;
    }

    ObjectTable& objects_;
    GameCalls& calls_;
    StepRunner& steps_;
    PlatformFacts& platform_;
    const Size2& design_;
};

}  // namespace vexa
