#pragma once

// The first battle as the world map starts it, for the road tests: a fresh data folder, a
// seeded random and a wall clock that moves with the frames; the player's hand is a finger of
// scripted input (road::Finger) and the desktop's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/EnemyStatusFollow.h"
#include "game/ships/damage/Health.h"
#include "game/startup/GameStartup.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace road {

class RoadBattle : public ::testing::Test {
protected:
    ~RoadBattle() override { TearDownRun(); }

    void StartBattle() {
        PrepareRun();
        auto encounter = std::make_shared<MissionMap::EnemyShipData>();
        encounter->Experience = kExperience;
        encounter->GoldReward = std::make_shared<InventoryItem>(ItemType::None, kGold);
        encounter->MainShipTypeLevel = std::make_shared<MissionMap::ShipTypeLevel>();
        encounter->Adds =
            std::make_shared<std::vector<std::shared_ptr<MissionMap::ShipTypeLevel>>>();
        for (int i = 1; i < content::Battle::kEncounterShips; ++i)
            encounter->Adds->push_back(std::make_shared<MissionMap::ShipTypeLevel>());
        PlayerData::CurrentEnemy = encounter;
        EventManager::OnRegisterEnemy.Add([this](engine::Transform*) { ++registered; });
        if (hullAtStart < 1.0f) PlayerData::GetHealthSaveData()->SetHealth(hullAtStart);
        if (beforeLoad) beforeLoad();
        // The battle loads as the world map starts it, behind the loading screen.
        LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
        ASSERT_TRUE(engine.StepUntil(
            [] {
                return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                       !Afloat().empty();
            },
            30 * 20))
            << "the battle's scenes loaded and the encounter put to sea";
        engine.Step(2);  // the ships' Start: hulls spawned, each registered
    }

    void PrepareRun() { mainroad::PrepareRun(dataRoot.empty() ? dataDir.path() : dataRoot, 1234); }

    static void TearDownRun() { mainroad::TearDownRun(); }

    static std::vector<Enemy*> Afloat() { return mainroad::Afloat(); }

    static bool Shown(const char* name) { return Finger::Shown(name) != nullptr; }

    // Presses the control through the screen; a control a player could not press fails.
    void Press(const char* name) {
        const std::string blocked = Finger::Blocked(name);
        ASSERT_TRUE(blocked.empty()) << blocked;
        finger.Tap(name);
    }

    // Checks that every shown rectangle of the screen's overlay canvases lies inside a screen
    // `width` x `height`; returns how many it checked.
    static int OnScreen(int width, int height) {
        const engine::Rect screen = engine::Rect::MinMaxRect(
            -1.0f, -1.0f, static_cast<float>(width) + 1.0f, static_cast<float>(height) + 1.0f);
        int checked = 0;
        for (engine::Graphic* graphic : engine::Object::FindObjectsOfType<engine::Graphic>()) {
            engine::GameObject* go = graphic->gameObject();
            if (!go->activeInHierarchy()) continue;
            const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
            if (!canvas ||
                canvas->rootCanvas()->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
                continue;
            // The floating bars and the lock-on panel follow ships to the screen's edges.
            if (go->GetComponentInParent<EnemyStatusFollow>()) continue;
            const auto* rect = go->GetComponent<engine::RectTransform>();
            const engine::Rect r = Finger::ScreenRect(*rect);
            ++checked;
            EXPECT_TRUE(screen.Contains({r.xMin(), r.yMin()}) &&
                        screen.Contains({r.xMax(), r.yMax()}))
                << go->name() << " lies at " << r.xMin() << "," << r.yMin() << " to " << r.xMax()
                << "," << r.yMax();
        }
        return checked;
    }

    static constexpr int kExperience = 40;
    static constexpr int kGold = 50;
    engine::TempFolder dataDir{"mainroad"};
    std::filesystem::path dataRoot;  // empty: dataDir
    int registered = 0;
    float hullAtStart = 1.0f;
    std::function<void()> beforeLoad;  // the profile as the battle should find it
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    Finger finger{script, engine};
};

}  // namespace road
