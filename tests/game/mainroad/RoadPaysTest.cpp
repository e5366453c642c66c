// The road as a new player travels it, with the real content: the hub's and the world map's
// stand-ins make the encounters, the encounter mission puts them to sea, and every battle ends
// on its end screen, settled with the profile and paid once, whichever battle came before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/api/IShop.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/end/Looting.h"
#include "game/missions/end/MissionFinishUI.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/screen/EnvironmentEffects.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Fireable.h"
#include "game/startup/GameStartup.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace road_pays_test {
namespace {

using engine::Vector3;
using mainroad::Afloat;
using mainroad::Shown;

class RoadPaysTest : public ::testing::Test {
protected:
    RoadPaysTest() { mainroad::PrepareRun(dataDir.path(), 4321); }
    ~RoadPaysTest() override { mainroad::TearDownRun(); }

    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }

    // Waits until the next battle's scenes are loaded and its encounter is afloat.
    bool BattleLoaded() { return mainroad::NextBattleAfloat(engine, GameManager::BattleNumber()); }

    // Starts a battle against `record` as the world map does.
    bool Fight(const std::shared_ptr<MissionMap::EnemyShipData>& record) {
        PlayerData::ResetHealth();
        PlayerData::CurrentEnemy = record;
        LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
        return BattleLoaded();
    }

    // Sinks the encounter and waits for the victory's end screen (or the loot window).
    bool SinkAll(bool toEndScreen = true) {
        for (Enemy* e : Afloat()) Hit(*e->health());
        if (!toEndScreen) return true;
        return finger.UntilPastTheLoot("MissionComplete", 30 * 15);
    }

