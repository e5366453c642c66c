// A new captain's first clicks in the harbour log no error: the day's reward claimed, the gift
// tree's present opened, and the quest board's contracts, each offering a reward worth having,
// one of them taken. A captain with no gold once got contracts worth nothing ("x0") and an
// error line each time the board drew them.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Hub.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/daily/DailyRewardInitialize.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/givers/QuestGiver.h"
#include "game/quests/ui/QuestObjectiveUI.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadQuests.h"
#include "tests/game/mainroad/RoadRun.h"

namespace clean_log_road_test {
namespace {

class CleanLogRoadTest : public ::testing::Test {
protected:
    CleanLogRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 1357);
        engine::Screen::SetResolution(1280, 720);
    }
    ~CleanLogRoadTest() override { mainroad::TearDownRun(); }

    ::testing::AssertionResult Press(const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    }

    engine::LogCapture log;
    engine::TempFolder dataDir{"cleanlogroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(CleanLogRoadTest, ANewCaptainsDailyRewardGiftAndContractsLogNoError) {
    // A captain past the first battle, with no gold yet, who has read the harbour's pages.
    Account::Instance()->SetCurrentStoryQuestIndex(1);
    SecurePlayerPrefs::SetInt("HubTutorial_TutorialUI", 1);
    ASSERT_EQ(Account::Instance()->HardCurrency(), 0);
    ASSERT_EQ(StartFlow::PrepareFirstPlace(), nullptr);
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));

    // The day's reward greets the captain.
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "DailyRewards"; }, 30 * 5))
        << mainroad::CurrentMenu();
    ASSERT_TRUE(Press("ClaimButton"));
    engine.StepSeconds(2.0f);
    ASSERT_TRUE(Press("DailyRewardsClose"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    // The gift tree's present.
    ASSERT_TRUE(Press("GiftTreeButton"));
    ASSERT_TRUE(Press("GiftClaim"));
    // The present is opened in the treasure room; the captain turns its cards and closes it.
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName); }, 30 * 15))
        << "the treasure room shows the present";
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            finger.SeeTheTreasureRoom();
            return !engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName);
        },
        30 * 30));
    ASSERT_TRUE(Press("GiftClose"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 2));

    // The board's contracts: each is worth something; the first is taken.
    ASSERT_TRUE(Press("QuestBoardButton"));
    finger.Tap("ContractsTab");  // the board keeps the page it showed last
    engine.Step(2);
    auto* board = engine::Object::FindObjectOfType<Quorvale::Quests::QuestGiver>();
    ASSERT_TRUE(board && board->gameObject()->activeInHierarchy()) << mainroad::CurrentMenu();
    QuestObjectiveUI* first = nullptr;
    for (const auto& row : board->QuestSlots) {
        if (!row || !row->gameObject()->activeInHierarchy() || !row->quest) continue;
        if (!first) first = row.Get();
        EXPECT_GT(row->quest->QuestData->Reward, 0u);
        ASSERT_TRUE(row->rewardAmountText);
        EXPECT_NE(row->rewardAmountText->text(), "x0") << "a contract offers nothing";
    }
    ASSERT_NE(first, nullptr) << "the board offers contracts";
    EXPECT_NE(mainroad::TakeOffer(finger, engine, *first), nullptr);

    EXPECT_EQ(mainroad::ErrorLines(log), "");
}

}  // namespace
}  // namespace clean_log_road_test
