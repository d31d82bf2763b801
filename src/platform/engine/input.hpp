#pragma once

#include "platform/engine/game_calls.hpp"
#include "platform/engine/object_table.hpp"
#include "platform/engine/step_runner.hpp"
#include "platform/platform_facts.hpp"
#include "platform/vec3.hpp"

namespace vexa {

// What the player's finger and the device's keys do: the hit test, taps and button presses,
// slider moves, the back key and pausing.
class Input {
public:
    Input(ObjectTable& objects, GameCalls& calls, StepRunner& steps, PlatformFacts& platform,
          const Size2& design)
        : objects_(objects), calls_(calls), steps_(steps), platform_(platform), design_(design) {}

    bool pressButton(ObjectId object);
    // Design coordinates: origin top left, y down.
    ObjectId objectAt(float x, float y) const;
    bool tap(float x, float y);
    bool slide(ObjectId object, float value);
    void setPaused(bool paused);
    void pressBack() { platform_.backKeyDown = true; }
    // The back key counts as down for one frame only.
    void endFrame() { platform_.backKeyDown = false; }

private:
    ObjectTable& objects_;
    GameCalls& calls_;
    StepRunner& steps_;
    PlatformFacts& platform_;
    const Size2& design_;
};

}  // namespace vexa
