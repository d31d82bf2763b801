/*
 * Keeps three kinds of later work: delayed calls in a sorted list, suspended routines, and
 * callbacks posted under a mutex. Owners are held by id and looked up just before the work runs,
 * so an ended component is found missing instead of being reached through a dangling pointer. Game
 * code may add more work while a list is being run, so each loop works on copies and sets a limit
 * on what belongs to this pass.
 */
#include "platform/engine/scheduler.hpp"

#include <algorithm>
#include <utility>

#include "platform/registry.hpp"

namespace vexa {

void Scheduler::callAt(Component& target, const MethodInfo& op, double due) {
    const DelayedCall call{due, callOrder_++, target.id(), &op};
    // The new call has the highest order, so it lands behind those due at the same time: with
    // calls due at 1 and 2, another for 2 goes last and one for 1.5 goes between.
    auto at = std::upper_bound(delayed_.begin(), delayed_.end(), call,
                               [](const DelayedCall& a, const DelayedCall& b) {
                                   return a.due < b.due || (a.due == b.due && a.order < b.order);
                               });
    delayed_.insert(at, call);
}

void Scheduler::runCallsDue(double now) {
    // If this is 5, a call scheduled during the loop gets order 5 or more and is passed over, even
    // with no delay. Otherwise a call that schedules itself again at once would never let the loop
    // end.
    const std::uint64_t limit = callOrder_;
    std::size_t i = 0;
    while (i < delayed_.size() && delayed_[i].due <= now + kFrameTimeSlack) {
        if (delayed_[i].order >= limit) {
            ++i;
            continue;
        }
        // Copied and erased before it runs, since the call may insert into the list and move its
        // entries.
        const DelayedCall due = delayed_[i];
        delayed_.erase(delayed_.begin() + std::ptrdiff_t(i));
        if (Component* c = objects_.find(due.target)) calls_.call(*c, *due.op, {});
    }
}

double Scheduler::nextDue(double now) const {
    if (anyPosted()) return now;
    double due = delayed_.empty() ? kNeverDue : delayed_.front().due;
    for (const RunningRoutine& r : routines_) {
        if (!r.handle) continue;
        const auto& promise = r.handle.promise();
        if (promise.wait == Routine::Wait::EndOfFrame) return now;
        if (promise.wait == Routine::Wait::Seconds) due = std::min(due, promise.until);
    }
    return due;
}

// Takes the coroutine over from `routine`. The name is kept as a pointer, so its text must outlive
// the routine.
void Scheduler::start(Component& owner, Routine routine, const char* name) {
    Routine::Handle h = routine.release();
    if (!h) return;
    routines_.push_back({owner.id(), h, name ? name : "routine"});
    // A copy, because the routine may start others and make the vector reallocate.
    RunningRoutine r = routines_.back();
    if (!step(r)) std::erase_if(routines_, [h](const RunningRoutine& x) { return x.handle == h; });
}

// Resumes once; false means the coroutine is destroyed and the caller must drop its handle.
bool Scheduler::step(RunningRoutine& r) {
    Component* owner = objects_.find(r.owner);
    if (!owner) {
        r.handle.destroy();
        return false;
    }
    r.handle.promise().wait = Routine::Wait::None;
    const bool ok = calls_.guarded(owner, r.name, [&] {
        r.handle.resume();
        // The error the coroutine stored is thrown again inside the guard, so it is handled like
        // that of an ordinary call.
        if (auto error = std::exchange(r.handle.promise().error, nullptr))
            std::rethrow_exception(error);
    });
    if (!ok || r.handle.done()) {
        r.handle.destroy();
        return false;
    }
    return true;
}

void Scheduler::resumeWaiting(Routine::Wait which, double now) {
    // Routines started during this pass lie past `count` and wait for the next one. Finished ones
    // are only emptied here, which keeps the indices steady until the erase at the end.
    const std::size_t count = routines_.size();
    bool finished = false;
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine r = routines_[i];
        if (!r.handle) continue;
        auto& promise = r.handle.promise();
        if (promise.wait != which) continue;
        if (which == Routine::Wait::Seconds && promise.until > now + kFrameTimeSlack) continue;
        if (!step(r)) {
            routines_[i].handle = {};
            finished = true;
        }
    }
    if (finished) std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void Scheduler::post(ComponentId owner, std::function<void()> callback, std::string what) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back({owner, std::move(callback), std::move(what)});
    anyPosted_.store(true, std::memory_order_release);
}

void Scheduler::runPosted() {
    std::vector<Posted> due;
    {
        std::lock_guard lock(postedMutex_);
        due.swap(posted_);
        // Cleared under the same lock as the swap, so a post arriving just after sets it again and
        // is not missed. The callbacks then run unlocked and may post themselves.
        anyPosted_.store(false, std::memory_order_release);
    }
    for (Posted& p : due) {
        if (p.owner.empty())
            calls_.guarded(nullptr, p.what, p.callback);
        else if (Component* c = objects_.find(p.owner))
            calls_.guarded(c, p.what, p.callback);
    }
}

void Scheduler::dropEnded() {
    // The list never grows with dead entries.
    std::erase_if(delayed_, [this](const DelayedCall& d) { return !objects_.find(d.target); });
    std::erase_if(routines_, [this](RunningRoutine& r) {
        if (objects_.find(r.owner)) return false;
        r.handle.destroy();
        return true;
    });
}

// Handles do not free their coroutines, so each is destroyed by hand. Posted callbacks are left in
// place.
void Scheduler::clear() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    delayed_.clear();
}

}  // namespace vexa
