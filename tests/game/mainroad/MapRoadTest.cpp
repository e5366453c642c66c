// The world map with the real content: the map loads with its controller, fills with roaming
// ships and keeps them sailing; the player's ship, moved into a chosen place, enters it: a
// kill quest's mission spot starts the quest's encounter, a quest spot loads its battle once
// the quest is accepted, each battle's end leads back to the map, and the port sails home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/DefendTerritoryScene.h"
#include "content/scenes/EndAnimations.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/ai/land/GroundEnemySettlement.h"
#include "game/ai/land/GroundRotatingFireable.h"
#include "game/ai/land/GunRotating.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/items/goods/Inventory.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameStats.h"
#include "game/missions/objectives/DefendTerritoryObjective.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomScenes.h"
#include "game/worldmap/mapscene/locations/MapLocationMissionMapSwitch.h"
#include "game/worldmap/mapscene/locations/MapTreasure.h"
#include "game/worldmap/mapscene/locations/SettlementMissionMapLocation.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/presentation/MenuTestScene.h"

namespace map_road_test {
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
    // The player's ship enters the quest spot of `scene`; its popup shows the spot's quest, the
    // player accepts it and the battle loads.
    bool StartQuestBattle(const std::string& scene) {
        engine.Step(2);
        engine::GameObject* spot = engine::GameObject::Find(scene);
        if (!spot) return Fail("no spot " + scene);
        auto* location = spot->GetComponent<MapLocationCustomScenes>();
        if (!location) return Fail("no location " + scene);
        Enter(location);
        EXPECT_TRUE(location->isColliding());
        if (!engine.StepUntil([] { return road::Finger::Blocked("Battle").empty(); }, 30))
            return Fail(road::Finger::Blocked("Battle"));
        EXPECT_EQ(QuestPopupTitle(), location->_UIInfo->Title());
        if (!finger.Tap("Battle")) return Fail("battle not pressed");
        return engine.StepUntil(
            [&] {
                return engine::SceneManager::IsLoaded(scene) &&
                       engine::SceneManager::IsLoaded(content::Battle::kEssentials);
            },
            30 * 20);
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

    // The text the map's quest popup shows as its title ("" without a popup).
    static std::string QuestPopupTitle() {
        auto* popup = engine::Object::FindObjectOfType<CustomQuestUI>();
        return popup && popup->Title ? popup->Title->text() : std::string();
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
    auto analytics = std::make_shared<RecordingAnalytics>();
    Quorvale::Analytics::AnalyticsManager::SetService(analytics);
    ASSERT_TRUE(LoadMap());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("LoadHub", -1), 0);
    EXPECT_EQ(Quorvale::Analytics::AnalyticsFacilitator::IAPLocation, "MissionMap");
    EXPECT_NE(std::find(analytics->screens.begin(), analytics->screens.end(), "MissionMap"),
              analytics->screens.end());
    Quorvale::Analytics::AnalyticsManager::SetService(nullptr);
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
    quest->EnemyShipData = {content::Battle::RoadEncounter(), content::Battle::RoadEncounter()};
    QuestManager::SetCurrentSettlementQuest(quest);
    engine::GameObject* spot = engine::GameObject::Find("KillSpot1");
    ASSERT_NE(spot, nullptr);
    auto* location = spot->GetComponent<SettlementMissionMapLocation>();
    ASSERT_NE(location, nullptr);
    Enter(location);
    EXPECT_EQ(PlayerData::CurrentEnemy, quest->EnemyShipData[1]);
    // The encounter dialog asks first.
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(content::MissionMapView::kBattleButton).empty(); }, 30))
        << road::Finger::Blocked(content::MissionMapView::kBattleButton);
    ASSERT_TRUE(finger.Tap(content::MissionMapView::kBattleButton));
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
    // Each battle's end leads back to the map, where the next spot is entered; no step of it
    // logs an error (a quest asking for a spot it has no template of, a defence with nobody
    // to attack it).
    engine::LogCapture log;
    ASSERT_TRUE(LoadMap());
    for (const auto& quest : content::MissionMapScenes::kQuestSpots) {
        SCOPED_TRACE(quest.scene);
        const std::string scene = quest.scene;
        ASSERT_TRUE(StartQuestBattle(scene));
        EXPECT_FALSE(engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap));
        EXPECT_NE(QuestManager::GetCurrentSettlementQuestData(), nullptr);
        const std::string sinking[] = {"Settlement", "SettlementCanyon", "SettlementFortDefence"};
        const bool bySinking =
            std::find(std::begin(sinking), std::end(sinking), scene) != std::end(sinking);
        ASSERT_TRUE(WinAndSailBack(!bySinking));
    }
    EXPECT_EQ(mainroad::ErrorLines(log), "");
}