    // Claims the offer and waits for the way home.
    bool Claim() {
        if (!engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 10)) return false;
        if (!finger.Tap("NormalClaim")) return false;
        return engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10);
    }

    // In the harbour: once the loading screen has cleared, presses "SET SAIL" and waits for the
    // world map.
    bool SetSail() {
        if (!engine.StepUntil([] { return road::Finger::Blocked("SetSail").empty(); }, 30 * 20))
            return false;
        if (!finger.Tap("SetSail")) return false;
        return engine.StepUntil(
            [] { return engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder); },
            30 * 20);
    }

    // On the world map: presses the map's button "StartBattle" once it takes the
    // finger.
    bool StartFromTheMap() {
        if (!engine.StepUntil([] { return road::Finger::Blocked("StartBattle").empty(); }, 30 * 5))
            return false;
        return finger.Tap("StartBattle");
    }

    // Sinks the player's ship and waits for the defeat's end screen.
    bool SinkPlayer() {
        engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
        Health* health = ship ? ship->GetComponent<Health>() : nullptr;
        if (!health) return false;
        // The player's hull takes at most a tenth of itself per hit.
        if (!engine.StepUntil(
                [&] {
                    Hit(*health);
                    return !health->IsAlive();
                },
                30 * 2))
            return false;
        return engine.StepUntil([] { return Shown("MissionFail"); }, 30 * 40);
    }

    static void Hit(Health& health) {
        health.TakeDamage(1.0e9f, ProjectileType::Cannonball, health.transform()->position(),
                          nullptr, nullptr);
    }

    void Press(const char* name) { finger.Press(name); }

    static int AskToRate() { return engine::PlayerPrefs::GetInt("AskToRate", 0); }

    // The encounter afloat is the record's force: its main ship and each escort at the level
    // and with the stats the record gives it, all of the record's faction.
    static void ExpectTheRecordsShipsAfloat(const MissionMap::EnemyShipData& record) {
        std::vector<MissionMap::ShipTypeLevel> expected = {*record.MainShipTypeLevel};
        if (record.Adds)
            for (const auto& add : *record.Adds) expected.push_back(*add);
        std::vector<Enemy*> ships = Afloat();
        ASSERT_EQ(ships.size(), expected.size()) << "the main ship and its escorts";
        std::vector<std::pair<int, float>> sailing;
        std::vector<std::pair<int, float>> recorded;
        for (Enemy* ship : ships) {
            EXPECT_EQ(ship->Faction, record.Faction);
            ASSERT_NE(ship->EntityStats(), nullptr);
            sailing.emplace_back(ship->Level(), ship->EntityStats()->PowerLevel());
        }
        for (const auto& entry : expected) {
            ASSERT_NE(entry.stats, nullptr);
            recorded.emplace_back(entry.level, entry.stats->PowerLevel());
        }
        std::sort(sailing.begin(), sailing.end());
        std::sort(recorded.begin(), recorded.end());
        for (std::size_t i = 0; i < sailing.size(); ++i) {
            EXPECT_EQ(sailing[i].first, recorded[i].first);
            EXPECT_NEAR(sailing[i].second, recorded[i].second, 1e-3f) << "the record's stats";
        }
    }

    engine::TempFolder dataDir{"roadpays"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

// Two battles in a row against one encounter record (the world map keeps the record; a retry
// against a legendary ship keeps it too): each is settled with the profile and paid on its own.
TEST_F(RoadPaysTest, EveryBattleAgainstTheSameRecordIsSettledAndPaid) {
    struct Case {
        const char* name;
        bool firstWon, secondWon;
    };
    const Case cases[] = {
        {"victory, victory", true, true},
        {"defeat, victory", false, true},
        {"defeat, defeat", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = content::Battle::RoadEncounter();
        ASSERT_TRUE(record->GoldReward);
        const int gold = static_cast<int>(record->GoldReward->Amount);
        ASSERT_GT(gold, 0);
        for (const bool won : {c.firstWon, c.secondWon}) {
            SCOPED_TRACE(won ? "victory" : "defeat");
            engine::LogCapture log(false);
            Account* account = Account::Instance();
            const int goldBefore = account->HardCurrency();
            const int rateBefore = AskToRate();
            ASSERT_TRUE(Fight(record));
            if (won) {
                ASSERT_TRUE(SinkAll());
                ASSERT_TRUE(Claim());
                EXPECT_EQ(account->HardCurrency(), goldBefore + gold) << "paid once, in full";
                EXPECT_EQ(AskToRate(), rateBefore + 1);
                EXPECT_TRUE(log.Contains("Battle won against level"));
                EXPECT_TRUE(log.Contains("Rewards paid: " + std::to_string(gold) + " gold"));
            } else {
                ASSERT_TRUE(SinkPlayer());
                EXPECT_TRUE(log.Contains("Battle lost against level")) << "the loss recorded";
                EXPECT_LT(account->WinDefeatStreak, 0);
                EXPECT_EQ(account->HardCurrency(), goldBefore);
            }
        }
    }
}

// An encounter that carries goods ends with the loot window, then the victory's end screen:
// what is taken goes into the cargo, what is left becomes a pile on the world map.
TEST_F(RoadPaysTest, ABattleWithCargoEndsWithTheLootWindowAndTheEndScreen) {
    for (const bool takeAll : {true, false}) {
        SCOPED_TRACE(takeAll ? "take all" : "take none");
        auto record = content::Battle::RoadEncounter();
        // A hold the empty cargo has room for (the loot window takes no more than fits).
        record->Cargo.clear();
        record->AddCargo(InventoryItem(ItemType::Rum, 10));
        Account* account = Account::Instance();
        account->ShipInventory.HardSetProperty().clear();
        const int piles = account->DeathInventoryPileCount();
        ASSERT_TRUE(Fight(record));
        ASSERT_TRUE(SinkAll(false));
        auto* looting = engine::Object::FindObjectOfType<Looting>();
        ASSERT_NE(looting, nullptr) << "the loot window is placed with the end menus";
        ASSERT_TRUE(engine.StepUntil([&] { return looting->Window->activeSelf(); }, 30 * 5))
            << "the loot window opens";
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        if (takeAll) {
            Press("TransferAll");
            Press("Done");
        } else {
            looting->CloseLoot();  // the window's close control
        }
        // A chest the battle drops is claimed into a slot; the claim shows the loot window
        // again, which is left as it is.
        ASSERT_TRUE(engine.StepUntil(
            [&] {
                if (Shown("ClaimChest")) finger.Tap("ClaimChest");
                if (looting->Window->activeSelf()) looting->CloseLoot();
                return Shown("MissionComplete");
            },
            30 * 15))
            << "menu " << Menu() << " window " << looting->Window->activeSelf() << " scale "
            << engine::Time::timeScale();
        float rum = 0.0f;
        for (const auto& stack : looting->GetObtainedLoot()) {
            if (stack && stack->Type == ItemType::Rum) rum += stack->Amount;
        }
        EXPECT_EQ(rum, takeAll ? 10.0f : 0.0f) << "the goods the end screen moves into the cargo";
        ASSERT_TRUE(Claim());
        EXPECT_EQ(account->DeathInventoryPileCount() - piles, takeAll ? 0 : 1)
            << "the goods left in the hold are dropped once";
        LoadInScenes::Instance()->LoadMissionMap();
        engine.Step(10);
    }
}

// From the harbour, with no encounter chosen: the world map's button "StartBattle"
// makes one as the world map will, and its victory pays gold and experience.
TEST_F(RoadPaysTest, TheRoadMakesItsOwnEncounterAndItsVictoryPays) {
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(SetSail());
    ASSERT_TRUE(StartFromTheMap());
    ASSERT_TRUE(BattleLoaded()) << "the stand-in starts a battle";
    const auto record = PlayerData::CurrentEnemy;
    ASSERT_TRUE(record);
    EXPECT_GT(record->Experience, 0);
    ASSERT_TRUE(record->GoldReward);
    EXPECT_GT(record->GoldReward->Amount, 0.0f);
    EXPECT_NE(record->Faction, Factions::None);
    ASSERT_TRUE(record->MainShipTypeLevel);
    EXPECT_FALSE(record->MainShipTypeLevel->shipType.empty()) << "a hull type of the catalogue";
    EXPECT_FALSE(record->Name.empty()) << "a ship name of its faction";
    ExpectTheRecordsShipsAfloat(*record);

    Account* account = Account::Instance();
    const int goldBefore = account->HardCurrency();
    const int levelBefore = account->Level();
    const int xpBefore = account->Experience();
    ASSERT_TRUE(SinkAll());
    ASSERT_TRUE(Claim());
    EXPECT_GT(account->HardCurrency(), goldBefore);
    EXPECT_TRUE(account->Level() > levelBefore || account->Experience() > xpBefore);

    // On the world map its button "StartBattle" starts the next battle against a fresh
    // encounter.
    Press("Map");
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder); }, 30 * 20));
    ASSERT_TRUE(StartFromTheMap());
    ASSERT_TRUE(BattleLoaded());
    EXPECT_NE(PlayerData::CurrentEnemy, record);
}

