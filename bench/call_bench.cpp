// What a tap on an arrow costs: the button's bound call, and a call resolved by name.

#include <benchmark/benchmark.h>

#include "bench_support.hpp"
#include "world/moves_vexa.hpp"
#include "world/view_table.hpp"

namespace vexa::bench {
namespace {

constexpr int kView = 3;
// The changing room's east wall (view 2): its right arrow is the button bound to STAGE003.
constexpr const char* kArrowPath = "Canvas/PanelRooms/View002/ArrowRight";

struct RoomFixture {
    Engine engine{quietConfig()};
    MovesVexa* moves = nullptr;
    SceneObject* panel = nullptr;

    // Null on success, otherwise what went wrong.
    const char* setUp() {
        if (!engine.boot() || !engine.loadScene("vexaroom1")) return "vexaroom1 failed to load";
        moves = engine.findFirstActive<MovesVexa>();
        panel = engine.find(engine.findByPath("Canvas/PanelRooms"));
        if (!moves || !panel) return "MovesVexa or PanelRooms missing";
        return nullptr;
    }
    bool showsView(int view) { return panel->localPosition.x == viewPosition(view).x; }
    // Moves the panel away so that the call's effect can be seen.
    void reset() { panel->localPosition = viewPosition(1); }
};

void BM_PressButton(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    RoomFixture room;
    if (const char* error = room.setUp()) return state.SkipWithError(error);
    const ObjectId arrow = room.engine.findByPath(kArrowPath);
    const SceneObject* o = room.engine.find(arrow);
    if (!o || !o->button || o->button->calls.size() != 1 || !o->button->calls[0].op ||
        o->button->calls[0].op->name != stageOperationName(kView))
        return state.SkipWithError("the arrow is not bound to STAGE003");
    room.reset();
    if (!room.engine.pressButton(arrow) || !room.showsView(kView))
        return state.SkipWithError("pressing the arrow did not show view 3");

    AllocationsPerIteration allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(room.engine.pressButton(arrow));
    allocations.report(state, "allocs_per_call");
}
BENCHMARK(BM_PressButton);

// ClassInfo::method by name, then Engine::call with the operation found.
void BM_ResolveAndCall(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    RoomFixture room;
    if (const char* error = room.setUp()) return state.SkipWithError(error);
    const ClassInfo& cls = room.moves->classInfo();
    const std::string name = stageOperationName(kView);
    room.reset();
    if (!room.engine.call(*room.moves, *cls.method(name)) || !room.showsView(kView))
        return state.SkipWithError("STAGE003 did not show view 3");

    AllocationsPerIteration allocations;
    for (auto _ : state) {
        const MethodInfo* op = cls.method(name);
        benchmark::DoNotOptimize(room.engine.call(*room.moves, *op));
    }
    allocations.report(state, "allocs_per_call");
}
BENCHMARK(BM_ResolveAndCall);

// The name lookup alone, to tell it apart from the call.
void BM_ResolveOnly(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    RoomFixture room;
    if (const char* error = room.setUp()) return state.SkipWithError(error);
    const ClassInfo& cls = room.moves->classInfo();
    const std::string name = stageOperationName(kView);
    if (!cls.method(name)) return state.SkipWithError("no STAGE003");

    AllocationsPerIteration allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(cls.method(name));
    allocations.report(state, "allocs_per_call");
}
BENCHMARK(BM_ResolveOnly);

// Engine::call's by-name overload, which does both in one.
void BM_CallByName(benchmark::State& state) {
    if (!requireLiveCounter(state)) return;
    RoomFixture room;
    if (const char* error = room.setUp()) return state.SkipWithError(error);
    const std::string name = stageOperationName(kView);
    room.reset();
    if (!room.engine.call(*room.moves, std::string_view(name)) || !room.showsView(kView))
        return state.SkipWithError("STAGE003 did not show view 3");

    AllocationsPerIteration allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(room.engine.call(*room.moves, std::string_view(name)));
    allocations.report(state, "allocs_per_call");
}
BENCHMARK(BM_CallByName);

}  // namespace
}  // namespace vexa::bench
