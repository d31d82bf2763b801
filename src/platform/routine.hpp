#pragma once

#include <exception>
#include <utility>

#include "platform/coroutine.hpp"

namespace vexa {

// A resumable routine of a component (C++20 coroutine). It runs at once up to its first
// wait; the engine resumes it and drops it when its component ends.
class Routine {
public:
    enum class Wait { None, EndOfFrame, Seconds };

    struct promise_type {
        std::exception_ptr error;
        Wait wait = Wait::None;
        double until = 0;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// co_await endOfFrame(): resume after this frame's steps, once the frame has been drawn.
struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::EndOfFrame;
    }
    void await_resume() const noexcept {}
};
inline EndOfFrameAwaiter endOfFrame() {
    return {};
}

// co_await seconds(s): resume in the first frame whose time has reached now + s.
struct SecondsAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline SecondsAwaiter seconds(double s) {
    return {s};
}

}  // namespace vexa
