#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/quests/story/MainQuestAcceptUI.h"
#include "game/quests/story/StoryQuestAcceptUI.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test {
namespace {

// An accept panel with its texts and button, created active.
template <class Panel>
Panel* AcceptPanel() {
    engine::GameObject* root = engine::GameObject::Create("Accept");
    root->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    panel->Title = engine::GameObject::Create("Title", root->transform())->AddComponent<engine::Text>();
    panel->DescriptionText =
        engine::GameObject::Create("Description", root->transform())->AddComponent<engine::Text>();
    panel->Reward =
        engine::GameObject::Create("Reward", root->transform())->AddComponent<engine::Text>();
    panel->AcceptButton = engine::GameObject::Create("AcceptButton", root->transform());
    root->SetActive(true);
    return panel;
}

TEST_F(QuestsTest, TheAcceptButtonShowsFromTheLevelBeforeTheEntrysLevel) {
    db->MainQuestline->MainQuestLineProperties[0].LevelRequired = 10;
    for (const auto& [level, shown] : {std::pair{8, false}, std::pair{9, true}, std::pair{10, true}}) {
        SCOPED_TRACE(level);
        Profile()->SetLevel(level);
        auto* panel = AcceptPanel<MainQuestAcceptUI>();
        EXPECT_EQ(panel->AcceptButton->activeSelf(), shown);
        EXPECT_EQ(panel->Title->text(), MainQuestline::GetQuestTitle(MainQuestID::MainQuest1));
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(QuestsTest, TheMainRewardIsAbbreviatedUntilTheLanguageChanges) {
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    db->MainQuestline->MainQuestLineProperties[0].Reward = 12000;
    db->StoryQuestline->StoryQuestLineProperties[0].Reward = 12000;
    auto* main = AcceptPanel<MainQuestAcceptUI>();
    auto* story = AcceptPanel<StoryQuestAcceptUI>();
    EXPECT_EQ(main->Reward->text(), "12K");
    EXPECT_EQ(story->Reward->text(), "12K");
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(main->Reward->text(), "12000");
    EXPECT_EQ(story->Reward->text(), "12K") << "the story panel leaves its reward alone";
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
}

TEST_F(QuestsTest, AcceptingTakesTheNextQuestIntoItsSlot) {
    Profile()->SetLevel(5);
    auto* main = AcceptPanel<MainQuestAcceptUI>();
    auto* story = AcceptPanel<StoryQuestAcceptUI>();
    main->Accept();
    story->Accept();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedMainQuest", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedStoryQuest", 0), 1);
    ASSERT_TRUE(QuestManager::GetQuest<MainStoryQuestData>());
    EXPECT_EQ(QuestManager::GetQuest<MainStoryQuestData>()->MainQuestID, MainQuestID::MainQuest1);
    ASSERT_TRUE(QuestManager::GetQuest<StoryQuestData>());
    EXPECT_EQ(QuestManager::GetQuest<StoryQuestData>()->StoryQuestID, StoryQuestID::StoryQuest1);

    // A finished line fills nothing.
    Profile()->SetCurrentMainQuestIndex(1);
    auto* done = AcceptPanel<MainQuestAcceptUI>();
    EXPECT_EQ(done->Title->text(), "");
}

}  // namespace
}  // namespace quests_test
