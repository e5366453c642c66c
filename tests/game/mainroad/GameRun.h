#pragma once

// The set-up and tear-down of a run of the assembled game that the road tests share: a data
// folder, a seeded random, a wall clock that moves with the frames, the game's modules and
// its start-up wiring; and everything put back afterwards.
#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/objectives/MissionEvents.h"
#include "game/presentation/menus/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/startup/GameStartup.h"

namespace mainroad {

inline void StartGameRun(const std::filesystem::path& dataDir) {
    engine::Paths::SetDataDir(dataDir);
    engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
    engine::DateTime::SetClock([] {
        return engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc) +
               engine::TimeSpan::FromSeconds(engine::Time::unscaledTime());
    });
    engine::Random::InitState(1234);
    EventManager::ClearAll();
    MissionEvents::ClearAll();
    PlayerData::ResetForTests();
    ShipProfile::Set(nullptr);
    Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    engine::Input::Install();
    BattleLayers::Ensure();
    GameStartup::SetUp();
}

inline void EndGameRun() {
    engine::Input::SetSource(nullptr);
    EventManager::ClearAll();
    MissionEvents::ClearAll();
    PlayerData::ResetForTests();
    engine::Time::SetTimeScale(1.0f);
    LostFocusState::PauseOnLostFocus = true;
    SecurePlayerPrefs::ResetForTests();
    GameStartup::ResetForTests();
}

}  // namespace mainroad