// A level-5 encounter record (a force of a main ship and its escort) loads as the world map
// starts it: its ships sail at their levels and stats, and its victory pays the record's gold
// and experience.
TEST_F(RoadPaysTest, ALevelFiveRecordSailsItsForceAndPaysItsGoldAndExperience) {
    Account* account = Account::Instance();
    account->SetLevel(5);
    std::shared_ptr<MissionMap::EnemyShipData> record;
    for (unsigned seed = 1; seed < 50 && !(record && record->Adds); ++seed) {
        engine::Random::InitState(seed);
        record = MissionMap::Encounters::ForLevel(5, false, false);
    }
    ASSERT_TRUE(record && record->Adds) << "a seed that gives an escort";
    EXPECT_EQ(record->TotalLevel, 5);
    ASSERT_TRUE(record->GoldReward);
    const int gold = static_cast<int>(record->GoldReward->Amount);
    EXPECT_GT(gold, 0);
    EXPECT_GT(record->Experience, 0);
    EXPECT_GT(record->TotalPowerLevel, 0);

    ASSERT_TRUE(Fight(record));
    ExpectTheRecordsShipsAfloat(*record);
    for (Enemy* ship : Afloat()) {
        if (ship->Level() == record->MainShipTypeLevel->level &&
            ship->EntityStats()->PowerLevel() == record->MainShipTypeLevel->stats->PowerLevel()) {
            EXPECT_EQ(ship->Name, record->Name) << "the main ship carries the record's name";
        }
    }

    const int goldBefore = account->HardCurrency();
    const int xpBefore = account->Experience();
    // The record's experience, raised or lowered by how fully the ship is crewed.
    const int xp = account->FinalXp(record->Experience, false, true);
    ASSERT_TRUE(SinkAll());
    ASSERT_TRUE(Claim());
    EXPECT_EQ(account->HardCurrency(), goldBefore + gold);
    ASSERT_EQ(account->Level(), 5);
    EXPECT_EQ(account->Experience(), xpBefore + xp);
}

