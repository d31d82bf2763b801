#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_counter.hpp"
#include "platform/engine.hpp"

namespace vexa::bench {

inline EngineConfig quietConfig(std::filesystem::path assetsDir = VEXA_ASSETS_DIR) {
    EngineConfig config;
    config.assetsDir = std::move(assetsDir);
    config.quietLog = true;
    return config;
}

// Heap allocations over the timed loop, reported per iteration.
class AllocationsPerIteration {
public:
    AllocationsPerIteration() : start_(allocationCount()) {}
    void report(benchmark::State& state, const char* name) const {
        state.counters[name] = benchmark::Counter(double(allocationCount() - start_),
                                                  benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t start_;
};

// Skips the benchmark when the counter does not see allocations, so that a count of 0 is
// never a false success.
inline bool requireLiveCounter(benchmark::State& state) {
    if (allocationCounterLive()) return true;
    state.SkipWithError("the replaced operator new is not in use; allocation counts are void");
    return false;
}

}  // namespace vexa::bench
