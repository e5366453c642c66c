// The world map with the real content: the map loads with its controller, fills with roaming
// ships and keeps them sailing; the player's ship, moved into a chosen place, enters it: a
// kill quest's mission spot starts the quest's encounter, a quest spot loads its battle once
// the quest is accepted, each battle's end leads back to the map, and the port sails home.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/objectives/MissionEvents.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/locations/MapLocation.h"
#include "game/worldmap/locations/MapLocationCustomScenes.h"
#include "game/worldmap/locations/SettlementMissionMapLocation.h"
#include "game/worldmap/ships/MissionMap.h"
#include "game/worldmap/ships/PlayerMapShip.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

using engine::Vector3;
using Controller = MissionMap::MissionMap;

class MapRoadTest : public ::testing::Test {
protected:
    MapRoadTest() { mainroad::PrepareRun(dataDir.path(), 4242); }
    ~MapRoadTest() override {
        QuestManager::SetCurrentSettlementQuest(nullptr);
        mainroad::TearDownRun();
    }

    // Loads the map as the harbour's "SET SAIL" does and waits for its controller.
    bool LoadMap() {
        LoadInScenes::Instance()->LoadMissionMap();
        return engine.StepUntil(
            [] {
                return Controller::Instance() &&
                       engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
            },
            30 * 20);
    }
    static int Sailing() {
        const auto& ships = Controller::Instance()->NpcSpawnedShips();
        return static_cast<int>(std::count_if(
            ships.begin(), ships.end(), [](const auto& s) { return s && s->activeInHierarchy(); }));
    }
    // The player's ship heads for `place` and is moved into it.
    void Enter(MapIcon* place) {
        engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        ASSERT_NE(player, nullptr);
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
        player->transform()->SetPosition(place->transform()->position());
        engine.Step(3);
    }
    // Sinks whatever is afloat until the victory's claim shows (with `byObjective`, the
    // mission's objectives are completed from outside first, as for a battle won by collecting
    // or rescuing), claims it and goes to the map.
    bool WinAndSailBack(bool byObjective = false) {
        if (byObjective) {
            engine.Step(30);
            MissionEvents::ExternalCompleteMission();
        }
        // Every ship of the battle sunk as it comes (a canyon sends them in waves), past the
        // loot window of a hold with cargo, to the victory's claim.
        // A dialogue between waves (the fort defence) is read on with its "Continue".
        bool won = false;
        for (int frame = 0; frame < 30 * 90 && !won; ++frame) {
            for (Enemy* e : mainroad::Afloat())
                e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                        e->transform()->position(), nullptr, nullptr);
            if (road::Finger::Shown("Continue") && road::Finger::Blocked("Continue").empty())
                finger.Tap("Continue");
            won = road::Finger::Shown("NormalClaim") || road::Finger::Shown("TransferAll");
            if (!won) engine.Step();
        }
        if (!won || !finger.UntilPastTheLoot("NormalClaim", 30 * 15)) return Fail("no claim");
        if (!finger.Tap("NormalClaim")) return Fail("claim not pressed");
        if (!engine.StepUntil([] { return road::Finger::Shown("NavButtons") != nullptr; }, 30 * 10))
            return Fail("no way home");
        engine.Step();
        if (!finger.Tap("Map")) return Fail("map not pressed: " + road::Finger::Blocked("Map"));
        return engine.StepUntil(
            [] {
                return Controller::Instance() &&
                       engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap);
            },
            30 * 20);
    }

    static bool Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }

    engine::TempFolder dataDir{"maproad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(MapRoadTest, TheMapFillsWithSailingShipsAndMarksTheRestartOnTheMap) {
    SecurePlayerPrefs::SetInt("LoadHub", 1);
    ASSERT_TRUE(LoadMap());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("LoadHub", -1), 0);
    Controller* map = Controller::Instance();
    EXPECT_GE(map->locationsList.size(), 10u) << "the port, the settlement, the spots, the gate";
    EXPECT_NE(engine::GameObject::FindWithTag(content::MissionMapScenes::kPortTag), nullptr);
    engine.Step(30 * 30);
    EXPECT_EQ(Sailing(), content::MissionMapScenes::kMaxShips);
    engine.Step(30 * 30);
    EXPECT_EQ(Sailing(), content::MissionMapScenes::kMaxShips) << "and stays full";
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::Battle::kEssentials))
        << "no battle starts by itself";
}

TEST_F(MapRoadTest, AKillQuestsMissionSpotStartsItsEncounterAndItsEndLeadsBack) {
    ASSERT_TRUE(LoadMap());
    auto quest = std::make_shared<SettlementKillQuestData>();
    quest->Enemies = {content::Battle::RoadEncounter(), content::Battle::RoadEncounter()};
    QuestManager::SetCurrentSettlementQuest(quest);
    engine::GameObject* spot = engine::GameObject::Find("KillSpot1");
    ASSERT_NE(spot, nullptr);
    auto* location = spot->GetComponent<SettlementMissionMapLocation>();
    ASSERT_NE(location, nullptr);
    Enter(location);
    EXPECT_EQ(PlayerData::CurrentEnemy, quest->Enemies[1]);
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                   !mainroad::Afloat().empty();
        },
        30 * 20));
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap));
    ASSERT_TRUE(WinAndSailBack());
}

TEST_F(MapRoadTest, EachQuestSpotLoadsItsBattleOnceAcceptedAndItsEndLeadsBack) {
    // Each battle's end leads back to the map, where the next spot is entered.
    ASSERT_TRUE(LoadMap());
    for (const auto& quest : content::MissionMapScenes::kQuestSpots) {
        SCOPED_TRACE(quest.scene);
        engine.Step(2);
        engine::GameObject* spot = engine::GameObject::Find(quest.scene);
        ASSERT_NE(spot, nullptr);
        auto* location = spot->GetComponent<MapLocationCustomScenes>();
        ASSERT_NE(location, nullptr);
        Enter(location);
        EXPECT_TRUE(location->isColliding());
        // Standing in for the quest menu (it comes with the quest screens): the player accepts.
        location->_UIInfo->OnAcceptMission.Invoke();
        const std::string scene = quest.scene;
        ASSERT_TRUE(engine.StepUntil(
            [&] {
                return engine::SceneManager::IsLoaded(scene) &&
                       engine::SceneManager::IsLoaded(content::Battle::kEssentials);
            },
            30 * 20));
        EXPECT_FALSE(engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap));
        EXPECT_NE(QuestManager::GetCurrentSettlementQuestData(), nullptr);
        const std::string sinking[] = {"Settlement", "SettlementCanyon", "SettlementFortDefence"};
        const bool bySinking =
            std::find(std::begin(sinking), std::end(sinking), scene) != std::end(sinking);
        ASSERT_TRUE(WinAndSailBack(!bySinking));
    }
}

TEST_F(MapRoadTest, ThePortAsksAndSailsHome) {
    ASSERT_TRUE(LoadMap());
    engine::GameObject* port = engine::GameObject::FindWithTag(content::MissionMapScenes::kPortTag);
    ASSERT_NE(port, nullptr);
    Enter(port->GetComponent<MapLocation>());
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("PortYes").empty(); }, 30 * 2))
        << road::Finger::Blocked("PortYes");
    ASSERT_TRUE(finger.Tap("PortYes"));
    EXPECT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
}

}  // namespace
