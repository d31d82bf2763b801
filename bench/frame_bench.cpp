// One steady-state frame of a large scene with visibility components reading the flag store.

#include <benchmark/benchmark.h>

#include "bench_scene.hpp"
#include "bench_support.hpp"
#include "bench_visibility.hpp"
#include "platform/scene_loader.hpp"
#include "state/vexa_flag_manager.hpp"

namespace vexa::bench {
namespace {

constexpr int kVisibilityComponents = 40;
constexpr int kWarmUpFrames = 5;
// The boot scene's flag store, GD table, audio manager and fader, which survive loads.
constexpr std::size_t kBootSingletons = 4;

std::vector<ObjectId> targetsOf(Engine& engine, const GeneratedScene& scene) {
    const ClassInfo& cls = Registry::global().of<BenchVisibility>();
    std::vector<ObjectId> targets;
    for (const std::string& path : scene.holders) {
        auto* c = static_cast<BenchVisibility*>(engine.componentOn(engine.findByPath(path), cls));
        if (c) targets.push_back(c->target.id());
    }
    return targets;
}

std::size_t activeCount(Engine& engine, const std::vector<ObjectId>& ids) {
    std::size_t n = 0;
    for (ObjectId id : ids)
        if (const SceneObject* o = engine.find(id); o && o->activeSelf()) ++n;
    return n;
}

void BM_Frame(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    const GeneratedScene scene = makeBenchScene(kVisibilityComponents);
    Engine engine(quietConfig());
    if (!engine.boot()) return state.SkipWithError("boot scene failed to load");
    // The boot scene moves on to the splash after 3 s, which would unload the bench scene
    // in the middle of the timed loop, and its screen has a Canvas of its own: all but its
    // singletons go, and a frame clears them away.
    const std::vector<ObjectId> roots = engine.roots();
    for (ObjectId root : roots)
        if (engine.find(root)->name != "Managers") engine.destroyObject(root);
    engine.runFrame();
    const ScenePlan plan = parseScene(scene.text, "bench_frame.json", Registry::global());
    engine.runCreationSteps(instantiateScene(engine, plan));

    std::vector<bool>& flags = vexaFlagManager::Instance()->flags;
    const std::vector<ObjectId> targets = targetsOf(engine, scene);
    if (targets.size() != std::size_t(kVisibilityComponents))
        return state.SkipWithError("not every BenchVisibility was created");
    // The components must really follow the flag, or the loop would time idle work.
    flags[kToggleFlag] = true;
    engine.runFrames(kWarmUpFrames);
    const std::size_t shown = activeCount(engine, targets);
    flags[kToggleFlag] = false;
    engine.runFrame();
    if (shown != targets.size() || activeCount(engine, targets) != 0)
        return state.SkipWithError("BenchVisibility targets do not follow the flag");

    // The scene timed is the one described: the boot scene's singletons and the bench
    // scene's components, checked in every frame of the loop, so that a scene change in the
    // middle (the splash loaded over it) fails rather than times something smaller.
    const std::size_t components = engine.liveComponentCount();
    if (components != kBootSingletons + std::size_t(kVisibilityComponents))
        return state.SkipWithError("the bench scene does not have the components it describes");
    const std::uint64_t loads = engine.loadCount();

    AllocationsPerIteration allocations;
    bool toggle = false;
    bool sceneKept = true;
    for (auto _ : state) {
        toggle = !toggle;
        flags[kToggleFlag] = toggle;
        engine.runFrame();
        sceneKept &= engine.liveComponentCount() == components && engine.loadCount() == loads;
    }
    allocations.report(state, "allocs_per_frame");
    if (!sceneKept) return state.SkipWithError("the scene changed during the timed loop");
    state.counters["objects"] = double(scene.objectCount);
    state.counters["components"] = double(components);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa::bench
