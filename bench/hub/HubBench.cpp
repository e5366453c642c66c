// The harbour's frame with 20 pedestrians walking the town and 10 buildings asking every frame
// whether their upgrade is done (half of them upgrading). Time per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "content/scenes/Hub.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/menus/Building.h"
#include "game/hub/scene/TownPedestriansManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace {

constexpr int kPedestrians = 20;
constexpr int kBuildings = 10;

struct Harbour {
    // Clock time in ticks, ten million to the second. BM_HubFrame moves it forward by hand, so
    // build times do not depend on the real clock.
    std::int64_t now = 638'000'000'000'000'000;

    Harbour() {
        engine::Engine::Reset();
        engine::StaticState::ResetAll();
        engine::RegisterNavModule();
        // The clock reads now through this, so the Harbour must stay at one address for as long as
        // the clock is in use.
        Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });

        engine::GameObject* town = engine::GameObject::Create("Town");
        engine::NavMeshSource ground;
        ground.seaBounds = engine::Rect::MinMaxRect(-50.0f, -50.0f, 50.0f, 50.0f);
        ground.agentRadius = 0.3f;
        ground.cellSize = 0.5f;
        town->AddComponent<engine::NavMeshSurface>()->SetSource(ground);
        // The town is switched off before the spawner is added and on again only after the last
        // list is filled, so the spawner never runs half configured.
        town->SetActive(false);
        auto* spawner = town->AddComponent<Quorvale::Hub::TownPedestriansManager>();
        // 14 normal and 6 drunk pedestrians make up the 20.
        spawner->amountOfNormalPedestrians = kPedestrians - 6;
        spawner->amountOfDrunkPedestrians = 6;
        spawner->PedestrianTemplate = engine::Templates::Find(content::HubScenes::kPedestrian);
        // Makes a row of points under the town, 4 units apart in x from -40. The longest row, 20
        // points, ends at 36, inside the ground's bounds of -50 to 50.
        auto points = [town](int count, float z) {
            std::vector<engine::Ref<engine::Transform>> out;
            for (int i = 0; i < count; ++i) {
                engine::GameObject* p = engine::GameObject::Create("Point", town->transform());
                p->transform()->SetPosition({static_cast<float>(i) * 4.0f - 40.0f, 0.0f, z});
                out.emplace_back(p->transform());
            }
            return out;
        };
        spawner->Buildings.NormalSpawnPoints = points(kPedestrians, -30.0f);
        spawner->Buildings.DrunkSpawnPoints = points(kPedestrians, 30.0f);
        spawner->Buildings.NormalDestinations = points(8, 0.0f);
        spawner->Buildings.DrunkDestinations = points(8, 20.0f);
        spawner->Buildings.HouseSpawnPoints = points(4, -40.0f);
        town->SetActive(true);

        for (int i = 0; i < kBuildings; ++i) {
            auto data = std::make_shared<Quorvale::Hub::MenuBaseData>();
            // A separate id for each building keeps their saved progress apart.
            data->_SaveId = "BenchBuilding" + std::to_string(i);
            // Two build times for three levels, one for each step up.
            data->BuildTimeInSeconds = {3600, 7200};
            for (int level = 0; level < 3; ++level)
                data->ShopUpgrades.push_back(std::make_shared<Quorvale::Hub::ShopUpgrade>());
            engine::GameObject* place = engine::GameObject::Create("Building");
            place->SetActive(false);
            auto* building = place->AddComponent<Quorvale::Hub::Building>();
            building->menuData = data;
            for (int level = 0; level < 3; ++level)
                building->buildings.push_back(
                    engine::Templates::Find("Hub/Warehouse_" + std::to_string(level)));
            place->SetActive(true);
            // Even indexes 0, 2, 4, 6 and 8 start an upgrade, which gives five of the ten.
            if (i % 2 == 0) Quorvale::Hub::BuildingProgress::Of(data).UpgradeShop();
        }
        // Runs the first frame here, outside the timed loop.
        engine::Engine::Frame(1.0f / 30.0f);
    }
    // The body runs before the members are destroyed, so now is still alive while the engine and
    // the static state are torn down.
    ~Harbour() {
        engine::Engine::Reset();
        engine::StaticState::ResetAll();
    }
};

void BM_HubFrame(benchmark::State& state) {
    Harbour harbour;
    for (auto _ : state) {
        // 333,333 ticks match the thirtieth of a second passed to Frame. An hour's build spans
        // about 108,000 iterations at this rate.
        harbour.now += 333'333;  // one frame on the trusted clock
        engine::Engine::Frame(1.0f / 30.0f);
    }
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
