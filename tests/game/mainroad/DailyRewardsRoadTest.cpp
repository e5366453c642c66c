// The daily rewards on the road: on the test clock a run into the harbour shows the daily screen
// once, the collected day is paid and saved, and the next day's harbour offers the next.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Hub.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/economy/core/ChristmasTreePage.h"
#include "game/economy/core/TimedRewardClock.h"
#include "game/economy/daily/DailyRewardsUI.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace daily_rewards_road_test {
namespace {

using Quorvale::DailyReward::DailyRewardsUI;
using Quorvale::DailyReward::RewardState;

class DailyRewardsRoadTest : public ::testing::Test {
protected:
    DailyRewardsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
        TimedRewardClock::Set([this] { return now; });
    }
    ~DailyRewardsRoadTest() override { mainroad::TearDownRun(); }

    static std::string Menu() {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        return menus ? menus->CurrentMenuName() : std::string();
    }

    // A visit of the harbour by a profile that has seen its explanation.
    void EnterTheHub() {
        Account::Instance()->SetCurrentStoryQuestIndex(1);
        SecurePlayerPrefs::SetInt("HubTutorial_TutorialUI", 1);
        ASSERT_EQ(StartFlow::PrepareFirstPlace(), nullptr);
        LoadInScenes::Instance()->LoadMenu();
        ASSERT_TRUE(engine.StepUntil(
            [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); },
            30 * 20));
    }

    void Press(const char* name) {
        ASSERT_TRUE(
            engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, 30 * 5))
            << road::Finger::Blocked(name);
        finger.Tap(name);
    }

    static DailyRewardsUI* Screen() {
        return engine::Object::FindObjectOfType<DailyRewardsUI>(true);
    }

    engine::TempFolder dataDir{"dailyroad"};
    engine::DateTime now{2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(DailyRewardsRoadTest, TheHarbourOffersADayAndTheNextDayTheNext) {
    EnterTheHub();
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "DailyRewards"; }, 30 * 5)) << Menu();
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("ClaimButton"); }, 30 * 2));
    DailyRewardsUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Cards().size(), 6u);
    EXPECT_EQ(screen->Cards()[0]->SaveData->State, RewardState::UnLocked);
    const int gold = Account::Instance()->HardCurrency();
    const int pays = screen->Cards()[0]->SaveData->ItemAmount;
    ASSERT_GT(pays, 0);

    // Day 1: the day is marked and saved in the write that pays it, shortly after the tap.
    Press("ClaimButton");
    EXPECT_EQ(Account::Instance()->HardCurrency(), gold);
    engine.StepSeconds(2.0f);
    EXPECT_EQ(screen->saveData()->PremiumReward->GenerateRewards[0].State, RewardState::Collected);
    EXPECT_NE(SecurePlayerPrefs::GetString("DailyRewardsSaveData", "").find("\"State\":3"),
              std::string::npos);
    EXPECT_EQ(Account::Instance()->HardCurrency(), gold + pays);
    EXPECT_FALSE(road::Finger::Shown("ClaimButton")) << "nothing more today";
    Press("DailyRewardsClose");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();

    // Shown once per run: back in the harbour later the same run, nothing opens.
    engine.StepSeconds(1.0f);
    EXPECT_EQ(Menu(), "Hub");

    // The next run, a day later: the second day waits.
    now = now.AddHours(25);
    mainroad::RestartArea("daily rewards");
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "DailyRewards"; }, 30 * 20)) << Menu();
    screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return screen->Cards().size() == 6u; }, 30 * 2));
    EXPECT_EQ(screen->Cards()[0]->SaveData->State, RewardState::Collected);
    EXPECT_EQ(screen->Cards()[1]->SaveData->State, RewardState::UnLocked);
    EXPECT_EQ(screen->Cards()[1]->Day, 2);
}

// The gift tree on the harbour's main menu: the present opens, then the page counts down to
// the next one.
TEST_F(DailyRewardsRoadTest, TheGiftTreeGivesAPresentAndCountsDown) {
    EnterTheHub();
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "DailyRewards"; }, 30 * 5)) << Menu();
    Press("DailyRewardsClose");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "Hub"; }, 30 * 2)) << Menu();
    int claims = 0;
    ChristmasTreePage::OnClaimChristmasReward.Add([&claims] { ++claims; });
    Press("GiftTreeButton");
    ASSERT_TRUE(engine.StepUntil([] { return Menu() == "ChristmasTree"; }, 30 * 2)) << Menu();
    Press("GiftClaim");
    EXPECT_EQ(claims, 1);
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("GiftNotAvailableGroup"); }, 30));
    now = now.AddSeconds(1);
    engine.StepSeconds(1.5f);
    auto* countdown = road::Finger::Shown("CountdownTimerText");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->gameObject()->GetComponent<engine::Text>()->text(), "23:59:59");
}

}  // namespace
}  // namespace daily_rewards_road_test
