// The story on the road: a new profile starts in the story's first battle, the end screen
// finds the story's reward there, and once the story has moved on a start goes to the harbour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/end/EndScreenServices.h"
#include "game/missions/kinds/StoryMission.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/startup/StartFlow.h"
#include "game/worldmap/EnemyShipData.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

using mainroad::Afloat;

class StoryRoadTest : public ::testing::Test {
protected:
    StoryRoadTest() { mainroad::PrepareRun(dataDir.path(), 2468); }
    ~StoryRoadTest() override { mainroad::TearDownRun(); }

    // The first place of a start, as the start-up chooses it.
    void Start() {
        if (StartFlow::PrepareFirstPlace())
            LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
        else
            LoadInScenes::Instance()->LoadMenu();
    }

    engine::TempFolder dataDir{"storyroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(StoryRoadTest, ANewProfileStartsInTheFirstStoryBattleAndLaterStartsAreTheHarbour) {
    Account* account = Account::Instance();
    ASSERT_EQ(account->CurrentStoryQuestIndex(), 0);
    const auto& line = Database::Instance()->StoryQuestline;
    ASSERT_TRUE(line);
    ASSERT_GE(line->StoryQuestLineProperties.size(), 2u);
    const auto& first = line->StoryQuestLineProperties[0];
    EXPECT_EQ(first.MissionSceneName, "StoryBattle");

    Start();
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("StoryBattle") &&
                   engine::Object::FindObjectOfType<StoryMission>() && !Afloat().empty();
        },
        30 * 30))
        << "a new profile starts in the first story battle";
    ASSERT_TRUE(PlayerData::CurrentEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->StoryQuestEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IsStoryQuest);
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->StoryQuestID, StoryQuestID::StoryQuest1);
    // What the battle's end screen asks of the quests for this battle.
    const EndScreenServices& end = EndScreenServices::Current();
    ASSERT_TRUE(end.StoryQuestReward && end.ActiveStoryQuest && end.CheckStoryQuest &&
                end.StoryQuestExperience && end.HandleProgression);
    EXPECT_EQ(end.StoryQuestReward(), first.Reward);
    EXPECT_EQ(end.ActiveStoryQuest(), static_cast<int>(StoryQuestID::StoryQuest1));
    EXPECT_GT(end.StoryQuestExperience(), 0);

    // The end screen of a won story battle moves the story on and rebuilds its slot.
    account->SetCurrentStoryQuestIndex(account->CurrentStoryQuestIndex() + 1);
    end.CheckStoryQuest();
    account->Save();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("CurrentStoryQuestIndex", 0), 1) << "saved";
    const auto next = QuestManager::GetQuest<StoryQuestData>();
    ASSERT_TRUE(next);
    // The second entry asks for a level the new player does not have yet.
    EXPECT_EQ(next->QuestType, QuestType::ReachLevel);
    EXPECT_EQ(next->StoryQuestID, StoryQuestID::LevelUp);
    EXPECT_EQ(next->Amount(),
              static_cast<std::uint32_t>(line->StoryQuestLineProperties[1].LevelRequired));

    // The next start: no first story battle, the harbour.
    PlayerData::CurrentEnemy = nullptr;
    EXPECT_EQ(StartFlow::PrepareFirstPlace(), nullptr);
}

}  // namespace
