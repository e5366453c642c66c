// The combat stats of one spawned AI ship: Stats::GenerateEntityStatsForLevel on a real ship
// form of the catalogue (three stat modifiers), at the levels the battles use. Reports the time
// per call.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Resources.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/items/goods/Stats.h"
#include "game/ships/api/PlayerShipData.h"

namespace {

void BM_GenerateEntityStatsForLevel(benchmark::State& state) {
    RegisterContentTypes();
    auto form = engine::Resources::Load<PlayerShipData>("ships/El_Gigante");
    if (!form) {
        state.SkipWithError("no ship form");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto stats = Stats::GenerateEntityStatsForLevel(level, form.get());
        benchmark::DoNotOptimize(stats.get());
    }
}
BENCHMARK(BM_GenerateEntityStatsForLevel)->Arg(1)->Arg(10)->Arg(120);

}  // namespace