// The battle's statistics hear the player's ship announce itself and follow its lost hull; a
// sunk ship whose record is an enemy ship record adds its destruction reward.
TEST_F(MapRoadTest, TheBattlesStatisticsFollowTheLostHullAndTheRewardsOfTheSunkShips) {
    ASSERT_TRUE(LoadMap());
    auto quest = std::make_shared<SettlementKillQuestData>();
    quest->EnemyShipData = {content::Battle::RoadEncounter(), content::Battle::RoadEncounter()};
    QuestManager::SetCurrentSettlementQuest(quest);
    auto* location =
        engine::GameObject::Find("KillSpot1")->GetComponent<SettlementMissionMapLocation>();
    ASSERT_NE(location, nullptr);
    Enter(location);
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(content::MissionMapView::kBattleButton).empty(); }, 30));
    ASSERT_TRUE(finger.Tap(content::MissionMapView::kBattleButton));
    ASSERT_TRUE(engine.StepUntil([] { return !mainroad::Afloat().empty(); }, 30 * 20));
    GameStats* stats = GameStats::Instance().Get();
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(stats->player) << "the player's ship announced itself";
    Health* hull = stats->player->health();
    ASSERT_NE(hull, nullptr);
    hull->TakeDamage(hull->StartHealth * 0.25f + 0.4f, ProjectileType::Cannonball,
                     hull->transform()->position(), nullptr, nullptr);
    EXPECT_EQ(stats->DamageCost(),
              static_cast<int>(std::lround(hull->StartHealth - hull->CurrentHealth())));
    EXPECT_GT(stats->DamageCost(), 0);

    const std::vector<Enemy*> ships = mainroad::Afloat();
    auto record = std::make_shared<::EnemyShipData>();
    record->DestructionReward = 25;
    ships[0]->Data = record;
    EXPECT_EQ(stats->UnitsDestroyed, 0);
    ships[0]->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                   ships[0]->transform()->position(), nullptr, nullptr);
    engine.Step(2);
    EXPECT_EQ(stats->UnitsDestroyed, 25);
}

// The territory battle, accepted at its spot on the winter map (through the gate): its
// attackers sail from their spawn points for the territory's points (the global
// "ObjectivePositions") and take the territory; held too long, the battle is lost.
TEST_F(MapRoadTest, TheTerritorysAttackersSailForItAndTakeIt) {
    ASSERT_TRUE(LoadMap());
    Enter(engine::GameObject::Find("Gate")->GetComponent<MapLocationMissionMapSwitch>());
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Battle").empty(); }, 30))
        << road::Finger::Blocked("Battle");
    ASSERT_TRUE(finger.Tap("Battle"));
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return Controller::Instance() &&
                   engine::SceneManager::IsLoaded(content::MissionMapScenes::kWinterMap);
        },
        30 * 20));
    ASSERT_TRUE(StartQuestBattle(content::DefendTerritoryScene::kSceneName));
    auto* defence = engine::GameObject::Find(content::DefendTerritoryScene::kDefence)
                        ->GetComponent<DefendTerritoryObjective>();
    ASSERT_NE(defence, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return !defence->spawnedEnemyData.empty(); }, 30 * 15))
        << "the first attacker put to sea";
    engine::Transform* attacker = defence->spawnedEnemyData[0].EnemyTransform.Get();
    ASSERT_NE(attacker, nullptr);
    const auto toTerritory = [&] {
        return engine::Vector3::Distance(attacker->position(),
                                         content::DefendTerritoryScene::kTerritory);
    };
    const float start = toTerritory();
    int fails = 0;
    MissionEvents::OnExternalFailMission.Add(this, [&] { ++fails; });
    ASSERT_TRUE(engine.StepUntil([&] { return defence->territoryOccupied; }, 30 * 60))
        << "from " << start << " units the attacker came to " << toTerritory();
    EXPECT_LT(toTerritory(), start / 2.0f) << "from " << start << " units";
    EXPECT_EQ(fails, 0);
    engine.StepSeconds(defence->EnemyOccupyTimelimit + 1.0f);
    EXPECT_EQ(fails, 1) << "held for longer than the time limit: the battle is lost";
    MissionEvents::OnExternalFailMission.RemoveAll(this);
}

