// One frame of the world map's roaming ships on the map's test sea ("MapTestSea"), headless:
// 15 ships sailing between the sea's corners, 4 of them hunting the player's display ship as it
// circles the middle (convoy attackers, which hunt for as long as they sail), each with its
// catalogue hull, planning agent, body and pursuit range. Repeated with 2x and 4x the ships (and
// hunters); the time is per frame, "per_ship" per ship and frame, and the fitted growth is
// printed as the benchmark's complexity line.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/worldmap/RoamingFleet.h"
#include "content/prefabs/MissionMap/MapShips.h"
#include "content/scenes/MapTestSea.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kBaseShips = 15;
constexpr int kBaseHunters = 4;
int key = 0;  // the stand-ins' owner key

std::vector<MissionMap::MapShip*> SetUpSea(int ships, int hunters, engine::GameObject*& player) {
    engine::Engine::Reset();
    MissionMapEvents::ClearAll();
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    engine::SceneManager::LoadScene(content::MapTestSea::kSceneName);
    engine::Engine::Frame(kFrame);
    engine::Random::InitState(11);
    player = engine::GameObject::Find("Player");
    // Standing in for the player's map ship and the controller's return to the pool.
    MissionMapEvents::OnRequestPlayer.Add(&key, [&player] { return player->transform(); });
    std::vector<MissionMap::MapShip*> fleet =
        bench::SendOutFleet(ships, hunters, ::Factions::Pirate, &key);
    for (int f = 0; f < 30; ++f) engine::Engine::Frame(kFrame);  // under way
    return fleet;
}

void BM_MapShipsFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const int ships = static_cast<int>(state.range(0));
    const int hunters = kBaseHunters * ships / kBaseShips;
    engine::GameObject* player = nullptr;
    std::vector<MissionMap::MapShip*> fleet = SetUpSea(ships, hunters, player);
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.01f;  // the player circles the middle at 100 units
        player->transform()->SetPosition(Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 100.0f);
        engine::Engine::Frame(kFrame);
    }
    state.SetComplexityN(ships);
    state.counters["per_ship"] =
        benchmark::Counter(static_cast<double>(ships) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(fleet.data());
    engine::Engine::Reset();
    MissionMapEvents::ClearAll();
}
BENCHMARK(BM_MapShipsFrame)
    ->Arg(kBaseShips)
    ->Arg(2 * kBaseShips)
    ->Arg(4 * kBaseShips)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
