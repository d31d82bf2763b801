/*
 * Fills the global component registry once, before the benchmark library reads its flags and runs
 * anything; a registration error or an argument the library does not recognise ends the process
 * with status 1.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_visibility.hpp"
#include "game_components.hpp"
#include "platform/registry.hpp"

int main(int argc, char** argv) {
    try {
        vexa::registerGameComponents(vexa::Registry::global());
        vexa::Registry::global().add<vexa::BenchVisibility>();
    } catch (const vexa::RegistrationError& e) {
        std::fprintf(stderr, "vexa_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