// The settlement's shore battery turns its turrets toward the player's ship sailing into its
// range: the gun east of the one facing the ship turns from its place (90 degrees) to the
// southern edge of its window.
TEST_F(MapRoadTest, TheSettlementsShoreBatteryTurnsItsTurretsOntoTheArrivingShip) {
    ASSERT_TRUE(LoadMap());
    ASSERT_TRUE(StartQuestBattle("Settlement"));
    engine.Step(2);
    auto* defence = engine::Object::FindObjectOfType<GroundEnemySettlement>();
    ASSERT_NE(defence, nullptr);
    ASSERT_FALSE(defence->groundFireables.empty());
    GroundRotatingFireable* battery = defence->groundFireables[0].Get();
    ASSERT_EQ(battery->RotatingGuns.size(), 4u);
    engine::Transform* east = battery->RotatingGuns[1]->transform();
    // All sails set: the ship sails ahead, toward the settlement.
    for (int i = 0; i < 3; ++i) {
        const int at = script.currentFrame() + 1 + 4 * i;
        script.At(at).KeyDown(engine::KeyCode::UpArrow);
        script.At(at + 2).KeyUp(engine::KeyCode::UpArrow);
    }
    ASSERT_TRUE(engine.StepUntil([&] { return east->localEulerAngles().y > 140.0f; }, 30 * 60))
        << "the east gun stays at " << east->localEulerAngles().y;
    engine.StepSeconds(2.0f);
    EXPECT_NEAR(east->localEulerAngles().y, battery->RotatingGuns[1]->RotationLimit.y, 0.5f)
        << "it turned south, toward the ship, as far as its window lets it";
}

TEST_F(MapRoadTest, TheQuestPopupEscapesWithoutABattleAndTheGateSailsToTheOtherMap) {
    ASSERT_TRUE(LoadMap());
    auto* spot = engine::GameObject::Find("MissionRescue")->GetComponent<MapLocationCustomScenes>();
    Enter(spot);
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Escape").empty(); }, 30))
        << road::Finger::Blocked("Escape");
    EXPECT_EQ(QuestPopupTitle(), "A MERCHANT IN NEED");
    ASSERT_TRUE(finger.Tap("Escape"));
    engine.Step(30);
    EXPECT_FALSE(road::Finger::Shown("Battle")) << "the popup closed";
    EXPECT_TRUE(engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap));
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::Battle::kEssentials));

    // The gate asks as well; accepting sails to the winter map, at the gate's spawn point.
    auto* gate = engine::GameObject::Find("Gate")->GetComponent<MapLocationMissionMapSwitch>();
    const Vector3 spawn = gate->ShipSpawnPoint->position();
    Enter(gate);
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Battle").empty(); }, 30))
        << road::Finger::Blocked("Battle");
    EXPECT_EQ(QuestPopupTitle(), "FAR WATERS");
    ASSERT_TRUE(finger.Tap("Battle"));
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return Controller::Instance() &&
                   engine::SceneManager::IsLoaded(content::MissionMapScenes::kWinterMap);
        },
        30 * 20));
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(player, nullptr);
    engine.Step(2);  // the ship takes its saved place when it starts
    EXPECT_LT((player->transform()->position() - spawn).Magnitude(), 1.0f);
}

TEST_F(MapRoadTest, TheMapPutsBackTheTreasuresAndFollowsTheStoryQuest) {
    Account* account = Account::Instance();
    // Treasure_5 has no spot on this map.
    account->ActiveTreasureMaps.SetProperty({::TreasureID::Treasure_5, ::TreasureID::Treasure_2});
    ASSERT_TRUE(LoadMap());
    const auto treasures = engine::Object::FindObjectsOfType<MapTreasure>();
    ASSERT_EQ(treasures.size(), 1u);
    EXPECT_EQ(treasures[0]->TreasureID, ::TreasureID::Treasure_2);
    const Vector3 spot = content::MissionMapScenes::kTreasureSpots[1].at;
    EXPECT_LT((treasures[0]->transform()->position() - spot).Magnitude(), 1.0f);

    // The story quest's place stands at the active story quest's spot, hidden for a
    // reach-level quest.
    engine::GameObject* place = nullptr;
    for (MapLocation* location : engine::Object::FindObjectsOfType<MapLocation>(true))
        if (location->LocationType == ::LocationType::StoryQuest) place = location->gameObject();
    ASSERT_NE(place, nullptr);
    const std::shared_ptr<Quest> before = QuestManager::StoryQuest;
    struct Case {
        ::QuestType type;
        ::StoryQuestID id;
        bool shown;
    };
    for (const Case& c : {Case{::QuestType::Kill, ::StoryQuestID::StoryQuest2, true},
                          Case{::QuestType::ReachLevel, ::StoryQuestID::StoryQuest2, false},
                          Case{::QuestType::Kill, ::StoryQuestID::StoryQuest1, true}}) {
        auto data = std::make_shared<StoryQuestData>();
        data->QuestType = c.type;
        data->StoryQuestID = c.id;
        QuestManager::StoryQuest = std::make_shared<Quest>(data);
        HubEvents::StoryQuestUpdated();
        EXPECT_EQ(place->activeSelf(), c.shown) << static_cast<int>(c.id);
        if (!c.shown) continue;
        const auto& spots = content::MissionMapScenes::kStorySpots;
        const Vector3 at = spots[static_cast<std::size_t>(c.id) % spots.size()];
        EXPECT_LT((place->transform()->position() - at).Magnitude(), 1.0f);
    }
    QuestManager::StoryQuest = before;
}

