#pragma once

#include <cstdint>

#include "platform/clock.hpp"

namespace vexa::checker {

// Simulated time in whole ticks, so that mixing frame lengths never drifts: a player's
// frames are 1/60 s, and waiting for pending calls may take longer steps, since the game's
// timers fire in their order whatever the frame length.
class SteppedClock final : public Clock {
public:
    static constexpr std::int64_t kTicksPerSecond = 240;
    static constexpr std::int64_t kFrameTicks = 4;

    double advance() override {
        ticks_ += step_;
        return double(ticks_) / double(kTicksPerSecond);
    }
    void setStep(std::int64_t ticks) { step_ = ticks; }

private:
    std::int64_t ticks_ = 0;
    std::int64_t step_ = kFrameTicks;
};

}  // namespace vexa::checker
