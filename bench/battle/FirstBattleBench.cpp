// One frame of the first battle as the scene loader loads it (the open sea, the battle's
// essentials with the player's ship, the camera, the battle screen and the end menus), with
// 8, 16 or 32 Wanderers running their trees, sailing on the navigation mesh and firing, two
// land defences in range of the player's ship aiming and firing at it, and the player's ship
// firing its broadsides, one side and then the other, whenever its guns are loaded. Every hull
// is made too strong to sink, so the battle keeps its size. Reported: time per frame (wall
// and CPU), and as counters the ships, the shells in flight fired by ships (the defences' not
// counted), the player's broadsides fired, and the instructions of a frame where the machine
// counts them ("instructions", per frame; left out where it does not).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/InstructionCounter.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/prefabs/Structures/Structures.h"
#include "content/scenes/Battle.h"
#include "content/scenes/EndAnimations.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Projectile.h"
#include "game/ships/weapons/SpawnPool.h"

using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kBaseShips = 8;
constexpr int kWarmFrames = 300;
// Every run times the same frames of the battle, so that its shells and its time compare
// between runs and between fleet sizes (a count picked by speed would time another stretch).
constexpr int kTimedFrames = 300;

void Unsinkable(Health* health) {
    if (!health) return;
    health->StartHealth = 1.0e9f;
    health->ResetHealth();
}

// The player's orders: the camera turns to one side and the broadside there fires whenever it
// is loaded; after three seconds the other side.
void PlayerOrders(int frame) {
    if (frame % 90 == 0) EventManager::SetCameraYaw((frame / 90) % 2 == 0 ? 90.0f : 270.0f);
    if (frame % 5 == 0) EventManager::FireInput();
}

// The shells in flight that a ship fired (a land defence's do not count).
struct Shells {
    int ships = 0;   // fired by a ship
    int player = 0;  // of those, by the player's ship
};

Shells ShellsInFlight() {
    SpawnPool* pool = SpawnPool::Find("Projectiles");
    if (!pool) return {};
    Shells n;
    for (int i = 0; i < pool->transform()->childCount(); ++i) {
        engine::GameObject* shell = pool->transform()->GetChild(i)->gameObject();
        if (!shell->activeSelf()) continue;
        const auto* projectile = shell->GetComponent<Projectile>();
        const engine::Transform* owner = projectile ? projectile->ProjectileOwner.Get() : nullptr;
        if (!owner || owner->root()->GetComponent<GroundEnemy>()) continue;
        ++n.ships;
        if (projectile->FiredByPlayer) ++n.player;
    }
    return n;
}

void SetUpBattle(int ships) {
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    ShipProfile::Set(nullptr);
    Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    engine::Input::Install();
    BattleLayers::Ensure();
    engine::Random::InitState(7);
    PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
    engine::SceneManager::LoadScene("Battlemap_OpenSea");
    for (const char* scene : {content::Battle::kEssentials, content::EndAnimations::kVictoryScene,
                              content::EndAnimations::kDefeatScene}) {
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
    }
    engine::Engine::Frame(kFrame);
    engine::Engine::Frame(kFrame);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (player) Unsinkable(player->GetComponent<Health>());
    // The fleet on a ring around the player's ship, bows towards it.
    for (int i = 0; i < ships; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(ships);
        const float r = 80.0f + 10.0f * static_cast<float>(i % 4);
        const Vector3 at =
            content::Battle::PlayerStart() + Vector3(std::cos(a) * r, 0.0f, std::sin(a) * r);
        engine::GameObject* go = engine::Object::Instantiate(
            engine::Templates::Find(content::Enemies::kWanderer), at,
            engine::Quaternion::LookRotation(content::Battle::PlayerStart() - at));
        if (go) Unsinkable(go->GetComponent<Health>());
    }
    // Two land defences on either side of the player's start, well inside their range.
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* go = engine::Object::Instantiate(
            engine::Templates::Find(content::Structures::kSettlementDefence),
            content::Battle::PlayerStart() + Vector3(side * 120.0f, 0.0f, 40.0f),
            engine::Quaternion::Identity());
        if (go) Unsinkable(go->GetComponent<Health>());
    }
    // Under way and firing before the timing starts.
    for (int f = 0; f < kWarmFrames; ++f) {
        PlayerOrders(f);
        engine::Engine::Frame(kFrame);
    }
}

void BM_FirstBattleFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const int ships = kBaseShips * static_cast<int>(state.range(0));
    // Each fleet size plays from an empty profile: what the battle before saved (the player's
    // progress) would change this one.
    const std::filesystem::path programData = engine::Paths::DataDir();
    const engine::TempFolder data{"bench-battle"};
    engine::Paths::SetDataDir(data.path());
    SetUpBattle(ships);
    int frame = 0;
    double shells = 0.0;
    double playerShells = 0.0;
    bench::InstructionCounter instructions;
    for (auto _ : state) {
        PlayerOrders(kWarmFrames + frame);
        instructions.Start();
        engine::Engine::Frame(kFrame);
        instructions.Stop();
        ++frame;
        state.PauseTiming();
        const Shells n = ShellsInFlight();
        shells += n.ships;
        playerShells += n.player;
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(std::max(frame, 1));
    state.counters["ships"] = ships;
    state.counters["shells"] = shells / frames;
    state.counters["playerShells"] = playerShells / frames;
    if (instructions.available())
        state.counters["instructions"] = static_cast<double>(instructions.count()) / frames;
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    engine::Paths::SetDataDir(programData);
}
// The argument scales the fleet: 1x, 2x and 4x eight ships.
BENCHMARK(BM_FirstBattleFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
