/*
 * Runs the game's start, frame, pause and quit code on active components and keeps count of
 * failing frame steps. Each slot's failedFrames is 0 while its frame step works, 1 after the
 * logged failure, and grows quietly from there until closeRun reports the repeats. Start steps
 * must come before frame steps, which pass over components not yet started.
 */
#include "platform/engine/step_runner.hpp"

#include <algorithm>

namespace vexa {

namespace {
constexpr const char* kFrame = "frame";
}  // namespace

// The loops hold the table in a local: through the member the compiler would fetch it
// again after every call into game code.

void StepRunner::runStartSteps() {
    ObjectTable& objects = objects_;
    // The count is read on every turn, so components added by a start step are reached in the same
    // pass.
    for (std::size_t i = 0; i < objects.steppingCount(); ++i) {
        Component* c = objects.stepping(i).component.get();
        if (!c || c->started_ || !objects.isActive(*c)) continue;
        // Set before the call, so a start step that fails is not tried again, and the component
        // still gets its frame steps.
        c->started_ = true;
        calls_.guarded(c, "start", [c] { c->onStart(); });
    }
}

void StepRunner::runFrameSteps() {
    ObjectTable& objects = objects_;
    for (std::size_t i = 0; i < objects.steppingCount(); ++i) {
        ObjectTable::ComponentSlot& slot = objects.stepping(i);
        Component* c = slot.component.get();
        if (!c || !c->started_ || !objects.isActive(*c)) continue;
        if (slot.failedFrames == 0) {
            if (!calls_.guarded(c, kFrame, [c] { c->onFrame(); })) slot.failedFrames = 1;
            continue;
        }
        // Already reported: count quietly, so that a step failing every frame neither floods
        // the log nor builds a line per frame.
        try {
            c->onFrame();
            closeRun(slot);
        } catch (...) {
            ++slot.failedFrames;
        }
    }
}

// Unlike the frame step, this also reaches components that have not started yet.
void StepRunner::runPauseSteps(bool paused) {
    for (std::size_t i = 0; i < objects_.orderedCount(); ++i) {
        Component* c = objects_.ordered(i).component.get();
        if (c && objects_.isActive(*c))
            calls_.guarded(c, paused ? "pause" : "resume", [c, paused] { c->onPause(paused); });
    }
}

void StepRunner::runQuitSteps() {
    for (std::size_t i = 0; i < objects_.orderedCount(); ++i) {
        Component* c = objects_.ordered(i).component.get();
        if (c && objects_.isActive(*c)) calls_.guarded(c, "quit", [c] { c->onQuit(); });
    }
}

double StepRunner::nextChangeDue(double now) const {
    const ObjectTable& objects = objects_;
    double due = kNeverDue;
    for (std::size_t i = 0; i < objects.steppingCount(); ++i) {
        const Component* c = objects.stepping(i).component.get();
        if (!c || !objects.isActive(*c)) continue;
        // A waiting start step needs a frame at once, so no later component can make the answer
        // earlier.
        if (!c->started_) return now;
        due = std::min(due, c->nextChangeDue());
    }
    return due;
}

void StepRunner::closeRun(ObjectTable::ComponentSlot& slot) {
    // The first failure was logged when it happened: three failing frames give 2 repeats here, and
    // a single one gives no line.
    if (slot.failedFrames > 1) calls_.reportRepeats(*slot.component, kFrame, slot.failedFrames - 1);
    slot.failedFrames = 0;
}

void StepRunner::closeFailureRuns() {
    for (std::size_t i = 0; i < objects_.orderedCount(); ++i) {
        ObjectTable::ComponentSlot& slot = objects_.ordered(i);
        if (slot.component && slot.failedFrames > 0) closeRun(slot);
    }
}

void StepRunner::closeEndedFailureRuns() {
    for (std::size_t i = 0; i < objects_.orderedCount(); ++i) {
        ObjectTable::ComponentSlot& slot = objects_.ordered(i);
        // A destroyed component is no longer found by id while its slot still holds it, which is
        // how the ended ones are told apart.
        if (slot.component && slot.failedFrames > 0 && !objects_.find(slot.component->id()))
            closeRun(slot);
    }
}

}  // namespace vexa
