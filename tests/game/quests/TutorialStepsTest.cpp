// The step-indexed tutorial's parts: the tutorial menus, the manager's step table, the event
// tracker's waits and the steering lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/hub/shipyard/ShipStatsUI.h"
#include "game/hub/shipyard/UpgradeItemUI.h"
#include "game/items/api/InventoryItem.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/quests/TutorialChapter.h"
#include "game/quests/tutorial/IReset.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/TutorialMenuManager.h"
#include "game/quests/tutorial/steptutorial/SteeringTutorial.h"
#include "game/quests/tutorial/steptutorial/TutorialEquipmentManager.h"
#include "game/quests/tutorial/steptutorial/TutorialEventTracker.h"
#include "game/quests/tutorial/steptutorial/TutorialMissionMapCamera.h"
#include "game/quests/tutorial/steptutorial/TutorialPlayer.h"
#include "game/quests/ui/QuestObjectiveUI.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "tests/game/quests/QuestsFixture.h"

namespace tutorial_steps_test {
namespace {

using Quorvale::Tutorial::TutorialEventTracker;

// Shared ground for the step tests. The members, the harness among them, are built before the
// constructor body runs and destroyed after the destructor body, so both bodies can use the
// engine. Tests arm a wait or drive a menu, raise static events by hand and then read the counters
// below.
class TutorialStepsTest : public ::testing::Test {
protected:
    // The saved preferences are wiped first, because the manager picks its opening step from them
    // and a value left by another test would change the result. The handler is registered under
    // `this`, which is the key the destructor needs to take it out again.
    TutorialStepsTest() {
        engine::PlayerPrefs::DeleteAll();
        TutorialManager::OnNextChapter.Add(static_cast<const void*>(this), [this] { ++signals; });
    }
    // Everything undone here is static and outlives the fixture. The handler captures `this` and
    // would write into a dead object if a later test raised the signal; a leftover time scale of 0
    // would stop game time in the next test.
    ~TutorialStepsTest() override {
        TutorialManager::OnNextChapter.Remove(static_cast<const void*>(this));
        engine::Time::SetTimeScale(1.0f);
        engine::Application::SetFocus(true);
        engine::PlayerPrefs::DeleteAll();
    }

    // A menu manager of type T on an inactive object, with menus A, B and C whose panels are
    // children; opens are counted per menu.
    template <class T>
    T* MakeMenus(const std::string& startup = "") {
        // The object stays inactive until the startup id, the menus and their panels are all in
        // place, so whatever the manager does on activation sees the complete setup.
        engine::GameObject* root = engine::GameObject::Create("Menus");
        root->SetActive(false);
        T* manager = root->AddComponent<T>();
        manager->StartupMenu = startup;
        manager->OutOfFocusMenu = "C";
        // Each menu gets a different scale, so the current time scale tells which menu was applied
        // last: 0.5 for A, 1 for B, 0 for C, the out-of-focus menu.
        const float scales[] = {0.5f, 1.0f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            const std::string id(1, static_cast<char>('A' + i));
            // The reference is used only within this pass, before the next emplace_back can move
            // the entries.
            TutorialInfo& menu = manager->Menus.emplace_back();
            menu.Id = id;
            menu.TimeScale = scales[i];
            menu.Holder = engine::GameObject::Create("Panel" + id, root->transform());
        }
        // Listeners are added once all the menus exist and capture the index, not the entry.
        // `opens` has exactly three slots, so a fourth menu here would need a larger array.
        for (std::size_t i = 0; i < manager->Menus.size(); ++i)
            manager->Menus[i].MenuOpen.AddListener([this, i] { ++opens[i]; });
        // A change to no menu is recorded as "-", so it would still show up in the order of
        // changes.
        manager->OnMenuChanged = [this](TutorialInfo* m) { changes.push_back(m ? m->Id : "-"); };
        root->SetActive(true);
        // One frame passes before the manager is handed out, so tests look at it after its startup
        // has run.
        engine.Step(1);
        return manager;
    }