TEST_F(MapRoadTest, LosingFocusOnTheMapOpensTheSettingsAndPausesIt) {
    ASSERT_TRUE(LoadMap());
    engine.Step(2);
    EventManager::ApplicationLostFocus();
    engine.Step();
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr) << "the map has its menus";
    ASSERT_NE(menus->CurrentMenu(), nullptr);
    EXPECT_EQ(menus->CurrentMenu()->Id, "Global/Settings");
    EXPECT_TRUE(menus->CurrentMenu()->MenuRect->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MapRoadTest, TheSettlementHandsItsBuildingDataToItsEvent) {
    ASSERT_TRUE(LoadMap());
    std::shared_ptr<Quorvale::Hub::ShopData> entered;
    ::LocationID where = ::LocationID::None;
    int token = 0;
    MissionMapEvents::OnEnterSettlement.Add(
        &token, [&](::LocationID id, std::shared_ptr<Quorvale::Hub::ShopData> data) {
            where = id;
            entered = std::move(data);
        });
    Enter(engine::GameObject::Find("Havanna")->GetComponent<MapLocation>());
    MissionMapEvents::OnEnterSettlement.RemoveAll(&token);
    EXPECT_EQ(where, ::LocationID::Settlement_Havanna);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->BuildingType, ::BuildingType::Settlement);
    const auto settlement = entered->GetAddon<Quorvale::Hub::SettlementAddon>();
    ASSERT_NE(settlement, nullptr);
    EXPECT_EQ(settlement->Location, ::LocationID::Settlement_Havanna);
}

TEST_F(MapRoadTest, ThePortMovesTheCargoAshoreAndSailsHome) {
    Account* account = Account::Instance();
    const float rum = 3.0f;
    account->ShipInventory.SetProperty({Inventory::Stack(ItemType::Rum, rum)});
    account->HubInventory.SetProperty({});
    ASSERT_TRUE(LoadMap());
    engine::GameObject* port = engine::GameObject::FindWithTag(content::MissionMapScenes::kPortTag);
    ASSERT_NE(port, nullptr);
    Enter(port->GetComponent<MapLocation>());
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("PortYes").empty(); }, 30 * 2))
        << road::Finger::Blocked("PortYes");
    auto amount = [](const InventoryItemList& goods) {
        float sum = 0.0f;
        for (const auto& stack : goods)
            if (stack && stack->Type == ItemType::Rum) sum += stack->Amount;
        return sum;
    };
    ASSERT_TRUE(finger.Tap("PortTransferAll"));
    engine.Step();
    EXPECT_EQ(amount(account->HubInventory.HardSetProperty()), rum);
    EXPECT_EQ(amount(account->ShipInventory.HardSetProperty()), 0.0f);
    ASSERT_TRUE(finger.Tap("PortYes"));
    EXPECT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
}

// A rescue taken at one of the map's own spots asks for no spot of its own when the map loads
// again: the battles after it find no error line.
TEST_F(MapRoadTest, ARescueTakenAtTheMapsOwnSpotAsksForNoSpotOfItsOwnOnTheWayBack) {
    engine::LogCapture log;
    ASSERT_TRUE(LoadMap());
    for (const char* scene : {"MissionRandomRescue", "MissionRescue", "Settlement"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(StartQuestBattle(scene));
        ASSERT_TRUE(WinAndSailBack(std::string(scene) != "Settlement"));
    }
    EXPECT_EQ(mainroad::ErrorLines(log), "");
}

}  // namespace
}  // namespace map_road_test
