#pragma once

// A run of the assembled game inside the test process: the state a fresh start of the game has,
// and the few ways a test looks at and touches what the road shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/Battle.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Palette.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/IServerTimeChecker.h"
#include "game/profile/time/ServerTimeChecker.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/startup/GameStartup.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace mainroad {

// Network time as on a device without network, answered at once: the game's own check answers
// from a worker thread, on a frame that would differ from run to run.
class OfflineNetworkTime : public Quorvale::Services::Api::IServerTimeChecker {
public:
    void GetServerTime(std::function<void(engine::DateTime, bool)> callback) override {
        callback(engine::DateTime(), false);
    }
};

// A fresh data folder, a seeded random, a wall clock that moves with the frames and no network
// time; then the start-up the game runs.
inline void PrepareRun(const std::filesystem::path& dataDir, unsigned seed) {
    Quorvale::Services::Impl::ServerTimeChecker::SetFactory(
        [] { return std::make_unique<OfflineNetworkTime>(); });
    engine::Paths::SetDataDir(dataDir);
    engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
    engine::DateTime::SetClock([] {
        return engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc) +
               engine::TimeSpan::FromSeconds(engine::Time::unscaledTime());
    });
    engine::Random::InitState(seed);
    ShipProfile::Set(nullptr);
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    engine::Input::Install();
    BattleLayers::Ensure();
    GameStartup::SetUp();
}

// Puts back what PrepareRun and the run changed: the engine's input and clocks it set, then every
// static of the game as a fresh process has it.
inline void ResetRun() {
    engine::Input::SetSource(nullptr);
    engine::Time::SetTimeScale(1.0f);
    engine::DateTime::SetClock({});
    engine::DateTime::SetFixedLocalOffset(std::nullopt);
    engine::StaticState::ResetAll();
}

// One area of the game alone starts again as its next run finds it, while the world keeps
// running: "daily rewards" (shown once a run), "gem mine" and "quests" (read from the store
// once a run), "player prefs" (what was only in memory is gone).
inline void RestartArea(std::string_view area) {
    EXPECT_TRUE(engine::StaticAreas::Restart(area)) << area;
}

// The save store alone starts again over the save file while the world keeps running, as the
// next run of the game reads it: the store forgets what it held and who listened to it, the
// upgrade cards and market lists read from it once a run are read again, and the store reads
// the file as a start does.
inline void ReadSaveAgain() {
    RestartArea("save store");
    SecurePlayerPrefs::Init();
    SecurePlayerPrefs::Load(false);
}

inline void TearDownRun() {
    // Whatever the run drew has a colour of its own: nothing is drawn in the missing colour.
    EXPECT_TRUE(engine::Palette::Missing().empty())
        << "no palette colour for " << engine::Palette::Missing().front();
    // Every text the run showed has its words in the shipped language: no raw key on screen.
    EXPECT_TRUE(engine::LocalizationManager::MissingKeys().empty())
        << "no text for the key \"" << engine::LocalizationManager::MissingKeys().front() << "\"";
    ResetRun();
}

// The AI ships still afloat.
inline std::vector<Enemy*> Afloat() {
    std::vector<Enemy*> out;
    for (Enemy* e : engine::Object::FindObjectsOfType<Enemy>()) {
        if (e->health() && e->health()->IsAlive()) out.push_back(e);
    }
    return out;
}

// Steps until a battle after the one numbered `previous` has its scenes loaded and its
// encounter afloat, then two frames more (the ships' Start).
inline bool NextBattleAfloat(engine::EngineTestHarness& engine, int previous) {
    return engine.StepUntil(
               [previous] {
                   return GameManager::BattleNumber() != previous &&
                          engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                          engine::Object::FindObjectOfType<DynamicMission>() && !Afloat().empty();
               },
               30 * 30) &&
           (engine.Step(2), true);
}

// Starts a battle against `record` as the world map does, and steps until its scenes are
// loaded and its encounter is afloat.
inline bool FightRecord(engine::EngineTestHarness& engine,
                        const std::shared_ptr<MissionMap::EnemyShipData>& record) {
    PlayerData::ResetHealth();
    PlayerData::CurrentEnemy = record;
    const int previous = GameManager::BattleNumber();
    LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
    return NextBattleAfloat(engine, previous);
}

// The error lines of a captured log, one a line ("" when there is none).
inline std::string ErrorLines(const engine::LogCapture& log) {
    std::string lines;
    for (const auto& entry : log.Entries())
        if (entry.level == engine::LogLevel::Error) lines += entry.message + "\n";
    return lines;
}

// Whether an interface object of that name is shown.
inline bool Shown(const char* name) {
    for (engine::RectTransform* rect : engine::Object::FindObjectsOfType<engine::RectTransform>()) {
        if (rect->gameObject()->name() == name && rect->gameObject()->activeInHierarchy())
            return true;
    }
    return false;
}

}  // namespace mainroad
