#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/frame_time.hpp"
#include "platform/engine/game_calls.hpp"
#include "platform/engine/object_table.hpp"
#include "platform/routine.hpp"

namespace vexa {

struct MethodInfo;

// What runs later: calls by name after a delay, routines waiting for the end of the frame or
// for a time, and callbacks posted from other threads. Whatever belongs to a component that
// has ended is dropped, never run.
class Scheduler {
public:
    Scheduler(ObjectTable& objects, GameCalls& calls) : objects_(objects), calls_(calls) {}
    ~Scheduler() { clear(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void callAt(Component& target, const MethodInfo& op, double due);
    // Calls scheduled while these run wait at least until the next frame.
    void runDueCalls(double now) {
        if (!delayed_.empty() && delayed_.front().due <= now + kFrameTimeSlack) runCallsDue(now);
    }
    std::size_t pendingCallCount() const { return delayed_.size(); }
    // The earliest delayed call or routine wake; `now` for a routine waiting for the end of
    // the frame or a posted callback; kNeverDue for none.
    double nextDue(double now) const;

    // Runs the routine at once up to its first wait.
    void start(Component& owner, Routine routine, const char* name);
    void resume(Routine::Wait which, double now) {
        if (!routines_.empty()) resumeWaiting(which, now);
    }

    // Safe from any thread; run on the main thread by runPosted().
    void post(ComponentId owner, std::function<void()> callback, std::string what);
    bool anyPosted() const { return anyPosted_.load(std::memory_order_acquire); }
    void runPosted();

    // Forgets calls and routines of components that have ended.
    void dropEnded();
    void clear();

private:
    struct DelayedCall {
        double due;
        std::uint64_t order;
        ComponentId target;
        const MethodInfo* op;
    };
    struct RunningRoutine {
        ComponentId owner;
        Routine::Handle handle;
        const char* name;
    };
    struct Posted {
        ComponentId owner;
        std::function<void()> callback;
        std::string what;
    };

    void runCallsDue(double now);
    void resumeWaiting(Routine::Wait which, double now);
    bool step(RunningRoutine& r);

    ObjectTable& objects_;
    GameCalls& calls_;
    std::vector<DelayedCall> delayed_;  // kept sorted by (due, order)
    std::uint64_t callOrder_ = 0;
    std::vector<RunningRoutine> routines_;
    std::mutex postedMutex_;
    std::vector<Posted> posted_;
    std::atomic<bool> anyPosted_{false};
};

}  // namespace vexa
