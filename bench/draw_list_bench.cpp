// Building the draw list of the play scene: the core's share of a frame's drawing.

#include <benchmark/benchmark.h>

#include "bench_support.hpp"
#include "platform/draw/draw_list.hpp"
#include "world/moves_vexa.hpp"

namespace vexa::bench {
namespace {

void BM_BuildDrawList(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    Engine engine(quietConfig());
    if (!engine.boot() || !engine.loadScene("vexaroom1"))
        return state.SkipWithError("the play scene does not load");
    engine.runFrame();
    engine.call(*engine.findFirstActive<MovesVexa>(), "STAGE027");
    draw::DrawList list;
    const draw::Letterbox box = draw::Letterbox::fit(1080, 1920, 1080, 1920);
    list.build(engine, box);  // the first build sizes the storage
    if (list.commands().empty()) return state.SkipWithError("nothing to draw");

    AllocationsPerIteration allocations;
    for (auto _ : state) {
        list.build(engine, box);
        benchmark::DoNotOptimize(list.commands().data());
    }
    allocations.report(state, "allocs_per_frame");
    state.counters["commands"] = double(list.commands().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// A still view with a little life on it (the steam over the full tub, view 43), as the window runs
// it: a frame, the draw list built, and the area to draw again asked of the one before.
void BM_FrameWithLife(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    Engine engine(quietConfig());
    if (!engine.boot() || !engine.loadScene("vexaroom1"))
        return state.SkipWithError("the play scene does not load");
    engine.runFrame();
    if (!engine.call(*engine.findFirstActive<MovesVexa>(), "STAGE043"))
        return state.SkipWithError("view 43 cannot be shown");
    engine.runSeconds(1);
    draw::DrawList shown, next;
    const draw::Letterbox box = draw::Letterbox::fit(1080, 1920, 1080, 1920);
    shown.build(engine, box);
    next.build(engine, box);

    std::int64_t changes = 0;
    AllocationsPerIteration allocations;
    for (auto _ : state) {
        engine.runFrame();
        next.build(engine, box);
        if (next.changedArea(shown)) {
            std::swap(shown, next);
            ++changes;
        }
    }
    allocations.report(state, "allocs_per_frame");
    // Fifty frames hold two steps of the loop; the first, one-frame run holds none.
    if (changes == 0 && state.iterations() >= 50)
        return state.SkipWithError("the steam never moved");
    state.counters["changed_frames"] = double(changes);
}
BENCHMARK(BM_FrameWithLife)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa::bench
