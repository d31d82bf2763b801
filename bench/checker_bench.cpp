/*
 * Times the level checker at three sizes: a whole check of the level, a long run of taps, and one
 * search for reachable buttons. Each benchmark works on the bundled assets and is skipped with the
 * checker's own message when the game does not start or the soak breaks, so a failed run yields no
 * timing.
 */
#include <benchmark/benchmark.h>

#include "checker/level_explorer.hpp"
#include "checker/level_report.hpp"
#include "checker/shown_buttons.hpp"
#include "checker/soak.hpp"

namespace vexa::checker {
namespace {

// The whole check of the bundled level: new game, every progress state walked, liveness.
void BM_CheckLevel(benchmark::State& state) {
    double states = 0, taps = 0, searchSeconds = 0;
    for (auto _ : state) {
        // A fresh session each time makes every iteration repeat the whole job, including starting
        // the new game.
        PlaySession session(VEXA_ASSETS_DIR);
        std::string problem;
        if (!session.startNewGame(problem)) {
            state.SkipWithError(problem.c_str());
            return;
        }
        const Exploration e = explore(session);
        benchmark::DoNotOptimize(analyse(e, session.scene()));
        states += double(e.nodes.size());
        taps += double(e.taps);
        // Only the time the exploration reports is summed, so the two search rates leave out
        // starting the game and the analysis, which the benchmark's own time includes.
        searchSeconds += e.seconds;
    }
    state.counters["states"] = benchmark::Counter(states, benchmark::Counter::kAvgIterations);
    state.counters["search_states_per_s"] = states / searchSeconds;
    state.counters["search_taps_per_s"] = taps / searchSeconds;
}
BENCHMARK(BM_CheckLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Soak(benchmark::State& state) {
    SoakOptions options;
    options.assets = VEXA_ASSETS_DIR;
    options.taps = 100'000;
    double taps = 0;
    for (auto _ : state) {
        const SoakResult r = soak(options);
        if (!r.ok) {
            state.SkipWithError(r.broken.c_str());
            return;
        }
        taps += double(r.taps);
        // The next iteration plays with another seed, so the three runs do not repeat one
        // sequence.
        ++options.seed;
    }
    state.counters["taps_per_s"] = benchmark::Counter(taps, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Soak)->Unit(benchmark::kMillisecond)->Iterations(3);

// Finding every button a finger reaches on the new game's screen.
void BM_ShownButtons(benchmark::State& state) {
    PlaySession session(VEXA_ASSETS_DIR);
    std::string problem;
    if (!session.startNewGame(problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    // Kept outside the loop so that later iterations can reuse the storage these already hold.
    ShownButtonFinder finder;
    std::vector<ShownButton> shown;
    std::vector<HitTarget> targets;
    for (auto _ : state) {
        // Collecting the hit targets is timed together with the search that uses them.
        session.engine().hitTargets(targets);
        finder.find(session.engine(), targets, shown);
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["buttons"] = double(shown.size());
}
BENCHMARK(BM_ShownButtons);

}  // namespace
}  // namespace vexa::checker
