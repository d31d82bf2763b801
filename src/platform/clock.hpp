#pragma once

#include <chrono>
#include <cstdint>

namespace vexa {

// Frame time source: real for play, simulated (fixed steps) for tests and scripts.
class Clock {
public:
    virtual ~Clock() = default;
    // Advances to the next frame and returns the time since launch in seconds.
    virtual double advance() = 0;
};

class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(double step = 1.0 / 60.0) : step_(step) {}
    // Multiplying rather than summing keeps frame 180 at exactly 3 s.
    double advance() override { return double(++frames_) * step_; }

private:
    double step_;
    std::uint64_t frames_ = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double advance() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace vexa
