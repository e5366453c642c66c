// The harbour town's moving parts, reached as a captain reaches them: entering the harbour
// announces the buildings' levels in order, a drag across the harbour pushes the barge along the
// quay against the finger and it coasts to a stop, and the set-sail button's glow sweeps and
// fades on real time, also while the game is paused; the shipyard shows the commander aboard and
// follows a newly signed one.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "content/scenes/HubTown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Palette.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/items/harbourtown/CommanderBase.h"
#include "game/profile/account/Account.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace hub_town_road_test {
namespace {

// Plays the harbour scene through a scripted finger on a fixed clock of 30 steps a second and
// compares what the scene shows with the profile and the content records. Each test starts from
// the fixture's prepared run and enters the harbour first, because the scene's objects are looked
// up by name after that. The account, the time scale and the building events are reached through
// statics rather than fixture members, so a test that changes the scale or subscribes to an event
// undoes it itself.
class HubTownRoadTest : public ::testing::Test {
protected:
    HubTownRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 107);
        engine::Screen::SetResolution(1280, 720);
    }
    ~HubTownRoadTest() override { mainroad::TearDownRun(); }

    // Looks the barge up afresh on each call. A missing barge reads as 0 every time, which the
    // strict comparisons in the drag test reject, since 0 is not below 0 - 1.
    static float BargeX() {
        engine::GameObject* barge = engine::GameObject::Find(content::HubTown::kBarge);
        return barge ? barge->transform()->position().x : 0.0f;
    }

    // Declaration order matters: the folder exists before the constructor body asks for its path,
    // and the finger comes last because it is built from the script and the engine. The destructor
    // body runs before members are destroyed, so the teardown still has all four.
    engine::TempFolder dataDir{"hubtown"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HubTownRoadTest, TheHarbourAnnouncesItsBuildingsAndADragPushesTheBarge) {
    std::vector<std::pair<int, int>> announced;
    // Subscribed before entering, since the levels are announced during the entry and a later
    // handler would miss them.
    HubEvents::OnBuildingUpdated.Add(this, [&announced](BuildingType kind, int level) {
        announced.emplace_back(static_cast<int>(kind), level);
    });
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    std::vector<std::pair<int, int>> expected;
    int position = 0;
    // A record's place in this list is also its expected BuildingType number: the warehouse must
    // arrive as 0, the market as 1. The levels are read from the progress, not fixed here.
    for (const char* record : {"hub/Warehouse", "hub/Market"}) {
        const auto data = engine::Resources::Load<Quorvale::Hub::MenuBaseData>(record);
        ASSERT_TRUE(data) << record;
        expected.emplace_back(position++, Quorvale::Hub::BuildingProgress::Of(data).GetLevel());
    }
    // Comparing whole vectors also catches a wrong order, a repeated announcement or an extra
    // building.
    EXPECT_EQ(announced, expected) << "the warehouse, then the market, once";
    // The handler writes to a local by reference, so it has to go before that local does.
    HubEvents::OnBuildingUpdated.RemoveAll(this);

    // A drag to the right pushes the barge towards the quay's left end; released, it coasts and
    // stops.
    const float before = BargeX();
    ASSERT_TRUE(finger.Swipe("CameraTouchPanel", {240.0f, 0.0f}, 8));
    const float released = BargeX();
    EXPECT_LT(released, before - 1.0f) << "against the finger";
    engine.StepSeconds(0.5f);
    const float coasted = BargeX();
    EXPECT_LT(coasted, released) << "it coasts on";
    // Two readings a second apart tell a barge at rest from one still drifting slowly.
    engine.StepSeconds(3.0f);
    const float stopped = BargeX();
    engine.StepSeconds(1.0f);
    EXPECT_NEAR(BargeX(), stopped, 0.05f) << "the push has died away";

    // A drag to the left pushes it back.
    ASSERT_TRUE(finger.Swipe("CameraTouchPanel", {-240.0f, 0.0f}, 8));
    engine.StepSeconds(0.5f);
    // Measured from where the first push ended, not from the starting position.
    EXPECT_GT(BargeX(), stopped + 1.0f);
}

