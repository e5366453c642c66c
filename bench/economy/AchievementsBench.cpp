// One enemy-killed event in a battle with the game's achievement catalogue on: every kind that
// counts kills advances and the manager saves both lists into the save store, which writes its
// file. Time per event.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace {

// A signed-out device.
class BenchDevice : public IDevice {
public:
    bool IsSignedIn() override { return false; }
    std::string UserId() override { return {}; }
    std::string DeviceIdentifier() override { return "bench"; }
};

using Quorvale::Achievements::AchievementManager;

void EnemyKilled(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "saltreign_bench_achievements";
    std::filesystem::remove_all(dir);
    engine::Paths::SetDataDir(dir);
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    providers::Provider<IDevice>::Install(std::make_unique<BenchDevice>());
    SecurePlayerPrefs::Init();
    std::int64_t now = 638'000'000'000'000'000;
    AchievementManager::SetClock([&now] { return now; });
    LoadInScenes::SetSceneStateForTests(SceneState::BattleMap);
    AchievementManager::Instance();  // from its template, the whole catalogue
    engine::Transform* ship = engine::GameObject::Create("Wreck")->transform();

    for (auto _ : state) EventManager::EnemyKilled(ship);

    state.counters["kills"] = static_cast<double>(
        AchievementManager::GetAchievementCondition("DestroyShips")->CurrentAmount());
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(EnemyKilled)->Unit(benchmark::kMicrosecond);

}  // namespace