// After a defeat the harbour repairs the ship (for gold, on the shipyard's ship page): the next
// battle does not start on the tenth of the hull the ship came home with.
TEST_F(RoadPaysTest, AfterADefeatTheHarbourRepairsTheShip) {
    ASSERT_TRUE(Fight(content::Battle::RoadEncounter()));
    ASSERT_TRUE(SinkPlayer());
    EXPECT_FLOAT_EQ(PlayerData::GetHealthSaveData()->Health(), 0.1f) << "home on a tenth";
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10));
    Press("Port");
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    engine.Step();
    Account::Instance()->SetHardCurrency(1000);
    // The first visit's explanation pages come first.
    if (engine.StepUntil([] { return road::Finger::Shown("TutorialPage") != nullptr; }, 30 * 3)) {
        ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("TutorialClose").empty(); },
                                     30 * 10));
        Press("TutorialClose");
    }
    for (const char* control : {"ShipyardButton", "ShipTab", "RepairShip", "ShipyardClose"}) {
        ASSERT_TRUE(
            engine.StepUntil([control] { return road::Finger::Blocked(control).empty(); }, 30 * 20))
            << control << ": " << road::Finger::Blocked(control);
        Press(control);
        engine.Step(3);
    }
    EXPECT_EQ(PlayerData::GetHealthSaveData()->Health(), 1.0f);
    ASSERT_TRUE(SetSail());
    ASSERT_TRUE(StartFromTheMap());
    ASSERT_TRUE(BattleLoaded());
    Health* hull = engine::GameObject::FindWithTag("Player")->GetComponent<Health>();
    EXPECT_EQ(hull->CurrentHealth(), hull->StartHealth);
}

// Nobody at the end screen (a headless run): after a while it takes the way home by itself,
// claiming a victory's rewards first.
TEST_F(RoadPaysTest, AnUnattendedEndScreenTakesTheWayHome) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "victory" : "defeat");
        const auto record = content::Battle::RoadEncounter();
        Account* account = Account::Instance();
        const int goldBefore = account->HardCurrency();
        ASSERT_TRUE(Fight(record));
        ASSERT_TRUE(won ? SinkAll() : SinkPlayer());
        const char* next = won ? content::Battle::kMapPlaceholder : content::HubScenes::kEssentials;
        ASSERT_TRUE(engine.StepUntil([next] { return engine::SceneManager::IsLoaded(next); },
                                     30 * static_cast<int>(content::Battle::kUnattendedWait + 10)));
        EXPECT_EQ(account->HardCurrency(),
                  goldBefore + (won ? static_cast<int>(record->GoldReward->Amount) : 0));
    }
}

// In a window a person can play: the end screen waits for them however long they take.
TEST_F(RoadPaysTest, InAWindowTheEndScreenWaitsForThePlayer) {
    struct Window {
        Window() { engine::Application::SetBatchMode(false); }
        ~Window() { engine::Application::SetBatchMode(true); }
    } window;
    const auto record = content::Battle::RoadEncounter();
    const int goldBefore = Account::Instance()->HardCurrency();
    ASSERT_TRUE(Fight(record));
    ASSERT_TRUE(SinkAll());
    engine.Step(30 * static_cast<int>(content::Battle::kUnattendedWait * 3));
    EXPECT_NE(MissionFinishUI::Showing(), nullptr);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder));
    EXPECT_EQ(Account::Instance()->HardCurrency(), goldBefore);
}

