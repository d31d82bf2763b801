// Reading and checking a 2,500-object scene, and replacing the current scene with it.

#include <benchmark/benchmark.h>

#include <fstream>

#include "bench_scene.hpp"
#include "bench_support.hpp"
#include "platform/scene_loader.hpp"

namespace vexa::bench {
namespace {

constexpr const char* kSceneName = "bench_load";

void BM_ParseScene(benchmark::State& state) {
    const GeneratedScene scene = makeBenchScene();
    // parseScene looks up component classes; no engine is needed.
    {
        const ScenePlan plan = parseScene(scene.text, "bench_load.json", Registry::global());
        if (plan.objects.size() != scene.objectCount)
            return state.SkipWithError("the plan lost objects");
    }
    AllocationsPerIteration allocations;
    for (auto _ : state) {
        ScenePlan plan = parseScene(scene.text, "bench_load.json", Registry::global());
        benchmark::DoNotOptimize(plan.objects.data());
    }
    allocations.report(state, "allocs_per_parse");
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(scene.objectCount));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(scene.text.size()));
}
BENCHMARK(BM_ParseScene)->Unit(benchmark::kMillisecond);

// Engine::loadScene (destroy the previous scene's objects, create the new ones), then the
// frame whose end frees the destroyed objects and starts the new ones. With `changed` the
// file is written again before every load (outside the timing), so each load also reads
// and checks it; without, the checked plan kept from the first read is used, as when a
// player goes back to a scene.
void loadSceneLoop(benchmark::State& state, bool changed) {
    const GeneratedScene scene = makeBenchScene();
    const TempAssets assets(kSceneName, scene.text);
    Engine engine(quietConfig(assets.dir()));
    if (!engine.boot()) return state.SkipWithError("boot scene failed to load");
    if (!engine.loadScene(kSceneName)) return state.SkipWithError("the bench scene failed to load");
    engine.runFrame();
    const std::size_t components = engine.liveComponentCount();
    const std::size_t roots = engine.roots().size();

    AllocationsPerIteration allocations;
    std::uint64_t rewrites = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            // A size of its own each time, so the change shows whatever the clock's grain.
            std::ofstream(assets.sceneFile(), std::ios::trunc)
                << scene.text << std::string(++rewrites % 64, ' ');
            state.ResumeTiming();
        }
        engine.loadScene(kSceneName);
        engine.runFrame();
    }
    allocations.report(state, "allocs_per_load");
    // A leak of the replaced scenes would show here as a growing count.
    if (engine.liveComponentCount() != components || engine.roots().size() != roots)
        return state.SkipWithError("the previous scene was not destroyed");
    if (engine.findByPath("Canvas/Panel/Room09/Spot09/Leaf23").empty())
        return state.SkipWithError("the scene is not loaded after the loop");
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(scene.objectCount));
    state.counters["objects"] = double(scene.objectCount);
}

void BM_LoadScene(benchmark::State& state) {
    loadSceneLoop(state, false);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

void BM_LoadSceneFromChangedFile(benchmark::State& state) {
    loadSceneLoop(state, true);
}
BENCHMARK(BM_LoadSceneFromChangedFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa::bench