    // A frame is 1/30 s, so 30 steps make one second of game time at scale 1. The step counts in
    // the timed tests rest on this.
    engine::EngineTestHarness engine{1.0f / 30.0f};
    // Chapter signals seen so far. Tests that run a table set it back to 0 for each row.
    int signals = 0;
    // Opens per menu, under the same index as the manager's menu list.
    int opens[3] = {0, 0, 0};
    // Ids of the menus reported by OnMenuChanged, in order.
    std::vector<std::string> changes;
};

TEST_F(TutorialStepsTest, MenusOpenOnceCloseMakesCurrentAndTheFocusRuleRunsBothWays) {
    TutorialMenuManager* menus = MakeMenus<TutorialMenuManager>();
    EXPECT_FALSE(menus->Menus[0].Holder->activeSelf());  // panels start hidden

    // OpenMenu returns the entry in the manager's own list, which is why addresses are compared
    // here and not ids.
    ASSERT_EQ(menus->OpenMenu("A", false, true), &menus->Menus[0]);
    EXPECT_TRUE(menus->Menus[0].Holder->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // Opening the current menu again changes nothing, not even the time scale.
    engine::Time::SetTimeScale(0.8f);
    // The scale was moved to 0.8 by hand, so a second open that applied A's 0.5 again would be
    // caught below.
    menus->OpenMenu("A", false, true);
    EXPECT_EQ(opens[0], 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
    // One entry after two calls: the repeated open reports no menu change either.
    EXPECT_EQ(changes, (std::vector<std::string>{"A"}));

    // A close makes its menu current: opening it right after does nothing.
    menus->CloseMenu("A");
    EXPECT_FALSE(menus->Menus[0].Holder->activeSelf());
    // The closed menu still counts as current, and that is what turns the following OpenMenu("A")
    // into a no-op. Code that wants to show a menu again after closing it has to reckon with this.
    EXPECT_EQ(menus->CurrentMenu(), &menus->Menus[0]);
    EXPECT_EQ(menus->Menus[0].MenuState, Quorvale::UI::MenuState::Close);
    // Closing takes the scale to normal speed, neither A's 0.5 nor the 0.8 set by hand before.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    menus->OpenMenu("A", false, true);
    EXPECT_EQ(opens[0], 1);
    // A failed lookup returns null, for an unknown id as for an index. With three menus the valid
    // indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(menus->OpenMenu("missing", false, true), nullptr);
    EXPECT_EQ(menus->OpenMenu(3, false, true), nullptr);

    // The focus rule: loss and regain alike open the out-of-focus menu and apply its scale.
    for (bool focused : {false, true}) {
        SCOPED_TRACE(focused);
        // Back to 1 before each change of focus. On the second pass C is already current, so a
        // scale of 0 can only come from the rule being applied again on regain.
        engine::Time::SetTimeScale(1.0f);
        engine::Application::SetFocus(focused);
        EXPECT_EQ(menus->CurrentMenu(), &menus->Menus[2]);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    }
    // Loss opened C; the regain found it current, so its open event fired once although its scale
    // was applied twice.
    EXPECT_EQ(opens[2], 1);
}

// With a startup menu set, a focus change leaves the current menu alone while that menu is
// showing; IgnoreStartupMenu lifts this.
TEST_F(TutorialStepsTest, TheStartupMenuHoldsTheFocusRuleUnlessIgnored) {
    TutorialMenuManager* menus = MakeMenus<TutorialMenuManager>("B");
    EXPECT_EQ(menus->CurrentMenu(), &menus->Menus[1]);
    engine::Application::SetFocus(false);
    EXPECT_EQ(menus->CurrentMenu(), &menus->Menus[1]);
    // Set while B is still current, so the flag is the only difference between the focus change
    // that did nothing and the next one, which opens C.
    menus->IgnoreStartupMenu = true;
    engine::Application::SetFocus(true);
    EXPECT_EQ(menus->CurrentMenu(), &menus->Menus[2]);
}

TEST_F(TutorialStepsTest, TheManagerOpensTheSavedStepAndEachCompletionStoresTheNext) {
    // One completion step: the method called by name, the index it must leave in the preferences
    // and the scene state it must end in.
    struct Case {
        const char* operation;
        int stored;
        SceneState loaded;  // Hub: nothing is loaded
    };
    // The rows run in the order a player meets them, and the stored index climbs from 1 to 7.
    // Seven is the finished state and not a step of its own.
    const Case cases[] = {
        {"CompleteMapScreen", 1, SceneState::BattleMap},
        {"CompleteGameplay", 2, SceneState::MissionMap},
        {"CompleteAndLoadHub", 3, SceneState::Hub},
        {"CompleteHub", 4, SceneState::MissionMap},
        {"CompleteEngage", 5, SceneState::BattleMap},
        {"CompleteSpecialAmmoAndLoadHub", 6, SceneState::Hub},
        {"CompleteTutorial", 7, SceneState::Hub},
    };
    // Saved before the manager is made, since it reads the index as it starts. Index 2 must open
    // the third menu.
    engine::PlayerPrefs::SetInt(TutorialManager::kIndexKey, 2);
    TutorialManager* manager = MakeMenus<TutorialManager>();
    EXPECT_EQ(manager->curIndex, 2);
    EXPECT_EQ(manager->CurrentMenu(), &manager->Menus[2]);
    EXPECT_TRUE(Quorvale::Analytics::AnalyticsManager::IsTutorial);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Each row starts from Hub, so a scene state left by the row before cannot pass for one
        // this row was meant to load.
        LoadInScenes::SetSceneStateForTests(SceneState::Hub);
        // The operation is found by its name, so renaming the method without changing the table
        // makes the call return false and ends the test here.
        ASSERT_TRUE(engine::Messages::Call(*manager, c.operation));
        // The fallback of -1 is not a value in the table, so a missing key fails instead of
        // looking like a stored step.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::kIndexKey, -1), c.stored);
        EXPECT_EQ(LoadInScenes::SceneState(), c.loaded);
    }
    // The flag was up when the manager started and is down after the last row, CompleteTutorial.
    EXPECT_FALSE(Quorvale::Analytics::AnalyticsManager::IsTutorial);
}

TEST_F(TutorialStepsTest, ASavedIndexBeyondTheMenusOpensNoStep) {
    // Seven is what CompleteTutorial stores. Only indices 0 to 2 have a menu here, so a finished
    // player must get no step, and no access past the end of the list.
    engine::PlayerPrefs::SetInt(TutorialManager::kIndexKey, 7);
    TutorialManager* manager = MakeMenus<TutorialManager>();
    EXPECT_EQ(manager->CurrentMenu(), nullptr);
}

TEST_F(TutorialStepsTest, TrackerWaitsCompleteOnlyOnWhatTheyAwait) {
    // Each row arms one wait, raises something close to the awaited event and then the event
    // itself. A new wait can be covered by adding a row.
    struct Case {
        const char* name;
        std::function<void(TutorialEventTracker&)> arm;
        std::function<void()> almost;  // must not complete
        std::function<void()> event;   // completes
    };
    // Shared by several rows, whose lambdas hold the bare pointer, so it may be destroyed only
    // after the loop.
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    // The near misses sit just short of the mark: a throttle of 0.99 against 1, and 29 units of
    // touch where the event adds the last one to reach 30. Steering of -12 followed by +9
    // completes, so turns to opposite sides add up instead of cancelling out.
    const Case cases[] = {
        {"throttle exactly 1", [](TutorialEventTracker& t) { t.TrackThrottleInput(); },
         [] { EventManager::UpdateThrottleInputChanged(0.99f); },
         [] { EventManager::UpdateThrottleInputChanged(1.0f); }},
        {"steering -12 then +9", [](TutorialEventTracker& t) { t.TrackSteeringInput(); },
         [] { EventManager::UpdateSteeringInputChanged(-12.0f); },
         [] { EventManager::UpdateSteeringInputChanged(9.0f); }},
        {"touch 30", [](TutorialEventTracker& t) { t.TrackTouchInput(); },
         [] { EventManager::UpdateXAcceleration(29.0f); },
         [] { EventManager::UpdateXAcceleration(1.0f); }},
        {"a target", [](TutorialEventTracker& t) { t.TrackTargetChanged(); },
         [] { EventManager::TargetChanged(nullptr); },
         [enemy] { EventManager::TargetChanged(enemy->transform()); }},
        {"fire", [](TutorialEventTracker& t) { t.TrackFireEvent(); }, [] {},
         [] { EventManager::FireInput(); }},
        {"a ship in a firing cone", [](TutorialEventTracker& t) { t.TrackEnemyEnteredCone(); },
         [enemy] {
             // Neither an empty cone nor a newly chosen target counts as a ship entering the cone,
             // even when the target is the very ship that enters it next.
             EventManager::NoShipInFiringRange();
             EventManager::TargetChanged(enemy->transform());
         },
         [enemy] { EventManager::ShipInFiringRange(enemy->transform(), 400.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = engine::GameObject::Create("Tracker");
        auto* tracker = go->AddComponent<TutorialEventTracker>();
        // The counter belongs to the fixture and would otherwise carry the signals of earlier rows
        // into this one.
        signals = 0;
        c.arm(*tracker);
        c.almost();
        EXPECT_EQ(signals, 0);
        c.event();
        EXPECT_EQ(signals, 1);
        // Completion lowers the tracking flag, which leaves the tracker ready to be armed again.
        EXPECT_FALSE(tracker->BeganTracking());
        c.event();  // the hook is gone
        EXPECT_EQ(signals, 1);
        // The tracker goes before the next row, because rows share events: TargetChanged, for one,
        // completes one wait and is the near miss of another.
        engine::Object::DestroyImmediate(go);
    }
    engine::Object::DestroyImmediate(enemy);
}

// The map's, the battle's and the harbour's waits: each completes once on what it awaits and
// ignores what comes close.
TEST_F(TutorialStepsTest, MapBattleAndHarbourWaitsCompleteOnlyOnWhatTheyAwait) {
    // The same scheme as the table above, with one more column for what happens to the tracking
    // flag.
    struct Case {
        const char* name;
        std::function<void(TutorialEventTracker&)> arm;
        std::function<void()> almost;  // must not complete
        std::function<void()> event;   // completes
        bool keepsFlag;                // the wave waits leave the shared flag alone
    };
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    // StartHealth is set before ResetHealth, so the reset fills the enemy up from the new value of
    // 100.
    auto* health = enemy->AddComponent<EnemyHealth>();
    health->StartHealth = 100.0f;
    health->ResetHealth();
    // Damage goes through the real health component, so the sail and death waits are completed by
    // what the hit does and not by an event raised by hand. The projectile type decides which of
    // the two is tested: chain for the sails, cannonball for the ship.
    const auto hit = [health](float amount, ProjectileType type) {
        health->TakeDamage(amount, type, {}, nullptr, nullptr);
    };
    using T = TutorialEventTracker;
    // Near misses are neighbours of the awaited event: a timer at 0.05 against 0.1, the hub
    // instead of a settlement, the warehouse instead of the shipyard, a headquarters opened
    // instead of closed. A hit of 10 only damages the enemy. Where the near miss is empty, the row
    // still checks that arming alone gives no signal.
    const Case cases[] = {
        {"combat timer from 0.1", [](T& t) { t.TrackCombat(); },
         [] { MissionMapEvents::UpdateCombatTimer(0.05f, IconType::Combat); },
         [] { MissionMapEvents::UpdateCombatTimer(0.1f, IconType::Combat); }, false},
        {"chain shot loaded", [](T& t) { t.TrackChainShotEquip(); }, [] {},
         [] { EventManager::AmmoTypeChanged(ProjectileType::Chain); }, false},
        {"loot shown", [](T& t) { t.TrackBoardingEvent(); }, [] { EventManager::FireInput(); },
         [] { EventManager::ShowLoot(); }, false},
        {"sails at exactly 0", [](T& t) { t.TrackCrippledSails(); },
         [hit] { hit(10.0f, ProjectileType::Chain); },
         [hit] { hit(1000.0f, ProjectileType::Chain); }, false},
        {"the enemy dies", [](T& t) { t.TrackCrippledEnemy(); },
         [hit] { hit(10.0f, ProjectileType::Cannonball); },
         [hit] { hit(1.0e6f, ProjectileType::Cannonball); }, false},
        {"combat starts", [](T& t) { t.TrackCombatStart(); }, [] {},
         [] { MissionMapEvents::StartCombat(nullptr); }, false},
        {"the tutorial ship reached", [](T& t) { t.TrackFakeTutorialCombat(); }, [] {},
         [] { MissionMapEvents::CombatTutorialShip(); }, false},
        {"a settlement entered", [](T& t) { t.TrackSettlementOpen(); },
         [] { MissionMapEvents::EnterHub(); },
         [] { MissionMapEvents::EnterSettlement(LocationID::Settlement_ClarenceTown, nullptr); },
         false},
        {"the hub entered", [](T& t) { t.TrackOpenHub(); }, [] {},
         [] { MissionMapEvents::EnterHub(); }, false},
        {"the shipyard opened", [](T& t) { t.TrackShipyardOpen(); },
         [] { HubEvents::MenuOpened("Warehouse"); }, [] { HubEvents::MenuOpened("Shipyard"); },
         false},
        {"the headquarters closed", [](T& t) { t.TrackHQClose(); },
         [] { HubEvents::MenuOpened("Headquarters"); },
         [] { HubEvents::MenuClosed("Headquarters"); }, false},
        {"goods moved", [](T& t) { t.TrackTransfer(); }, [] {},
         [] { HubEvents::ItemChanged(InventoryType::ShipInventory, ItemType::Lumber); }, false},
        {"the quest list changed", [](T& t) { t.TrackClaimQuest(); }, [] {},
         [] { HubEvents::QuestListUpdated(); }, false},
        {"a wave destroyed", [](T& t) { t.TrackWave(); }, [] {}, [] { EventManager::WaveKilled(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows may have brought the sails to 0 or killed the enemy; the hit rows need full
        // health for their hit of 10 to fall short.
        health->ResetHealth();
        engine::GameObject* go = engine::GameObject::Create("Tracker");
        auto* tracker = go->AddComponent<TutorialEventTracker>();
        signals = 0;
        c.arm(*tracker);
        // Noted right after arming, so the wave wait can be checked to leave the flag as it stood
        // then, whichever way that was.
        const bool armed = tracker->BeganTracking();
        c.almost();
        EXPECT_EQ(signals, 0);
        c.event();
        EXPECT_EQ(signals, 1);
        // For rows with keepsFlag false this expects the flag to be down; for the wave row it
        // expects the same value as after arming.
        EXPECT_EQ(tracker->BeganTracking(), c.keepsFlag && armed);
        // The enemy is filled up again before the repeated event. Otherwise a second hit on a dead
        // enemy might do nothing, and a hook left behind would go unnoticed.
        health->ResetHealth();
        c.event();  // the hook is gone
        EXPECT_EQ(signals, 1);
        engine::Object::DestroyImmediate(go);
    }
    engine::Object::DestroyImmediate(enemy);
}

// A wait of game time stands still while the game is paused.
TEST_F(TutorialStepsTest, TheTimedWaitCountsGameTimeOnly) {
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    // The wait is one second of game time, which is 30 steps at scale 1.
    tracker->NextChapterAfterWait(1.0f);
    engine::Time::SetTimeScale(0.0f);
    // Sixty steps are two seconds of real time, twice the wait, but at scale 0 none of it counts.
    engine.Step(60);
    EXPECT_EQ(signals, 0);
    engine::Time::SetTimeScale(1.0f);
    // 20 steps make about 0.67 s, still short of the second. A wait that had counted the paused
    // steps would have signalled by now.
    engine.Step(20);
    EXPECT_EQ(signals, 0);
    // 15 more bring the total to 35 steps, about 1.17 s, which is past the mark with a few frames
    // to spare.
    engine.Step(15);
    EXPECT_EQ(signals, 1);
}

// The map camera's choice among objects: the closest to a place, of equals the first.
TEST(TutorialMissionMapCameraTest, FindsTheObjectClosestToAPlaceOrALocation) {
    engine::EngineTestHarness engine{1.0f / 30.0f};
    std::vector<engine::GameObject*> ships;
    // The ships at -4 and 4 are equally far from the origin, and the one at -4 comes first in the
    // list; the tie row below depends on this order.
    for (float x : {10.0f, -4.0f, 4.0f}) {
        engine::GameObject* go = engine::GameObject::Create("Ship");
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        ships.push_back(go);
    }
    const std::vector<engine::GameObject*> none;
    struct Case {
        engine::Vector3 at;
        engine::GameObject* expected;
    };
    // From x = 9 the distances are 1, 13 and 5, so the first ship wins. From the origin they are
    // 10, 4 and 4. From (3, 0, 1) the ship at 4 is about 1.41 away and the other two about 7.07.
    const Case cases[] = {
        {{9.0f, 0.0f, 0.0f}, ships[0]},
        {{0.0f, 0.0f, 0.0f}, ships[1]},  // equal distances: the first listed
        {{3.0f, 0.0f, 1.0f}, ships[2]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutorialMissionMapCamera::FindObjCloseToPosition(ships, c.at), c.expected);
    // With nothing to choose from the answer is null, so callers have to check it.
    EXPECT_EQ(TutorialMissionMapCamera::FindObjCloseToPosition(none, {}), nullptr);
    // No location with the id: the first object, none of an empty list.
    EXPECT_EQ(TutorialMissionMapCamera::FindObjCloseToLocationID(ships, {}, LocationID::Hub),
              ships[0]);
    // The fallback to the first object must not reach into an empty list.
    EXPECT_EQ(TutorialMissionMapCamera::FindObjCloseToLocationID(none, {}, LocationID::Hub),
              nullptr);
}

TEST_F(TutorialStepsTest, ASecondToggleWaitDisarmsTheFirstAndTheNextArmsAgain) {
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    // This raises the tracking flag. A toggle wait armed while the flag is up lowers it again, so
    // a lesson has to complete one wait before it arms the next.
    tracker->TrackTargetChanged();
    tracker->TrackFireEvent();  // disarms the target wait, arms nothing
    EXPECT_FALSE(tracker->BeganTracking());
    EventManager::TargetChanged(enemy->transform());
    // Both events come while the flag is down, so neither the first wait nor the second may
    // signal.
    EventManager::FireInput();
    EXPECT_EQ(signals, 0);
    // The next toggle wait arms; the old target hook comes back to life with the flag.
    tracker->TrackTouchInput();
    EXPECT_TRUE(tracker->BeganTracking());
    // The target hook was not removed when its wait was disarmed; it was only silenced by the
    // flag. Raising the flag for touch input therefore lets a target change complete the tracker.
    EventManager::TargetChanged(enemy->transform());
    EXPECT_EQ(signals, 1);
    engine::Object::DestroyImmediate(enemy);
}

// A ship already in the player's firing cone completes the cone wait as it is armed; without
// one it waits for the next to sail in.
TEST_F(TutorialStepsTest, TheConeWaitCompletesAtOnceWhileATargetIsHeld) {
    // The physics module is registered before the ship gets its Rigidbody.
    engine::RegisterPhysicsModule();
    engine::GameObject* ship = engine::GameObject::Create("PlayerShip");
    ship->SetTag("Player");
    // A kinematic body is not moved by gravity or forces, so the ship stays put while the frames
    // run.
    ship->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    ship->AddComponent<Health>()->StartHealth = 100.0f;
    auto* player = ship->AddComponent<Player>();
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    // One frame lets the new components start before the tracker asks about the player's target.
    engine.Step();
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    tracker->TrackEnemyEnteredCone();
    EXPECT_EQ(signals, 0) << "no target held";
    EXPECT_TRUE(tracker->BeganTracking());
    // Completing the first wait also lowers the flag. Without that, the second arming below would
    // toggle the wait off instead of on.
    EventManager::ShipInFiringRange(enemy->transform(), 100.0f);
    EXPECT_EQ(signals, 1);

    // The ship is handed straight to the player's own cone handler, so no colliders or positions
    // have to be set up. The check that follows makes sure the player really holds a target before
    // the wait is armed again.
    player->OnEnemyEnteredCone(enemy->transform());
    ASSERT_TRUE(player->HasTarget());
    // The signal is raised inside this call, so callers must be ready for the chapter to move on
    // before it returns.
    tracker->TrackEnemyEnteredCone();
    EXPECT_EQ(signals, 2) << "within the arming";
    EXPECT_FALSE(tracker->BeganTracking());
    EventManager::ShipInFiringRange(enemy->transform(), 100.0f);
    EXPECT_EQ(signals, 2) << "the hook went with the completion";
    engine::Object::DestroyImmediate(enemy);
    engine::Object::DestroyImmediate(ship);
}

TEST_F(TutorialStepsTest, SteeringSumsAreNeverReset) {
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    tracker->TrackSteeringInput();
    // A single turn of 25 is enough to complete the wait, and the amount stays in the tracker
    // afterwards.
    EventManager::UpdateSteeringInputChanged(25.0f);
    EXPECT_EQ(signals, 1);
    // The same tracker is armed again on purpose: the total belongs to the component and not to
    // the wait. The next input makes it 25.1, so even a tiny turn completes the second wait.
    tracker->TrackSteeringInput();
    EventManager::UpdateSteeringInputChanged(0.1f);  // the sum is past its mark already
    EXPECT_EQ(signals, 2);
}

TEST_F(TutorialStepsTest, ASkippedPartIsNeverReportedComplete) {
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    Quorvale::Analytics::AnalyticsManager::IsTutorial = true;
    tracker->TutorialSkipPart2();
    EXPECT_FALSE(Quorvale::Analytics::AnalyticsManager::IsTutorial);
    // Raised again by hand, so a completion that still did its work would be seen by the flag
    // going down.
    Quorvale::Analytics::AnalyticsManager::IsTutorial = true;
    tracker->TutorialCompletePart2();  // skipped: nothing is sent, nothing changes
    EXPECT_TRUE(Quorvale::Analytics::AnalyticsManager::IsTutorial);
    // The flag is static and the fixture does not reset it, so the test puts it back itself.
    Quorvale::Analytics::AnalyticsManager::IsTutorial = false;
}

TEST_F(TutorialStepsTest, PageSequenceIgnoresSkipToZeroAndStopsPastTheEnd) {
    engine::GameObject* root = engine::GameObject::Create("Sequence");
    // The pages are added while the object is inactive, so the sequence finds all three when it
    // starts and shows only the first.
    root->SetActive(false);
    auto* sequence = root->AddComponent<UIPageSequence>();
    for (int i = 0; i < 3; ++i)
        sequence->Pages.emplace_back(
            engine::GameObject::Create("Page" + std::to_string(i), root->transform()));
    root->SetActive(true);
    // Writes one digit per page, 1 for a visible one, so "001" means that only the last of three
    // pages shows.
    auto shown = [&] {
        std::string out;
        for (const auto& p : sequence->Pages) out += p->activeSelf() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(shown(), "100");
    sequence->SkipTo(2);
    EXPECT_EQ(shown(), "001");
    // Skipping to 0 does not lead back to the first page; the third stays up.
    sequence->SkipTo(0);
    EXPECT_EQ(shown(), "001");
    // From index 2 the first call moves to 3 and hides the last page. The second finds the
    // sequence already past its end and must leave the index at 3, the number of pages.
    sequence->Next();
    sequence->Next();
    EXPECT_EQ(shown(), "000");
    EXPECT_EQ(sequence->currentIndex, 3);
}

TEST_F(TutorialStepsTest, SteeringLessonNeedsSailingThenThreeSecondsOfCameraThenTheObjective) {
    engine::GameObject* root = engine::GameObject::Create("Lesson");
    root->SetActive(false);
    auto* lesson = root->AddComponent<SteeringTutorial>();
    for (int i = 0; i < 2; ++i)
        lesson->Pages.emplace_back(
            engine::GameObject::Create("Page" + std::to_string(i), root->transform()));
    // The target starts out visible, so finding it hidden after the first frame shows that the
    // lesson hid it.
    engine::GameObject* target = engine::GameObject::Create("Target", root->transform());
    lesson->Target = target;
    root->SetActive(true);
    engine.Step(1);
    EXPECT_FALSE(target->activeSelf());
    // No ship has sailed: camera input is not listened to.
    EventManager::UpdateXAcceleration(1.0f);
    // 120 steps are four seconds, longer than the three the camera part asks for. The time does
    // not count, because the sailing part is still open.
    engine.Step(30 * 4);
    EXPECT_FALSE(lesson->InRadarPart());
    // 300 units sailed (the distance the ship's speed adds up to).
    lesson->DistanceChecker = SteeringTutorial::kDistance;
    // A value other than 0 starts the camera timer and it runs on by itself; there is no need to
    // send input every frame.
    lesson->OnCameraTurn(1.0f);
    engine.Step(30 * 2);
    lesson->OnCameraTurn(0.0f);  // stops the timer without resetting it
    // Two seconds without turning add nothing. Had the timer gone on, it would stand at four
    // seconds and the radar part would have begun.
    engine.Step(30 * 2);
    EXPECT_FALSE(lesson->InRadarPart());
    lesson->OnCameraTurn(1.0f);
    // The two seconds from before plus two more make four, which passes the mark of three. A timer
    // that started afresh would stand at only two.
    engine.Step(30 * 2);
    EXPECT_TRUE(lesson->InRadarPart());
    EXPECT_TRUE(target->activeSelf());
    // Reaching the radar part shows the target but turns no page; the page waits for the mission's
    // completion below.
    EXPECT_EQ(lesson->currentIndex, 0);
    MissionEvents::MissionComplete();
    EXPECT_EQ(lesson->currentIndex, 1);
    EXPECT_TRUE(lesson->Pages[1]->activeSelf());
}

}  // namespace

namespace {

TEST(TutorialPlayerTest, CustomSlotsOverrideOnlyTheirOwnUpgrade) {
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::GameObject* go = engine::GameObject::Create("TutorialShip");
    // Both ships stay inactive: only their upgrade calculation is of interest, not sailing or
    // starting up.
    go->SetActive(false);
    auto* tutorial = go->AddComponent<TutorialPlayer>();
    // The single override, Speed at 2.5. The other types have no entry, so they must fall through
    // to the normal calculation.
    tutorial->CustomUpgradeSlot.push_back({UpgradeSlotType::Speed, 2.5f});
    auto* plain = engine::GameObject::Create("Ship");
    plain->SetActive(false);
    // A plain Player serves as the yardstick, so the test needs no fixed numbers and holds when
    // the normal upgrade values change.
    auto* normal = plain->AddComponent<Player>();
    EXPECT_FLOAT_EQ(tutorial->CalcUpgrade(UpgradeSlotType::Speed), 2.5f);
    for (UpgradeSlotType other : {UpgradeSlotType::Hull, UpgradeSlotType::Damage,
                                  UpgradeSlotType::Crew, UpgradeSlotType::Reload}) {
        SCOPED_TRACE(static_cast<int>(other));
        EXPECT_FLOAT_EQ(tutorial->CalcUpgrade(other), normal->CalcUpgrade(other));
    }
}

}  // namespace

namespace {

using Quorvale::Equipment::TutorialEquipmentManager;
using State = TutorialEquipmentManager::TutorialState;
using Note = TutorialEquipmentManager::Notification;

// The equipment lesson: in each state, which notifications move its chapter on.
TEST(TutorialEquipmentTest, EachStateMovesTheChapterOnlyOnItsTask) {
    engine::EngineTestHarness engine{1.0f / 30.0f};
    // A state, the notifications sent while in it and how far the chapter must have moved
    // afterwards.
    struct Case {
        State state;
        std::vector<Note> notes;
        int pages;  // chapter moves
    };
    // Most states wait for one notification. SelectItemAndSlot needs both selections and moves
    // once, on the second. Deselecting takes the item's mark back, so selected, deselected and
    // then a slot leaves one mark of two and no move. In PressCombine it is the opening of the
    // combine screen that counts, not a finished combine.
    const Case cases[] = {
        {State::None, {Note::InventorySelected, Note::Equipped}, 0},
        {State::SelectItem, {Note::EquipmentSelected}, 0},
        {State::SelectItem, {Note::InventorySelected}, 1},
        {State::SelectSlot, {Note::EquipmentSelected}, 1},
        {State::PressEquip, {Note::Equipped}, 1},
        {State::PressSwitch, {Note::Equipped}, 1},
        {State::SelectItemAndSlot, {Note::EquipmentSelected}, 0},
        {State::SelectItemAndSlot, {Note::EquipmentSelected, Note::InventorySelected}, 1},
        {State::SelectItemAndSlot,
         {Note::InventorySelected, Note::InventoryDeselected, Note::EquipmentSelected},
         0},
        {State::PressCombine, {Note::Combined}, 0},
        {State::PressCombine, {Note::CombineOpened}, 1},
        {State::ProceedWithCombine, {Note::Combined}, 1},
    };
    engine::GameObject* go = engine::GameObject::Create("Lesson");
    go->SetActive(false);
    auto* lesson = go->AddComponent<TutorialEquipmentManager>();
    int moves = 0;
    // This drops every subscriber of the static signal, so no handler from elsewhere runs while
    // the chapter is moved on.
    TutorialManager::OnNextChapter.Clear();
    engine::GameObject* chapterObject = engine::GameObject::Create("Chapter");
    chapterObject->SetActive(false);
    auto* chapter = chapterObject->AddComponent<TutorialChapter>();
    // Twenty empty chapters are more than a row can use up, so a move does not run into the end of
    // the narrative.
    for (int i = 0; i < 20; ++i) chapter->chapters.emplace_back();
    chapter->OnComplete = [] {};
    lesson->TutorialNarrative = chapter;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        lesson->tutorialState = c.state;
        // Marks left by the row before would count as half the task: a slot selected in one
        // SelectItemAndSlot row would let the next complete on the item alone.
        lesson->doneAction1 = lesson->doneAction2 = false;
        // Starting from 0 lets the index be read directly as the number of moves.
        chapter->curIndex = 0;
        for (Note n : c.notes) lesson->Lesson(n);
        moves = chapter->curIndex;
        EXPECT_EQ(moves, c.pages);
    }
    // NextState clears both marks and walks the states in order.
    lesson->tutorialState = State::None;
    lesson->doneAction1 = true;
    // Eight steps lead from None through the rest of the states, whose values must run from 1 to
    // 8. Inserting or reordering a state changes what these numbers mean.
    for (int i = 1; i <= 8; ++i) {
        lesson->NextState();
        EXPECT_EQ(static_cast<int>(lesson->tutorialState), i);
        EXPECT_FALSE(lesson->doneAction1);
    }
}

// A button on a new object `name` under `parent`.
Quorvale::UI::UIButton* MakeButton(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<Quorvale::UI::UIButton>();
}

// The harbour's button waits: each completes on a click of its own screen's button, once, and
// leaves every other button alone. The screens stay hidden (the waits find them hidden too);
// the active quests' tab shows.
TEST_F(TutorialStepsTest, HarbourButtonWaitsCompleteOnTheirOwnScreensClicks) {
    using Quorvale::UI::UIButton;
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* menus = root->AddComponent<Quorvale::UI::MenuManager>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", root->transform());
    // The canvas is inactive, which hides every screen under it. A lookup limited to active
    // objects would find none of these buttons.
    canvas->SetActive(false);
    // The quest log's button, tucked into the header.
    engine::GameObject* header = engine::GameObject::Create("Header", canvas->transform());
    header->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    UIButton* questLog = MakeButton("QuestLogButton", header->transform());
    // The button stands at x = 7 while its header stands at 5. If a change of parent kept the
    // local offset instead of the place on screen, the check at the end would read another value.
    questLog->transform()->SetPosition({7.0f, 2.0f, 0.0f});
    auto* row = engine::GameObject::Create("QuestRow", canvas->transform())
                    ->AddComponent<QuestObjectiveUI>();
    // The panel starts visible, so finding it hidden at the end shows that the click did it.
    row->abandonQuestPanel = engine::GameObject::Create("Abandon", row->transform());
    // The active quests' tab.
    UIButton* active = MakeButton("ActiveTab", root->transform());
    // This button is looked up by its tag, unlike the upgrades tab below, which carries its name
    // from the tracker's constant.
    active->gameObject()->SetTag(TutorialEventTracker::kActiveQuestsTag);
    // The shipyard: its upgrades tab, a stat panel's button, two upgrade rows in its menu.
    engine::GameObject* yard = engine::GameObject::Create("ShipYard", canvas->transform());
    yard->AddComponent<Quorvale::Garage::GarageMenu>();
    UIButton* upgradesTab = MakeButton(TutorialEventTracker::kUpgradesButton, yard->transform());
    auto* stats = engine::GameObject::Create("Stats", yard->transform())
                      ->AddComponent<Quorvale::Garage::ShipStatsUI>();
    stats->Button = MakeButton("StatsButton", stats->transform());
    auto menu = std::make_shared<Quorvale::UI::MenuInfo>();
    menu->Id = menu->Name = TutorialEventTracker::kUpgradesMenu;
    // The menu's rect is the yard itself, so the upgrade rows created under it belong to this
    // menu.
    menu->MenuRect = yard;
    menus->Menus.push_back(menu);
    UIButton* buy[2];
    for (int i = 0; i < 2; ++i) {
        auto* upgrade = engine::GameObject::Create("Row", yard->transform())
                            ->AddComponent<Quorvale::Garage::UpgradeItemUI>();
        upgrade->UpradeButton = buy[i] = MakeButton("Buy", upgrade->transform());
    }
    // A building page's upgrade button.
    auto* building = engine::GameObject::Create("Building", canvas->transform())
                         ->AddComponent<Quorvale::Hub::HubMenuBase>();
    building->UpgradeBtn = MakeButton("UpgradeBtn", building->transform());

    using T = TutorialEventTracker;
    struct Case {
        const char* name;
        // The waits share one signature, so a pointer to the member function is enough to arm any
        // of them.
        void (T::*arm)();
        std::vector<UIButton*> awaited;  // any one completes
    };
    const Case cases[] = {
        {"the quest log", &T::TrackQuestLogOpen, {questLog}},
        {"the active quests", &T::TrackActiveQuestOpen, {active}},
        {"the shipyard's upgrades", &T::TrackOpenUpgrades, {upgradesTab, stats->Button.Get()}},
        {"an upgrade bought", &T::TrackBuyUpgrade, {buy[0], buy[1]}},
        {"a building's upgrade", &T::TrackUpgradeClicked, {building->UpgradeBtn.Get()}},
    };
    // Each button of the scene, so a row can click all those it does not await. A button added to
    // the setup belongs in this list too.
    const std::vector<UIButton*> all = {questLog,
                                        active,
                                        upgradesTab,
                                        stats->Button.Get(),
                                        buy[0],
                                        buy[1],
                                        building->UpgradeBtn.Get()};
    for (const Case& c : cases) {
        // Each awaited button gets a new tracker and a turn of its own. One tracker for the whole
        // row would show only that the first button clicked completes it.
        for (std::size_t pick = 0; pick < c.awaited.size(); ++pick) {
            SCOPED_TRACE(std::string(c.name) + " by button " + std::to_string(pick));
            engine::GameObject* go = engine::GameObject::Create("Tracker");
            auto* tracker = go->AddComponent<TutorialEventTracker>();
            signals = 0;
            (tracker->*c.arm)();
            EXPECT_TRUE(tracker->BeganTracking());
            // These clicks come after arming, so a wait hooked to a wrong button would raise the
            // counter here.
            for (UIButton* other : all) {
                if (std::find(c.awaited.begin(), c.awaited.end(), other) == c.awaited.end())
                    other->onClick.Invoke();
            }
            EXPECT_EQ(signals, 0);
            c.awaited[pick]->onClick.Invoke();
            EXPECT_EQ(signals, 1);
            EXPECT_FALSE(tracker->BeganTracking());
            // Completion has lowered the flag, and hooks are silent while it is down. Raising it
            // with another wait makes a hook left behind answer the clicks that follow.
            tracker->TrackTouchInput();  // the flag set again: every hook of the wait is gone
            for (UIButton* again : c.awaited) again->onClick.Invoke();
            EXPECT_EQ(signals, 1);
            engine::Object::DestroyImmediate(go);
        }
    }
    // The quest log's button left the header where it was on screen; its click hid the rows'
    // abandon panels.
    EXPECT_EQ(questLog->transform()->parent(), canvas->transform());
    EXPECT_FLOAT_EQ(questLog->transform()->position().x, 7.0f);
    EXPECT_FALSE(row->abandonQuestPanel->activeSelf());
    // All the screens hang under the root, so this one call clears them away.
    engine::Object::DestroyImmediate(root);
}

// A ship bought in the shipyard completes the wait once; the shown ship's hull starts again at
// the first level, its other stats as they were.
TEST_F(TutorialStepsTest, BuyingAShipCompletesOnceAndStartsItsHullAtTheFirstLevel) {
    engine::GameObject* yard = engine::GameObject::Create("ShipYard");
    yard->SetActive(false);
    auto* shipyard = yard->AddComponent<Quorvale::Garage::GarageMenu>();
    auto* ship = engine::GameObject::Create("Ship", yard->transform())
                     ->AddComponent<Quorvale::Garage::GaragePlayer>();
    // Apart from the hull, the slots of these stats are expected at level 4 after the purchase. A
    // hull at 0 therefore stands out as the one change made.
    ship->ShipSaveStats = ShipStats::CreateDefaultShipsStats(true);
    shipyard->Items.emplace_back(ship);
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    tracker->TrackBuyShip();
    EXPECT_TRUE(tracker->BeganTracking());
    // The purchase event is raised directly, so neither gems nor ownership play a part; the wait
    // listens to this event and not to the buy button.
    shipyard->OnItemPurchased.Invoke(ship);
    EXPECT_EQ(signals, 1);
    EXPECT_FALSE(tracker->BeganTracking());
    for (const auto& slot : ship->ShipSaveStats->Upgrades)
        EXPECT_EQ(slot->Level, slot->SlotType == UpgradeSlotType::Hull ? 0 : 4);
    // Armed with another wait, so a second purchase would signal if the purchase hook were still
    // there.
    tracker->TrackTouchInput();
    shipyard->OnItemPurchased.Invoke(ship);
    EXPECT_EQ(signals, 1);
    engine::Object::DestroyImmediate(yard);
}

// A component that counts its resets.
class CountedReset : public engine::Behaviour, public Quorvale::Tutorial::IReset {
public:
    int resets = 0;
    void Reset() override { ++resets; }
};

TEST_F(TutorialStepsTest, ResetObjectsResetsEveryResettablePartOfTheScenes) {
    // Two separate objects, so a search that stopped at the first resettable component would leave
    // the second at 0.
    auto* first = engine::GameObject::Create("First")->AddComponent<CountedReset>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<CountedReset>();
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    ASSERT_TRUE(engine::Messages::Call(*tracker, "ResetObjects"));
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(second->resets, 1);
}

// The mission's end: after its delay in real time (the game may stand paused), the victory
// animation, whose end opens "MissionComplete".
TEST_F(TutorialStepsTest, MissionCompleteWaitsRealTimeThenPlaysTheVictoryAndOpensItsMenu) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // Inactive until the menu is in the manager's list, so the manager starts with the menu
    // already known.
    canvas->SetActive(false);
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
    engine::GameObject* panel = engine::GameObject::Create("MissionComplete", canvas->transform());
    panel->SetActive(false);
    auto menu = std::make_shared<Quorvale::UI::MenuInfo>();
    menu->Id = menu->Name = "MissionComplete";
    menu->MenuRect = panel;
    menus->Menus.push_back(menu);
    canvas->SetActive(true);
    // The handler keeps the callbacks instead of running them, which lets the test decide when the
    // animation ends.
    std::vector<std::function<void()>> victories;
    EventManager::OnShowVictoryAnimation.Add(
        static_cast<const void*>(this),
        [&](std::function<void()> done) { victories.push_back(std::move(done)); });
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    engine.Step(1);
    tracker->MissionComplete(1.0f);
    // Paused straight after the delay has started, so only real time can bring it to its end.
    engine::Time::SetTimeScale(0.0f);
    // 25 steps make about 0.83 s, just short of the delay. The ten that follow bring it to 35
    // steps, about 1.17 s.
    engine.Step(25);
    EXPECT_TRUE(victories.empty());
    engine.Step(10);
    ASSERT_EQ(victories.size(), 1u);
    EXPECT_FALSE(panel->activeSelf()) << "the menu waits for the animation's end";
    // Running the stored callback plays the part of the animation reaching its end.
    victories[0]();
    EXPECT_TRUE(panel->activeSelf());
    // Two more seconds pass to show that the delay runs out once and does not start a second
    // animation.
    engine.Step(60);
    EXPECT_EQ(victories.size(), 1u);
    EXPECT_EQ(signals, 0);
    // The handler refers to the local `victories`, so it has to go before the test returns.
    EventManager::OnShowVictoryAnimation.Remove(static_cast<const void*>(this));
    engine::Object::DestroyImmediate(canvas);
}

}  // namespace

namespace {

// Adds nothing of its own and exists to give these tests the quest fixture under a separate suite
// name. The counters of TutorialStepsTest are not available here, so these tests check profile and
// quest state.
class TutorialProfileTest : public quests_test::QuestsTest {};

// While the quest-log wait holds, the tutorial's delivery cannot be given up: an abandoned one
// comes back at once; the claim wait ends that.
TEST_F(TutorialProfileTest, TheDeliveryComesBackWhenAbandonedUntilTheClaimWaitCompletes) {
    engine::GameObject* go = engine::GameObject::Create("QuestLogButton");
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    // Asks the quest manager anew on each call. An abandoned delivery is replaced by another, so a
    // list kept from before would not show it.
    const auto delivery = [] {
        return QuestManager::GetQuestsByLocationID(LocationID::Settlement_ClarenceTown);
    };
    TutorialManager::EnsureDeliveryQuest();
    ASSERT_EQ(delivery().size(), 1u);
    tracker->TrackQuestLogOpen();
    // The click completes the quest-log wait, yet the delivery is still guarded afterwards; the
    // guard outlasts the wait's own signal.
    button->onClick.Invoke();
    QuestManager::AbandonQuest(delivery()[0]);
    ASSERT_EQ(delivery().size(), 1u) << "the delivery came back";
    EXPECT_EQ(delivery()[0]->QuestData->Amount(),
              static_cast<std::uint32_t>(TutorialManager::kDeliveryAmount));
    // Can be armed only because the click above lowered the tracking flag.
    tracker->TrackClaimQuest();
    HubEvents::QuestListUpdated();  // completes the claim wait, which lets go of the delivery
    // The same call that brought the delivery back before must now remove it for good.
    QuestManager::AbandonQuest(delivery()[0]);
    EXPECT_TRUE(delivery().empty());
}

// The delivery step leaves the delivery's settlement the one place on the map and the hold
// topped up to the delivery, which counts what is aboard and so can be claimed there at once.
TEST_F(TutorialProfileTest, TheDeliveryStepLeavesItsSettlementAndADeliveryReadyToClaim) {
    const struct {
        const char* name;
        float held;  // lumber aboard before the step
    } cases[] = {{"an empty hold", 0.0f}, {"some lumber aboard", 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up afresh for each row, since the step run by the row before leaves a delivery and a
        // filled hold behind.
        Restart();
        RegisterQuestTypes();
        Account* account = Account::Instance();
        // The hold is emptied first, so the lumber aboard is exactly what the row says.
        account->ShipInventory.SetProperty({});
        if (c.held > 0.0f)
            account->ShipInventory.SetProperty(
                {std::make_shared<InventoryItem>(ItemType::Lumber, c.held)});
        std::vector<engine::GameObject*> places;
        for (LocationID id : {LocationID::Hub, LocationID::Settlement_ClarenceTown,
                              LocationID::Settlement_Havanna}) {
            engine::GameObject* go = engine::GameObject::Create("Place");
            go->AddComponent<MapLocation>()->LocationID = id;
            places.push_back(go);
        }
        engine::GameObject* root = engine::GameObject::Create("Tutorial");
        // On an inactive object, so that SetSettlements is called by itself and no step is opened
        // along with it.
        root->SetActive(false);
        root->AddComponent<TutorialManager>()->SetSettlements();
        // The total is the same for both rows: with 3 aboard the step adds only the difference,
        // not a full delivery on top.
        EXPECT_EQ(account->GetItemCount(InventoryType::ShipInventory, ItemType::Lumber),
                  TutorialManager::kDeliveryAmount);
        for (engine::GameObject* go : places) {
            EXPECT_EQ(go->activeSelf(), go->GetComponent<MapLocation>()->LocationID ==
                                            LocationID::Settlement_ClarenceTown);
        }
        const auto delivery =
            QuestManager::GetQuestsByLocationID(LocationID::Settlement_ClarenceTown);
        ASSERT_EQ(delivery.size(), 1u);
        EXPECT_EQ(delivery[0]->QuestData->CurrentAmount(), delivery[0]->QuestData->Amount());
        // Places of this row must not stand on the map while the next row counts its own.
        for (engine::GameObject* go : places) engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(root);
    }
}

// The ship lesson's shipyard: gems for one ship, tutorial mode, its second ship shown, which
// does not become the current ship while it is not owned.
TEST_F(TutorialProfileTest, SetShipIndexShowsTheSecondShipAndTopsTheGemsUpForIt) {
    engine::GameObject* root = engine::GameObject::Create("Menus");
    auto* menus = root->AddComponent<Quorvale::UI::MenuManager>();
    engine::GameObject* yard = engine::GameObject::Create("ShipYard", root->transform());
    yard->SetActive(false);
    auto* shipyard = yard->AddComponent<Quorvale::Garage::GarageMenu>();
    for (const char* id : {"First", "Second"}) {
        auto* ship = engine::GameObject::Create(id, yard->transform())
                         ->AddComponent<Quorvale::Garage::GaragePlayer>();
        ship->ShipSaveStats = ShipStats::CreateDefaultShipsStats(false);
        shipyard->Items.emplace_back(ship);
        // The ids run parallel to the items, so index 1 is "Second" in both lists. Adding to one
        // without the other would pair a ship with the wrong id.
        shipyard->_shipIds.emplace_back(id);
    }
    auto menu = std::make_shared<Quorvale::UI::MenuInfo>();
    menu->Id = menu->Name = "ShipYard";
    menu->MenuRect = yard;
    menus->Menus.push_back(menu);
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<TutorialEventTracker>();
    Account* account = Account::Instance();
    // HardSetProperty() is used here to read the value. It is noted before the calls, so the check
    // can tell whether showing a ship changed the current one.
    const std::string current = account->CurrentShipId.HardSetProperty();
    struct Case {
        int gems, expected;
    };
    // One gem count that must be raised and one that must stay: 159 becomes kShipGems, while 161
    // is left alone. The step fills up to the amount and takes nothing away from a player who has
    // more.
    for (const Case c : {Case{159, TutorialEventTracker::kShipGems}, Case{161, 161}}) {
        SCOPED_TRACE(c.gems);
        account->IapCurrencyProperty.SetProperty(c.gems);
        // Lowered before each call, because the first row leaves it up and the second would then
        // prove nothing.
        shipyard->IsTutorial = false;
        ASSERT_TRUE(engine::Messages::Call(*tracker, "SetShipIndex"));
        EXPECT_EQ(account->IapCurrencyProperty.HardSetProperty(), c.expected);
        EXPECT_TRUE(shipyard->IsTutorial);
        // Index 1 is the second ship in the list, as the count starts at 0.
        EXPECT_EQ(shipyard->CurrentItemIndex(), 1);
        EXPECT_EQ(account->CurrentShipId.HardSetProperty(), current);
    }
    engine::Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace tutorial_steps_test
