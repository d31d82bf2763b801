// One frame of the play scene's three visibility components (23 rules) against the flag
// store, the part of a frame that runs whatever the player does.

#include <benchmark/benchmark.h>

#include "bench_support.hpp"
#include "items/visibility.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa::bench {
namespace {

void BM_VisibilityRules(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    Engine engine(quietConfig());
    if (!engine.boot() || !engine.loadScene("vexaroom1"))
        return state.SkipWithError("bundled scenes failed to load");
    engine.runFrame();
    auto* icons = engine.findFirstActive<IconShowDelVexa>();
    auto* overlays = engine.findFirstActive<ItemIconVexa>();
    auto* removals = engine.findFirstActive<ImageDelVexa>();
    if (!icons || !overlays || !removals)
        return state.SkipWithError("a visibility component is missing");

    // Half the items in the bar and some progress, so that rules both show and hide.
    std::vector<bool>& flags = vexaFlagManager::Instance()->flags;
    for (int k : {1, 3, 5, 8, 9, 79, 90, 91, 92, 105, 114, 119})
        flags[std::size_t(k)] = true;
    icons->onFrame();
    overlays->onFrame();
    removals->onFrame();

    AllocationsPerIteration allocations;
    for (auto _ : state) {
        flags[105] = !flags[105];  // item 9's overlay switches both ways
        icons->onFrame();
        overlays->onFrame();
        removals->onFrame();
    }
    allocations.report(state, "allocs_per_frame");
    if (engine.log().contains("missing reference")) state.SkipWithError("a rule lost a reference");
}
BENCHMARK(BM_VisibilityRules)->Unit(benchmark::kNanosecond);

void BM_PlaySceneFrame(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    Engine engine(quietConfig());
    if (!engine.boot() || !engine.loadScene("vexaroom1"))
        return state.SkipWithError("bundled scenes failed to load");
    engine.runFrames(3);
    AllocationsPerIteration allocations;
    for (auto _ : state)
        engine.runFrame();
    allocations.report(state, "allocs_per_frame");
    state.counters["objects_components"] = double(engine.liveComponentCount());
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa::bench
