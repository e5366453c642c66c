// One firing-cone computation as the cone display makes it every physics step: five targets
// and an island inside the cone, over the Islands arena's stored sea area.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/arena/geometry/DamageAreas.h"
#include "game/arena/geometry/SeaArea.h"
#include "tests/support/SourceDir.h"

namespace {

using namespace Tindrel::Arena;

void CalculateDamageFiveTargetsAndAnIsland(benchmark::State& state) {
    const auto islands = LoadSeaArea(std::string(test_support::SourceDir()) +
                                     "/content/data/arena/Multiplayer_Islands.area.json");
    if (!islands) {
        state.SkipWithError("no sea area");
        return;
    }
    DamageAreaCalculator calc;
    calc.SetArea(&islands->Walkable, islands->TriangleContainingPlayer.Index);
    // The shooter at (5, -30) heading 0, its starboard cone over the island at x 50 to 75.
    std::vector<DamageCandidate> candidates;
    const float places[5][3] = {
        {100, -10, 0}, {130, -40, 20}, {30, -60, 90}, {160, 5, -15}, {90, -70, 45}};
    for (const auto& p : places) {
        DamageCandidate c;
        c.ID = "t";
        c.center = {p[0], p[1]};
        c.heading = p[2];
        c.shipSize = {10, 43};
        candidates.push_back(c);
    }
    std::size_t covered = 0;
    for (auto _ : state) {
        const auto& result = calc.CalculateDamage({5, -30}, 0, {43, 250}, candidates, true);
        covered = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["targets"] = static_cast<double>(covered);
    state.counters["coast groups"] = static_cast<double>(calc.EdgeData.size());
}
BENCHMARK(CalculateDamageFiveTargetsAndAnIsland);

}  // namespace