TEST_F(HubTownRoadTest, TheSetSailGlowSweepsAndFadesOnRealTime) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    engine::RectTransform* glow = road::Finger::Shown(content::HubTown::kGlow);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform()->parent()->gameObject()->name(), "SetSail");
    auto* group = glow->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // With the scale at 0 scaled time stands still, so any movement below can only come from
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    const float x0 = glow->transform()->localPosition().x;
    const float alpha0 = group->alpha();
    engine.StepSeconds(1.0f);
    const float x1 = glow->transform()->localPosition().x;
    EXPECT_GT(x1, x0) << "it sweeps towards the button's far end";
    EXPECT_LT(group->alpha(), alpha0) << "and fades";
    EXPECT_GT(group->alpha(), 0.15f);
    engine.StepSeconds(4.0f);
    // Five seconds in, x must lie between -100 and 200, with half a unit of tolerance at either
    // end.
    EXPECT_LT(glow->transform()->localPosition().x, 200.5f) << "and turns back at the far end";
    EXPECT_GE(glow->transform()->localPosition().x, -100.5f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HubTownRoadTest, TheShipyardShowsTheCommanderAboardAndFollowsANewOne) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* account = Account::Instance();
    // Pays for the commander bought at the end of the test.
    account->SetHardCurrency(100000);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 2));
    // An ASSERT in here leaves only this lambda; the test itself carries on after the call.
    const auto shows = [](const CommanderDataObject& commander) {
        engine::RectTransform* panel = road::Finger::Shown(content::HubTown::kCommander);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(
            panel->transform()->Find("CommanderPanelName")->GetComponent<engine::Text>()->text(),
            commander.Name);
        EXPECT_EQ(
            panel->transform()->Find("CommanderPanelRank")->GetComponent<engine::Text>()->text(),
            std::to_string(commander.Rank()));
        // The commander's own portrait, a picture of its own.
        engine::RectTransform* avatar = road::Finger::Shown("CommanderPanelAvatar");
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(commander.Avatar, nullptr);
        const auto sprite = avatar->GetComponent<engine::Image>()->sprite();
        ASSERT_NE(sprite, nullptr) << "not a blank portrait";
        EXPECT_EQ(sprite, commander.Avatar->Sprite());
        EXPECT_NE(engine::Pictures::Find(sprite->name), nullptr) << sprite->name;
        EXPECT_NE(engine::Palette::Find(sprite->name), nullptr) << sprite->name;
        // The text and the visibility both follow the rounded stat: 12.6 must read "13" and show,
        // while 0.3 must read "0" and be hidden.
        for (const auto& line : panel->GetComponent<CommanderBase>()->CommandersText) {
            const int value = engine::Mathf::RoundToInt(
                CommanderBase::GetCommanderStats(commander, line.UpgradeSlotType));
            SCOPED_TRACE(line.Obj->name());
            EXPECT_EQ(line.Text->text(), std::to_string(value));
            EXPECT_EQ(line.Obj->activeInHierarchy(), value != 0) << "a line of 0 is hidden";
        }
    };
    const auto& commanders = Database::Instance()->Commanders;
    // Index 1 is signed and looked up below.
    ASSERT_GE(commanders.size(), 2u);
    // Called without an argument this reads the stored index; a negative one means nobody is
    // aboard and must not index the list.
    const int aboard = account->CurrentCommandorIndex.HardSetProperty();
    if (aboard >= 0) {
        shows(*commanders[static_cast<std::size_t>(aboard)]);
    } else {
        EXPECT_EQ(road::Finger::Shown("CommanderPanelName")->GetComponent<engine::Text>()->text(),
                  "NO COMMANDER");
        EXPECT_FALSE(road::Finger::Shown("CommanderLines"));
        EXPECT_FALSE(road::Finger::Shown("CommanderPanelAvatar")) << "no blank portrait";
    }

    // The tavern signs the second commander: the panel shows the new one at once.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "CrewTab"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "BuyCommander"));
    ASSERT_EQ(account->CurrentCommandorIndex.HardSetProperty(), 1);
    // No further step is run after the press, so the panel must already have changed, even with
    // the crew tab open.
    shows(*commanders[1]);
}

}  // namespace
}  // namespace hub_town_road_test
