// The step-indexed tutorial on the road: the harbour's Tutorial control starts it, and a player
// plays its seven steps over the map, the two tutorial battles and the harbour to the end: the
// steering lesson and the raider brought into a firing cone, the map's cameras, the harbour's
// quest log, shipyard and upgrade, the delivery to the tutorial's settlement, the second
// battle's mark, chain shot, sinking, boarding and hold, and the harbour's equipment lesson
// (with the way out hidden until the end).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/UI/Equipment.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/TutorialLessons.h"
#include "content/scenes/TutorialScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/equipment/fitting/ItemCategory.h"
#include "game/items/equipment/fitting/ItemSlot.h"
#include "game/items/equipment/fitting/PartScroll.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/end/Looting.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/steptutorial/SteeringTutorial.h"
#include "game/quests/tutorial/steptutorial/TutorialEquipmentManager.h"
#include "game/quests/tutorial/steptutorial/TutorialMissionMapCamera.h"
#include "game/quests/tutorial/steptutorial/TutorialPlayer.h"
#include "game/ships/control/Player.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace tutorial_road_test {
namespace {

using Quorvale::Analytics::AnalyticsManager;
using Quorvale::Equipment::TutorialEquipmentManager;
namespace lessons = content::TutorialLessons;

class TutorialRoadTest : public ::testing::Test {
protected:
    static constexpr const char* kTown = "ClarenceTown";  // the delivery's settlement

    TutorialRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
    }
    ~TutorialRoadTest() override { mainroad::TearDownRun(); }

    static int Index() { return engine::PlayerPrefs::GetInt(TutorialManager::kIndexKey, -1); }

    // Steps until the page of step `step` shows (its scene set loaded and its manager started).
    ::testing::AssertionResult AtStep(int step, const char* scene) {
        const std::string page = "TutorialStep" + std::to_string(step);
        if (!engine.StepUntil(
                [&] {
                    return engine::SceneManager::IsLoaded(scene) &&
                           road::Finger::Shown(page) != nullptr;
                },
                30 * 30))
            return ::testing::AssertionFailure() << page << " did not show in " << scene;
        return ::testing::AssertionSuccess();
    }

    // Steps until the page `name` shows.
    bool UntilShown(const char* name, int frames = 30 * 10) {
        return engine.StepUntil([name] { return road::Finger::Shown(name) != nullptr; }, frames);
    }

    // Steps until the map camera on the object `name` has flown (it hides itself on arrival);
    // one that starts hidden must show first.
    bool UntilArrived(const char* name, bool startsHidden = false) {
        engine::GameObject* camera = nullptr;
        for (auto* c : engine::Object::FindObjectsOfType<TutorialMissionMapCamera>(true))
            if (c->gameObject()->name() == name) camera = c->gameObject();
        if (!camera) return false;
        bool shown = !startsHidden;
        return engine.StepUntil(
            [&] {
                shown = shown || camera->activeSelf();
                return shown && !camera->activeSelf();
            },
            30 * 10);
    }

    // The map ship heads for the settlement `town` from open water outside it and is moved into
    // it; true once the settlement's frame offers its contracts.
    bool EnterSettlement(engine::GameObject& town) {
        engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        if (!player) return false;
        player->transform()->SetPosition(town.transform()->position() +
                                         engine::Vector3(0.0f, 0.0f, 300.0f));
        engine.Step(3);
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(
            town.GetComponent<MapIcon>());
        player->transform()->SetPosition(town.transform()->position());
        return engine.StepUntil([] { return road::Finger::Blocked("ContractsTab").empty(); },
                                30 * 5);
    }

    // A touch on the middle of `rect`.
    void TouchAt(engine::RectTransform& rect) {
        const engine::Vector2 at = road::Finger::ScreenRect(rect).center();
        engine::Input::SetSource(&script);
        script.At(script.currentFrame()).TouchBegin(0, at);
        engine.Step();
        script.At(script.currentFrame()).TouchEnd(0, at);
        engine.Step(2);
    }

