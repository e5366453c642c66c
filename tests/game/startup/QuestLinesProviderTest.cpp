// The quest lines' answers about the one governor quest: the cheats' win and whether a convoy
// sails with the player.
#include <gtest/gtest.h>

#include <memory>

#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/quests/governor/governorpage/QuestLinesProvider.h"

namespace quest_lines_provider_test {
namespace {

// The governor quest lives in QuestManager's static state, which is why the tests read and write
// it there instead of through the provider under test. Marking the registry initialised first
// means the tests set the quest record themselves.
class QuestLinesProviderTest : public ::testing::Test {
protected:
    // The registry as a profile without quests leaves it.
    QuestLinesProviderTest() { QuestManager::init = true; }

    QuestLinesProvider quests;
};

TEST_F(QuestLinesProviderTest, TheCheatWinsOnlyAGovernorQuest) {
    // Called with no quest set, the win must do nothing and must not create a record.
    quests.CompleteSettlementQuest();
    EXPECT_EQ(QuestManager::GetCurrentSettlementQuestData(), nullptr) << "nothing to win";

    auto record = std::make_shared<SettlementQuestMissionData>();
    record->SetCurrentAmount(3);
    QuestManager::SetCurrentSettlementQuest(record);
    quests.CompleteSettlementQuest();
    // The win adds ten million to the amount already held, so 3 becomes 10,000,003 and the quest
    // counts as complete.
    EXPECT_EQ(record->CurrentAmount(), 10'000'003u);
    EXPECT_TRUE(record->QuestIsComplete);
}

TEST_F(QuestLinesProviderTest, OnlyAConvoyQuestCountsAsAConvoyAtThePlayersSide) {
    struct Case {
        const char* what;
        std::shared_ptr<SettlementQuestMissionData> record;
        bool convoy;
    };
    // The middle row is a plain governor record, which shows that the record's type decides, not
    // its mere presence.
    const Case cases[] = {
        {"no governor quest", nullptr, false},
        {"another governor quest", std::make_shared<SettlementQuestMissionData>(), false},
        {"a convoy quest", std::make_shared<SettlementConvoyQuestData>(), true},
    };
    for (const Case& c : cases) {
        QuestManager::SetCurrentSettlementQuest(c.record);
        EXPECT_EQ(quests.ConvoySettlementQuestActive(), c.convoy) << c.what;
    }
}

}  // namespace
}  // namespace quest_lines_provider_test
