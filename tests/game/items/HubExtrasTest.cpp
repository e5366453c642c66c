// The harbour town's small components: the requirement line of a building upgrade, the
// commander panel, the touch panel's coasting drag, the path follower it steers, the set-sail
// glow, the building-level announcer and the faction switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/ShopUpgrade.h"
#include "game/hub/camera/CameraTouchPanel.h"
#include "game/items/harbourtown/BuildingManager.h"
#include "game/items/harbourtown/CommanderBase.h"
#include "game/items/harbourtown/FactionToggle.h"
#include "game/items/harbourtown/HubResourceItem.h"
#include "game/items/harbourtown/SetSailButtonGlow.h"
#include "game/items/harbourtown/SplineTouchController.h"

namespace hub_extras_test {
namespace {

// Fixture that gives each test its own engine, advanced by hand in frames of 1/30 s. Its
// destructor runs after the test body's locals are gone, while listeners added by the body still
// refer to those locals by reference. The event listeners are therefore cleared before the engine
// is reset; the other order would let a teardown event write into a dead vector.
class HubExtrasTest : public ::testing::Test {
protected:
    ~HubExtrasTest() override {
        // The glow test ends with the scale still at 0. The scale is set through a static call, so
        // it is put back here rather than left for the next test.
        engine::Time::SetTimeScale(1.0f);
        // The tests' listeners hear nothing of the teardown.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        engine.Reset();
    }
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

// Builds one requirement line with its parts wired by hand. Checkmark, frame and amount are child
// objects, so each can be hidden while the line stays active; the button sits on the line object
// itself.
HubResourceItem* Line(bool treasure) {
    engine::GameObject* go = engine::GameObject::Create("Line");
    go->AddComponent<engine::RectTransform>();
    auto* line = go->AddComponent<HubResourceItem>();
    line->Checkmark = engine::GameObject::Create("Checkmark", go->transform());
    line->Frame = engine::GameObject::Create("Frame", go->transform());
    line->AmountText =
        engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
    line->Button = go->AddComponent<Quorvale::UI::UIButton>();
    line->IsTreasure = treasure;
    return line;
}

TEST_F(HubExtrasTest, ARequirementLineShowsItsAmountInColourAndItsCheckmarkWhenMet) {
    struct Case {
        int current, total;
        const char* text;
    };
    // The text cases share one line, so each SetAmount has to replace the text and colour of the
    // case before.
    HubResourceItem* goods = Line(false);
    // The first number turns green once it reaches the total, so 5 of 5 counts as met. It is shown
    // uncapped: 7 of 5 reads 7/5.
    for (const Case& c :
         {Case{3, 5, "<color=red>3</color>/5"}, Case{5, 5, "<color=green>5</color>/5"},
          Case{7, 5, "<color=green>7</color>/5"}, Case{0, 1, "<color=red>0</color>/1"}}) {
        goods->SetAmount(c.current, c.total);
        EXPECT_EQ(goods->AmountText->text(), c.text);
    }
    struct Open {
        bool treasure, open;
        bool checkmark, pressable;
    };
    // Here open means the requirement is still to be met, so the checkmark is its reverse. Button
    // and frame go together and need both conditions: an open line that is also a treasure.
    for (const Open& o : {Open{false, true, false, false}, Open{false, false, true, false},
                          Open{true, true, false, true}, Open{true, false, true, false}}) {
        HubResourceItem* line = Line(o.treasure);
        line->SetActive(o.open);
        EXPECT_EQ(line->Checkmark->activeSelf(), o.checkmark) << o.treasure << o.open;
        EXPECT_EQ(line->Button->Interactable(), o.pressable) << o.treasure << o.open;
        EXPECT_EQ(line->Frame->activeSelf(), o.pressable) << o.treasure << o.open;
    }
    // Opening the line first takes the checkmark away, so finding it active below proves that
    // SetUpdating brought it back.
    goods->SetActive(true);
    // One number fills both sides, and the text carries no colour tag, unlike that of SetAmount.
    goods->SetUpdating(4);
    EXPECT_EQ(goods->AmountText->text(), "4/4");
    EXPECT_TRUE(goods->Checkmark->activeSelf()) << "an upgrade under way has what it needs";
}

TEST_F(HubExtrasTest, ACommanderLineThatRoundsToNothingIsHidden) {
    auto* db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
    db->GlobalStats = std::make_shared<GlobalStats>();
    // The last number of a row is what the commander's boost is multiplied by: Hull gives 1.6 x
    // 2.0 = 3.2, shown as 3, and Speed gives 2.0 x 0.2 = 0.4, shown as 0.
    db->GlobalStats->ShipStats = {{UpgradeSlotType::Hull, 100.0f, 2.0f},
                                  {UpgradeSlotType::Speed, 10.0f, 0.2f}};
    auto commander = std::make_shared<CommanderDataObject>();
    commander->Name = "Admiral";
    commander->Boost = {{UpgradeSlotType::Hull, 1.6f}, {UpgradeSlotType::Speed, 2.0f}};
    db->Commanders.push_back(commander);

    engine::GameObject* go = engine::GameObject::Create("Commander");
    auto* panel = go->AddComponent<CommanderBase>();
    // Text and Obj of a line are the same game object here, so hiding Obj hides its text as well.
    // The order of this list fixes the indices 0 and 1 used below.
    for (UpgradeSlotType slot : {UpgradeSlotType::Hull, UpgradeSlotType::Speed}) {
        engine::GameObject* obj = engine::GameObject::Create("Line", go->transform());
        panel->CommandersText.push_back({slot, obj->AddComponent<engine::Text>(), obj});
    }
    panel->Name = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
    panel->Rank = engine::GameObject::Create("Rank", go->transform())->AddComponent<engine::Text>();
    // The test never hands the panel a commander; it comes up with the one in the catalogue. The
    // assertion stops the test if that lookup fails.
    ASSERT_EQ(panel->CommanderData(), commander.get());
    // The raw product keeps its fraction; rounding belongs to the text that SetCommanderUI writes.
    EXPECT_FLOAT_EQ(CommanderBase::GetCommanderStats(*commander, UpgradeSlotType::Hull), 3.2f);
    panel->SetCommanderUI(*commander);
    EXPECT_EQ(panel->CommandersText[0].Text->text(), "3");
    EXPECT_TRUE(panel->CommandersText[0].Obj->activeSelf());
    EXPECT_EQ(panel->CommandersText[1].Text->text(), "0") << "2 x 0.2 rounds to 0";
    EXPECT_FALSE(panel->CommandersText[1].Obj->activeSelf());
    EXPECT_EQ(panel->Name->text(), "Admiral");
    EXPECT_EQ(panel->Rank->text(), std::to_string(commander->Rank()));
}

TEST_F(HubExtrasTest, AReleasedDragLosesAThirdOfItsForceEachFrameAndSteersThePathAgainstIt) {
    engine::GameObject* go = engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<Quorvale::Hub::CameraTouchPanel>();
    engine::GameObject* rider = engine::GameObject::Create("Rider");
    // The rider stays inactive while it is put together, so its points and touch panel are in
    // place before its components are enabled.
    rider->SetActive(false);
    auto* path = rider->AddComponent<PathFollower>();
    // Two legs of 10 units make a path of 20. Distance 15 is the middle of the second leg, which
    // leaves room to move both ways.
    path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    auto* controller = rider->AddComponent<SplineTouchController>();
    controller->CameraTouchPanel = panel;
    rider->SetActive(true);
    path->SetDistance(15.0f);
    engine.Step();

    // Each frame keeps two thirds of the force: 0.9 becomes 0.6, then 0.4.
    panel->DragForce = {0.9f, 0.0f};
    engine::Time::SetTimeScale(0.0f);  // the drag coasts on real time
    engine.Step();
    EXPECT_NEAR(panel->DragForce.x, 0.6f, 1e-4f);
    engine.Step();
    EXPECT_NEAR(panel->DragForce.x, 0.4f, 1e-4f);
    engine::Time::SetTimeScale(1.0f);
    // Read after the two paused frames, so the comparison covers just the frame that runs with
    // time moving again.
    const float before = path->Distance();
    engine.Step();
    // 30 x 0.4 (or the next frame's 0.267) units a second, backwards: the drag went forwards.
    EXPECT_LT(path->Distance(), before);
    EXPECT_EQ(path->direction, -1);
    // Setting the force directly replaces what was left of the first drag, so the next frame
    // follows the new sign.
    panel->DragForce = {-0.5f, 0.0f};
    const float back = path->Distance();
    engine.Step();
    EXPECT_GT(path->Distance(), back) << "a drag the other way runs forwards";
    EXPECT_EQ(path->direction, 1);
    // 100 lies beyond the end and is held at the full length of 20. That end is the point (10, 0,
    // 10), which is why the rider's z is 10.
    path->SetDistance(100.0f);
    EXPECT_FLOAT_EQ(path->Distance(), 20.0f) << "it stays on the path";
    EXPECT_FLOAT_EQ(rider->transform()->position().z, 10.0f);
}

TEST_F(HubExtrasTest, TheSetSailGlowSweepsAndPulsesOnRealTime) {
    engine::GameObject* go = engine::GameObject::Create("Glow");
    go->AddComponent<engine::RectTransform>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<SetSailButtonGlow>();
    // Scaled time stands still for the whole test, so any movement or fading below must come from
    // real time.
    engine::Time::SetTimeScale(0.0f);
    engine.Step();
    EXPECT_NEAR(go->transform()->localPosition().x, SetSailButtonGlow::kStartX, 1.0f);
    // Thirty frames of 1/30 s are one second, a twentieth of the pulse. The alpha has begun to
    // fall but has lost less than 0.1.
    engine.Step(30);
    EXPECT_GT(go->transform()->localPosition().x, SetSailButtonGlow::kStartX);
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_GT(group->alpha(), 0.9f) << "the pulse takes 20 s";
}

TEST_F(HubExtrasTest, TheBuildingManagerAnnouncesItsBuildingsInOrderAndTheToggleItsNation) {
    std::vector<std::pair<int, int>> announced;
    // Added before the manager exists, so no announcement can be missed.
    HubEvents::OnBuildingUpdated.Add([&](BuildingType kind, int level) {
        announced.emplace_back(static_cast<int>(kind), level);
    });
    engine::GameObject* go = engine::GameObject::Create("Buildings");
    auto* manager = go->AddComponent<BuildingManager>();
    for (const char* id : {"BuildingA", "BuildingB"}) {
        auto building = std::make_shared<Quorvale::Hub::MenuBaseData>();
        building->_SaveId = id;
        building->ShopUpgrades = {std::make_shared<Quorvale::Hub::ShopUpgrade>()};
        // The list is filled before the first step, since that step is where the buildings are
        // announced.
        manager->buildings.push_back(building);
    }
    engine.Step();
    // Comparing the whole list also catches a repeated or surplus announcement. The pairs are kind
    // and level: kinds 0 and 1 in list order, both at level 0.
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));

    std::vector<int> factions;
    EventManager::OnFactionChanged.Add([&](int f) { factions.push_back(f); });
    engine::GameObject* tabs = engine::GameObject::Create("Nations");
    // Kept inactive so that the first ChangeFaction reaches a toggle that has not been enabled.
    tabs->SetActive(false);
    auto* switcher = tabs->AddComponent<Quorvale::UI::UISwitchMenu>();
    auto* toggle = tabs->AddComponent<FactionToggle>();
    toggle->ChangeFaction(1);
    EXPECT_TRUE(factions.empty()) << "not set up before it is enabled";
    tabs->SetActive(true);
    // Enabling is what connects the toggle to the switch menu on its own object; the test does not
    // assign it.
    EXPECT_EQ(toggle->switchMenu.Get(), switcher);
    toggle->ChangeFaction(2);
    // The early call for faction 1 is dropped, not stored and raised later, so 2 is the sole
    // entry.
    EXPECT_EQ(factions, std::vector<int>{2});
}

}  // namespace
}  // namespace hub_extras_test
