// The main of every benchmark program: it runs with a fresh, empty data folder of its own, so
// that what a run saves (the player's progress, the settings) neither changes the next run nor
// touches the player's own folder.
#include <benchmark/benchmark.h>

#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"

int main(int argc, char** argv) {
    const engine::TempFolder data{"bench"};
    engine::Paths::SetDataDir(data.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
