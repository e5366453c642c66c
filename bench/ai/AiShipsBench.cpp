// The per-frame step of 50 AI warships in the "TestSea" map: steering from their agents'
// plans, the agents pulled back onto the ships, the sails, the physics drive, and a detection
// volume on every ship scanning the ships around it. Reported as time per ship and frame.
// Second: the tick of the Wanderers' own tree ("bt/Wanderer", attacking a still player's ship)
// alone, per ship and frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/scenes/TestSea.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/EnemyDetection.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"

using engine::Vector3;

namespace {

constexpr int kShips = 50;
constexpr float kFrame = 1.0f / 30.0f;

// A point on the open sea (not on an island, not in the lagoon).
Vector3 SeaPoint() {
    for (;;) {
        const Vector3 p(engine::Random::Range(-180.0f, 180.0f), 0.0f,
                        engine::Random::Range(-180.0f, 180.0f));
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(p, hit, 0.5f, engine::NavMesh::AllAreas))
            return hit.position;
    }
}

// The loaded sea with the battle's pools.
void LoadSea() {
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    ShipProfile::Set(nullptr);
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    BattleLayers::Ensure();
    engine::SceneManager::LoadScene(content::TestSea::kSceneName);
    engine::Engine::Frame(kFrame);
    engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager),
                                Vector3(0, -50, 0), engine::Quaternion::Identity());
    engine::Random::InitState(7);
}

engine::GameObject* SpawnWanderer(bool runTree) {
    engine::GameObject* go =
        engine::Object::Instantiate(engine::Templates::Find(content::Enemies::kWanderer),
                                    SeaPoint(), engine::Quaternion::Identity());
    if (!runTree) go->GetComponent<engine::bt::BehaviorTree>()->SetExternalBehavior(nullptr);
    return go;
}

// Fifty started Wanderers sailing to random points (their trees emptied), each (with
// `detection`) carrying a detection volume of radius 60.
std::vector<Enemy*> SetUpFleet(bool detection) {
    LoadSea();
    std::vector<Enemy*> fleet;
    for (int i = 0; i < kShips; ++i) {
        engine::GameObject* go = SpawnWanderer(false);
        if (detection) {
            engine::GameObject* volume = engine::GameObject::Create("Detection", go->transform());
            auto* sphere = volume->AddComponent<engine::SphereCollider>();
            sphere->SetRadius(60.0f);
            sphere->SetIsTrigger(true);
            volume->AddComponent<EnemyDetection>();
        }
        fleet.push_back(go->GetComponent<Enemy>());
    }
    engine::Engine::Frame(kFrame);
    for (Enemy* ship : fleet) ship->Navigator->SetDestination(SeaPoint());
    for (int f = 0; f < 30; ++f) engine::Engine::Frame(kFrame);  // under way
    return fleet;
}

void BM_FiftyAiShipsFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    std::vector<Enemy*> fleet = SetUpFleet(state.range(0) != 0);
    for (auto _ : state) engine::Engine::Frame(kFrame);
    // Seconds per ship and frame (the inverse of ships stepped per second).
    state.counters["per_ship"] =
        benchmark::Counter(static_cast<double>(kShips) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(fleet.data());
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
}
// Argument 1: with the detection volumes; 0: the ships alone.
BENCHMARK(BM_FiftyAiShipsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Fifty Wanderers running their tree against the player's ship. Each iteration steps one frame
// of the world untimed (the trees tick in it too) and then times one more tick of every tree,
// so the figure is the trees' own work: their attack order and movement tasks.
void BM_FiftyWanderersTreeTick(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    LoadSea();
    engine::Input::Install();
    engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kInputManager),
                                Vector3(), engine::Quaternion::Identity());
    engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kPlayer), SeaPoint(),
                                engine::Quaternion::Identity());
    engine::Engine::Frame(kFrame);
    std::vector<engine::bt::BehaviorTree*> trees;
    for (int i = 0; i < kShips; ++i)
        trees.push_back(SpawnWanderer(true)->GetComponent<engine::bt::BehaviorTree>());
    for (int f = 0; f < 30; ++f) engine::Engine::Frame(kFrame);  // under way
    for (auto _ : state) {
        engine::Engine::Frame(kFrame);
        const auto start = std::chrono::steady_clock::now();
        for (engine::bt::BehaviorTree* tree : trees) tree->Tick();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Seconds per ship and tick.
    state.counters["per_ship"] =
        benchmark::Counter(static_cast<double>(kShips) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Input::SetSource(nullptr);
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
}
// A fixed count: each iteration also steps a whole untimed frame.
BENCHMARK(BM_FiftyWanderersTreeTick)
    ->UseManualTime()
    ->Iterations(900)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
