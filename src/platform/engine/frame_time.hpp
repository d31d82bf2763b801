#pragma once

#include <cstdint>

#include "platform/clock.hpp"

namespace vexa {

// Comparisons of times absorb the rounding of sums such as 1.6 + 5.
inline constexpr double kFrameTimeSlack = 1e-9;

// The time since launch, the last frame's duration and the frames run, read from a clock
// once per frame so that every step of a frame sees the same time.
class FrameTime {
public:
    void advance(Clock& clock) {
        const double now = clock.advance();
        delta_ = now - time_;
        time_ = now;
        ++frames_;
    }
    double time() const { return time_; }
    double delta() const { return delta_; }
    std::uint64_t frames() const { return frames_; }

private:
    double time_ = 0;
    double delta_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace vexa
