// One frame of the world map as the player sees it, headless, on the map's test sea: the
// player's map ship sailing between the corners with its route line and contact trigger, 15
// roaming ships of which 4 hunt it (convoy attackers, so they never give up), and the map
// camera following it. The time is per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/worldmap/RoamingFleet.h"
#include "content/prefabs/MissionMap/MapShips.h"
#include "content/scenes/MapTestSea.h"
#include "content/scenes/MissionMapView.h"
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
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/view/MissionMapCamera.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kShips = 15;
constexpr int kHunters = 4;
int key = 0;  // the stand-ins' owner key

void BM_MapFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    MissionMapEvents::ClearAll();
    MissionMapCamera::ResetRegistry();
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    engine::SceneManager::LoadScene(content::MapTestSea::kSceneName);
    engine::Engine::Frame(kFrame);
    engine::Random::InitState(11);
    auto* player = content::MissionMapView::PlacePlayer("PlayerShip", Vector3())
                       ->GetComponent<MissionMap::PlayerMapShip>();
    content::MissionMapView::PlaceCamera(content::MapTestSea::kHalfSize);
    std::vector<MissionMap::MapShip*> fleet =
        bench::SendOutFleet(kShips, kHunters, ::Factions::None, &key);
    for (int f = 0; f < 30; ++f) engine::Engine::Frame(kFrame);  // under way
    int corner = 0;
    int frame = 0;
    for (auto _ : state) {
        // A new destination every 5 s, so the route is planned and drawn again.
        if (frame++ % 150 == 0) player->SetMapTarget(content::MapTestSea::Spot(corner++) * 0.5f);
        engine::Engine::Frame(kFrame);
    }
    benchmark::DoNotOptimize(fleet.data());
    engine::Engine::Reset();
    MissionMapEvents::ClearAll();
    MissionMapCamera::ResetRegistry();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