    // Taps the lesson's list element of the `index`th cannon it lists.
    ::testing::AssertionResult TapListedCannon(TutorialEquipmentManager& lesson,
                                               std::size_t index) {
        const auto& cannons = *lesson.Categories[0].Inventory;
        if (cannons.size() <= index)
            return ::testing::AssertionFailure() << "the list holds " << cannons.size();
        for (auto* e : lesson.ItemScroll->ActiveElements()) {
            if (e->gameObject()->activeInHierarchy() && e->CurPart() == cannons[index]) {
                TouchAt(*e->GetComponent<engine::RectTransform>());
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "the cannon is not in the list";
    }

    // Taps the lesson's first cannon slot.
    ::testing::AssertionResult TapCannonSlot(TutorialEquipmentManager& lesson) {
        Quorvale::Equipment::ItemCategory* grid = lesson.Categories[0].Slots.Get();
        if (!grid || grid->slots.empty() || !grid->slots[0].Get())
            return ::testing::AssertionFailure() << "no cannon slot";
        TouchAt(*grid->slots[0]->GetComponent<engine::RectTransform>());
        return ::testing::AssertionSuccess();
    }

    engine::TempFolder dataDir{"tutorialroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(TutorialRoadTest, TheHarbourControlPlaysTheSevenStepsToTheEnd) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Tutorial"));

    // Step 0, the map screen.
    ASSERT_TRUE(AtStep(0, "MissionMap"));
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(AnalyticsManager::IsTutorial);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));
    EXPECT_EQ(Index(), 1);

    // Step 1, the first tutorial battle with the steering lesson.
    ASSERT_TRUE(AtStep(1, content::TutorialScenes::kMissionTutorial0));
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(engine::Object::FindObjectOfType<SteeringTutorial>());
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    auto* tutorialShip = ship->GetComponent<TutorialPlayer>();
    ASSERT_NE(tutorialShip, nullptr) << "the tutorial battle sails the tutorial ship";
    EXPECT_EQ(tutorialShip->CalcUpgrade(UpgradeSlotType::Cargo), lessons::kCargo);
    EXPECT_TRUE(road::Finger::Shown("SteeringPage0"));
    // Its chapter waits for full sail, then for steering both ways.
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("LessonThrottle") != nullptr; }, 30 * 3));
    EventManager::UpdateThrottleInputChanged(0.5f);
    engine.Step(2);
    EXPECT_TRUE(road::Finger::Shown("LessonThrottle"));
    EventManager::UpdateThrottleInputChanged(1.0f);
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("LessonSteering") != nullptr; }, 30 * 3));
    EventManager::UpdateSteeringInputChanged(-12.0f);
    EventManager::UpdateSteeringInputChanged(9.0f);
    // Then for the raider in a firing cone: the player sails and swings the camera to her side
    // until she is (at once, when she is in one already).
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return road::Finger::Shown("LessonCone") != nullptr ||
                   road::Finger::Shown("LessonFight") != nullptr;
        },
        30 * 3));
    auto* battleShip = ship->GetComponent<Player>();
    const auto untilInCone = [] {
        return road::Finger::Shown("LessonFight") ? std::vector<Enemy*>{} : mainroad::Afloat();
    };
    ASSERT_TRUE(road::SinkByBroadsides(finger, engine, battleShip, untilInCone));
    ASSERT_TRUE(road::Finger::Shown("LessonFight")) << "the raider was sunk before she bore";
    EXPECT_TRUE(battleShip->HasTarget()) << "the raider is in a firing cone";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    // Step 2, back on the map; only the harbour is left to sail to, and the camera shows it.
    ASSERT_TRUE(AtStep(2, "MissionMap"));
    EXPECT_TRUE(UntilArrived("HarbourLook"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));
    EXPECT_EQ(Index(), 3);

    // Step 3, the harbour: its chapter walks the quest log, the shipyard, the ship's page and
    // an upgrade; the set-sail button ends the step.
    ASSERT_TRUE(AtStep(3, content::HubScenes::kEssentials));
    struct Touch {
        const char* page;               // the page that shows
        std::vector<const char*> taps;  // what the player then presses
    };
    const Touch harbour[] = {
        {"HarbourQuestLog", {"QuestLogButton"}},
        {"HarbourShipyard", {"QuestLogClose", "ShipyardButton"}},
        {"HarbourUpgrades", {"ShipTab"}},
        // Short of gold, the upgrade opens the store, which the player leaves again.
        {"HarbourBuyUpgrade", {"Upgrade_Hull", "Back"}},
        {"HarbourBackAshore", {"ShipyardClose"}},
        {"HarbourSetSail", {"SetSail"}},
    };
    for (const Touch& t : harbour) {
        SCOPED_TRACE(t.page);
        ASSERT_TRUE(UntilShown(t.page, 30 * 3));
        for (const char* tap : t.taps) ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, tap));
    }

    // Step 4, the map with the settlement's delivery.
    ASSERT_TRUE(AtStep(4, "MissionMap"));
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(QuestManager::GetQuestsByLocationID(LocationID::Settlement_ClarenceTown).size(), 1u);
    // The camera flies to the settlement and back to the ship.
    EXPECT_TRUE(UntilArrived("SettlementLook"));
    EXPECT_TRUE(UntilArrived("SettlementLookBack", true));
    // The settlement of the delivery is the one place left on the map: the ship sails into it
    // and hands the lumber over at its board.
    engine::GameObject* town = engine::GameObject::Find(kTown);
    ASSERT_TRUE(town && town->activeInHierarchy()) << "the settlement is shown";
    for (auto* place : engine::Object::FindObjectsOfType<MapLocation>())
        EXPECT_EQ(place->gameObject(), town) << place->gameObject()->name() << " is shown too";
    const int gold = Account::Instance()->HardCurrency();
    ASSERT_TRUE(EnterSettlement(*town)) << road::Finger::Blocked("ContractsTab");
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ActiveTab"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "QuestClaim"));
    EXPECT_TRUE(QuestManager::GetQuestsByLocationID(LocationID::Settlement_ClarenceTown).empty())
        << "the delivery is made";
    EXPECT_EQ(Account::Instance()->HardCurrency(), gold + TutorialManager::kDeliveryReward);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "CloseSettlement"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    // Step 5, the second tutorial battle: its chapter waits for the ship at the mark, then for
    // chain shot loaded.
    ASSERT_TRUE(AtStep(5, content::TutorialScenes::kMissionTutorial1));
    ASSERT_TRUE(UntilShown("LessonSailOut")) << [] {
        std::string shown;
        for (const char* page : lessons::kBattlePages)
            if (road::Finger::Shown(page)) shown += std::string(" ") + page;
        return "shown:" + shown;
    }();
    ASSERT_TRUE(finger.Tap("Sail1"));
    ASSERT_TRUE(finger.Tap("Sail2"));
    ASSERT_TRUE(UntilShown("LessonChainShot", 30 * 30)) << "the ship reached the mark";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Chain"));
    ASSERT_TRUE(UntilShown("LessonSink", 30 * 2));
    // Round shot loaded again, the raider is sunk by broadsides; her wreck is boarded and her
    // hold taken.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Cannonball"));
    // The sails come down first: under full sail the raider only ever chases astern, where no
    // broadside bears.
    ASSERT_TRUE(finger.Tap("Sail2"));
    ASSERT_TRUE(finger.Tap("Sail1"));
    Player* player = engine::GameObject::FindWithTag("Player")->GetComponent<Player>();
    ASSERT_TRUE(road::SinkByBroadsides(finger, engine, player, mainroad::Afloat));
    ASSERT_TRUE(UntilShown("LessonBoard", 30 * 2));
    ASSERT_TRUE(UntilShown("LessonTakeAll", 30 * 10)) << "the loot window showed";
    auto* looting = engine::Object::FindObjectOfType<Looting>();
    ASSERT_NE(looting, nullptr);
    const auto lumber = [](Inventory& goods) {
        float held = 0.0f;
        for (const auto& item : goods.GetItems())
            if (item && item->Type == ItemType::Lumber) held += item->Amount;
        return held;
    };
    ASSERT_GT(lumber(*looting->EnemyInventory), 0.0f) << "the raider carried lumber";
    const float before = lumber(*looting->ShipInventory);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "TransferAll"));
    ASSERT_TRUE(UntilShown("LessonWon", 30 * 2));
    EXPECT_EQ(lumber(*looting->EnemyInventory), 0.0f);
    EXPECT_GT(lumber(*looting->ShipInventory), before) << "the raider's lumber is in the hold";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    // Step 6, the harbour again: the equipment lesson, then NEXT finishes the tutorial.
    ASSERT_TRUE(AtStep(6, content::HubScenes::kEssentials));
    EXPECT_EQ(Index(), 6);
    engine.Step(2);
    EXPECT_FALSE(road::Finger::Shown("SetSail")) << "the way out waits for the tutorial's end";
    const std::vector<std::string> owned = Account::Instance()->OwnedEquipment.HardSetProperty();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepLesson"));
    auto* lesson = engine::Object::FindObjectOfType<TutorialEquipmentManager>();
    ASSERT_NE(lesson, nullptr);
    using State = TutorialEquipmentManager::TutorialState;
    ASSERT_TRUE(UntilShown("EquipPickItem", 30 * 2));
    ASSERT_TRUE(TapListedCannon(*lesson, 0));
    ASSERT_TRUE(UntilShown("EquipPickSlot", 30 * 2));
    ASSERT_TRUE(TapCannonSlot(*lesson));
    ASSERT_TRUE(UntilShown("EquipPress", 30 * 2));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "EquipButton"));
    ASSERT_TRUE(UntilShown("EquipPickBoth", 30 * 2));
    EXPECT_EQ(lesson->tutorialState, State::SelectItemAndSlot);
    ASSERT_EQ(lesson->Categories[0].Inventory->size(), 1u) << "the lesson's second cannon";
    if (!lesson->doneAction1) {
        ASSERT_TRUE(TapCannonSlot(*lesson));
    }
    ASSERT_TRUE(TapListedCannon(*lesson, 0));
    ASSERT_TRUE(UntilShown("EquipSwitch", 30 * 2));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SwitchButton"));
    ASSERT_TRUE(UntilShown("EquipCombine", 30 * 2));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "CombineButton"));
    ASSERT_TRUE(UntilShown("EquipConfirm", 30 * 2));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, content::Equipment::kConfirmCombine));
    ASSERT_TRUE(
        engine.StepUntil([] { return !road::Finger::Shown(lessons::kEquipmentMenu); }, 30 * 2))
        << "the lesson closes on its last page";
    EXPECT_EQ(Account::Instance()->OwnedEquipment.HardSetProperty(), owned)
        << "the lesson's items never reach the profile";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    EXPECT_EQ(Index(), TutorialManager::kFinished);
    EXPECT_FALSE(AnalyticsManager::IsTutorial);
    engine.Step(5);
    EXPECT_TRUE(road::Finger::Shown("SetSail")) << "the tutorial's end shows the way out";
    EXPECT_FALSE(road::Finger::Shown("Tutorial"));
}

// A game ended without a normal exit (as a phone ends it) keeps the step reached: the index is
// in the file, and the harbour's control goes on from that step rather than from the first.
TEST_F(TutorialRoadTest, AStepReachedSurvivesAKilledGameAndTheHarbourControlResumesIt) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Tutorial"));
    ASSERT_TRUE(AtStep(0, "MissionMap"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));
    ASSERT_TRUE(AtStep(1, content::TutorialScenes::kMissionTutorial0));

    // Killed: what was only in memory is gone, the next start reads the file.
    mainroad::RestartArea("player prefs");
    EXPECT_EQ(Index(), 1) << "the step reached is on disk";

    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Tutorial"));
    ASSERT_TRUE(AtStep(1, content::TutorialScenes::kMissionTutorial0));
    EXPECT_EQ(Index(), 1);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("MissionMap")) << "the map's step is not replayed";
}

}  // namespace
}  // namespace tutorial_road_test
