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

}  // namespace
}  // namespace vexa::bench
