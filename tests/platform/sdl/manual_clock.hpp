#pragma once

#include "platform/clock.hpp"

namespace vexa::test {

// A clock that reads a time the test sets: it stands for the real time a paced loop sleeps
// through, so a test decides when each frame falls.
class ManualClock final : public Clock {
public:
    explicit ManualClock(const double& now) : now_(now) {}
    double advance() override { return now_; }

private:
    const double& now_;
};

}  // namespace vexa::test
