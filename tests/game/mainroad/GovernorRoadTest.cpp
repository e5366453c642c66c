// The governor quests with the real content: a settlement's governor page lists its tiers'
// cards, accepts the first quest after its dialogue, and the quest is the game's governor quest,
// in the quest log's governor category and still there after a restart of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShopData.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/quests/ui/QuestCategoryData.h"
#include "tests/game/mainroad/RoadRun.h"

namespace governor_road_test {
namespace {

using Quorvale::Quests::SettlementQuestsUI;
using State = Quorvale::Quests::GovernorQuestItem::GovernorQuestState;

class GovernorRoadTest : public ::testing::Test {
protected:
    GovernorRoadTest() { mainroad::PrepareRun(dataDir.path(), 4321); }
    ~GovernorRoadTest() override { mainroad::TearDownRun(); }

    engine::TempFolder dataDir{"governorroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(GovernorRoadTest, TheGovernorsFirstQuestIsAcceptedAndSurvivesARestart) {
    engine.Step(5);
    ASSERT_NE(Database::Instance(), nullptr) << "the catalogue names the settlement menus' tabs";
    auto havanna = engine::Resources::Load<Quorvale::Hub::ShopData>("settlements/Havanna");
    ASSERT_NE(havanna, nullptr);
    engine::GameObject* go =
        engine::Object::Instantiate(engine::Templates::Find("Settlement/GovernorPage"));
    ASSERT_NE(go, nullptr);
    auto* page = go->GetComponent<SettlementQuestsUI>();
    ASSERT_NE(page, nullptr);
    page->SetMenuData(havanna);
    ASSERT_EQ(page->_settlementQuestsTab.size(), 2u) << "a tier per level";
    ASSERT_EQ(page->_governorQuestItems.size(), 3u);
    EXPECT_EQ(page->_governorQuestItems[0]->CurrentState, State::Available);
    EXPECT_EQ(page->_governorQuestItems[1]->CurrentState, State::InActive);
    EXPECT_EQ(page->_governorQuestItems[0]->TitleText->text(), "1.Harbour Watch");

    // The start dialogue plays through (no dialogue box here), then the quest is taken.
    page->OnQuestButtonClick(0);
    auto record = QuestManager::GetCurrentSettlementQuestData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->QuestOwner, LocationID::Settlement_Havanna);
    EXPECT_EQ(record->FactionOwner, Factions::Spanish);
    EXPECT_EQ(page->_governorQuestItems[0]->CurrentState, State::Active);
    GovernorQuestsCategoryData governors;
    EXPECT_TRUE(governors.SupportType(record.get())) << "the log's governor category";

    // The profile's next save, then a new run of the game reads the quest back.
    Account::Instance()->Save();
    engine::Object::Destroy(go);
    mainroad::ReadSaveAgain();
    Account::Instance()->Load();
    mainroad::RestartArea("quests");
    RegisterQuestTypes();
    QuestManager::Initialise();
    engine.Step(5);
    auto loaded = QuestManager::GetCurrentSettlementQuestData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded.get(), record.get()) << "read again from the store";
    EXPECT_EQ(loaded->SettlementQuestDataPath, "quests/governor/HarbourWatch");
    EXPECT_EQ(loaded->QuestOwner, LocationID::Settlement_Havanna);
    EXPECT_EQ(loaded->TierLevel, 0);
    EXPECT_EQ(loaded->GetDescription(), record->Description);
}

}  // namespace
}  // namespace governor_road_test
