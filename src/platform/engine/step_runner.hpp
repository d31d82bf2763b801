#pragma once

#include "platform/engine/game_calls.hpp"
#include "platform/engine/object_table.hpp"

namespace vexa {

// The steps the engine runs on every component: start once, frame every frame, pause and
// resume with the app, quit when it ends. A frame step that keeps failing is logged once; the
// repeats are counted and told in one line when it stops failing, when the scene changes or when
// the component ends.
class StepRunner {
public:
    StepRunner(ObjectTable& objects, GameCalls& calls) : objects_(objects), calls_(calls) {}

    void runStartSteps();
    void runFrameSteps();
    void runPauseSteps(bool paused);
    void runQuitSteps();
    // The earliest change due of the active components; `now` while one has yet to start.
    double nextChangeDue(double now) const;

    // Tells the repeats of every component still failing, and starts their counts afresh.
    void closeFailureRuns();
    // The same for components destroyed in this frame, before their slots are freed.
    void closeEndedFailureRuns();

private:
    void closeRun(ObjectTable::ComponentSlot& slot);

    ObjectTable& objects_;
    GameCalls& calls_;
};

}  // namespace vexa