// Full ahead for a minute and a half: the ship meets the sea's edge, the edge marker shows,
// and the ship stays on the navigation mesh, so the encounter's agents keep sailing.
TEST_F(RoadPaysTest, FullAheadStopsAtTheSeasEdge) {
    ASSERT_TRUE(Fight(content::Battle::RoadEncounter()));
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    Health* hull = ship->GetComponent<Health>();
    std::vector<engine::GameObject*> markers;
    for (WorldEdge* edge : engine::Object::FindObjectsOfType<WorldEdge>())
        markers.push_back(edge->WorldEdgeObj.Get());
    ASSERT_EQ(markers.size(), 4u);
    engine::LogCapture log(false);
    // Full sail: each press of Up sets one more sail.
    for (int press = 0; press < 3; ++press) {
        script.At(press * 4).KeyDown(engine::KeyCode::UpArrow);
        script.At(press * 4 + 2).KeyUp(engine::KeyCode::UpArrow);
    }
    engine::Input::SetSource(&script);
    float farthest = 0.0f;
    bool markerShown = false;
    for (int frame = 0; frame < 30 * 90; ++frame) {
        hull->RecoverHealth(hull->StartHealth);  // the encounter must not end the run
        engine.Step();
        const Vector3 at = ship->transform()->position();
        farthest = std::max({farthest, std::abs(at.x), std::abs(at.z)});
        for (engine::GameObject* marker : markers)
            markerShown = markerShown || marker->activeSelf();
    }
    EXPECT_GT(farthest, content::Battle::kSeaHalfSize - content::Battle::kEdgeBand)
        << "the ship reached the edge";
    EXPECT_LT(farthest, content::Battle::kSeaHalfSize - content::Battle::kWallInset);
    EXPECT_TRUE(markerShown);
    EXPECT_FALSE(log.Contains("SetDestination can only be called"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.All();
}

// The encounter's salvos over two minutes of the player sailing rings around it at full sail:
// the behaviour tree orders every side to fire whenever its reload allows, and a side aims only
// while the player's ship is in one of its ship's cones (then every side of that ship aims at
// it); any other salvo goes straight out of its side. So a share of the salvos, not all, is
// aimed, and each aimed one at the player's ship.
TEST_F(RoadPaysTest, TheEncountersSalvosAimAtThePlayerOnlyWhileItIsInTheirCones) {
    ASSERT_TRUE(Fight(content::Battle::RoadEncounter()));
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    Health* hull = ship->GetComponent<Health>();
    for (int press = 0; press < 3; ++press) {
        script.At(press * 4).KeyDown(engine::KeyCode::UpArrow);
        script.At(press * 4 + 2).KeyUp(engine::KeyCode::UpArrow);
    }
    // Hard to port for three seconds out of every eight: wide rings through the encounter.
    for (int ring = 0; ring < 15; ++ring) {
        script.At(30 + ring * 240).KeyDown(engine::KeyCode::LeftArrow);
        script.At(30 + ring * 240 + 90).KeyUp(engine::KeyCode::LeftArrow);
    }
    engine::Input::SetSource(&script);
    std::map<Fireable*, float> last;
    int salvos = 0, aimed = 0, atOthers = 0;
    for (int frame = 0; frame < 30 * 120; ++frame) {
        hull->RecoverHealth(hull->StartHealth);  // the encounter must not end the run
        engine.Step();
        for (Enemy* e : Afloat()) {
            for (const auto& group : e->enemyFireables) {
                if (!group) continue;
                auto [it, fresh] = last.emplace(group.Get(), group->LastAttackTime());
                if (fresh || it->second == group->LastAttackTime()) continue;
                it->second = group->LastAttackTime();
                ++salvos;
                if (!group->curTarget) continue;
                ++aimed;
                if (group->curTarget.Get() != ship->transform()) ++atOthers;
            }
        }
    }
    const double share = salvos ? 100.0 * aimed / salvos : 0.0;
    RecordProperty("salvos", salvos);
    RecordProperty("aimed", aimed);
    std::printf("encounter salvos: %d, aimed at the player: %d (%.0f %%)\n", salvos, aimed, share);
    EXPECT_GT(salvos, 20);
    EXPECT_GT(aimed, 0) << "the player crossed the cones";
    EXPECT_LT(aimed, salvos) << "the tree's orders fire the other sides too";
    EXPECT_EQ(atOthers, 0);
}

// Shells of either side that fly on into the sea's edge leave its marker hidden: the marker
// shows where a ship meets the edge.
TEST_F(RoadPaysTest, ShellsInTheSeasEdgeLeaveItsMarkerHidden) {
    ASSERT_TRUE(Fight(content::Battle::RoadEncounter()));
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    Fireable* gun = nullptr;
    for (Fireable* f : ship->GetComponentsInChildren<Fireable>())
        if (!gun && f->shell) gun = f;
    ASSERT_NE(gun, nullptr);
    const std::vector<WorldEdge*> edges = engine::Object::FindObjectsOfType<WorldEdge>();
    ASSERT_EQ(edges.size(), 4u);
    for (const char* layer : {"PlayerFire", "EnemyFire"}) {
        SCOPED_TRACE(layer);
        for (WorldEdge* edge : edges) {
            engine::Transform* shot = EventManager::RequestSpawnProjectile(gun->shell.Get());
            ASSERT_NE(shot, nullptr);
            Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
                shot->gameObject(), engine::LayerMask::NameToLayer(layer), -1);
            shot->SetPosition(edge->transform()->position() + Vector3{0.0f, 1.0f, 0.0f});
        }
        engine.Step(3);
        for (WorldEdge* edge : edges) EXPECT_FALSE(edge->WorldEdgeObj->activeSelf());
    }
}

// No part of the game grants premium status (the shop sells no subscription), so the shop
// answers no premium: a victory offers every player the normal claim with the way to premium,
// never the premium claim.
TEST_F(RoadPaysTest, TheEndScreenServesEveryPlayerWithoutPremium) {
    ASSERT_TRUE(Fight(content::Battle::RoadEncounter()));
    EXPECT_FALSE(providers::Provider<IShop>::Get().IsPremium());
    ASSERT_TRUE(SinkAll());
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 10));
    EXPECT_TRUE(Shown("GetPremium"));
    EXPECT_TRUE(Shown("NormalDoubleReward"));
    EXPECT_FALSE(Shown("PremiumClaim"));
}

}  // namespace
}  // namespace road_pays_test
