// The main and story questlines: what each check puts in its slot for the stored level and the
// acceptance, and what it answers.
#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/events/HubEvents.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::questlines_test {
namespace {

// One row gives the stored state (story, index, level, accepted) and then what the check must do
// with it. In the table answer and eventRaised are opposites: a check answers true where an open
// entry waits for acceptance, and in the other rows it raises the slot's update event.
struct SlotCase {
    const char* name;
    bool story;
    int index;
    int level;
    bool accepted;
    bool answer;
    bool eventRaised;
    bool slotFilled;
    QuestType type;
    int id;  // the slot record's questline id
};

// The two lines open at different levels although every catalogue entry asks for 5. A main entry
// needs stored level 5, so level 4 still gives a ReachLevel quest. A story entry opens one level
// early: at level 4 index 0 gives the ReachLocation quest of StoryQuest1, and at level 3 it gives
// ReachLevel.
TEST_F(QuestsTest, BothChecksFillTheirSlotsByLevelAndAcceptance) {
    // Both id enumerations are cast to int so that one column can hold either. Story rows compare
    // a StoryQuestID with levelUp, so the level quest must have the same number in both
    // enumerations.
    const int levelUp = static_cast<int>(MainQuestID::LevelUp);
    const int main1 = static_cast<int>(MainQuestID::MainQuest1);
    const int story1 = static_cast<int>(StoryQuestID::StoryQuest1);
    const int story3 = static_cast<int>(StoryQuestID::StoryQuest3);
    // The main entry and every story entry ask for level 5.
    const SlotCase cases[] = {
        {"main below its level", false, 0, 4, true, false, true, true, QuestType::ReachLevel,
         levelUp},
        {"main unlocked, not accepted", false, 0, 5, false, true, false, true,
         QuestType::ReachLevel, levelUp},
        {"main accepted", false, 0, 5, true, false, true, true, QuestType::ReachLocation, main1},
        {"main past the line", false, 1, 9, true, false, true, false, QuestType::Kill, 0},
        {"story one level early, first entry starts unasked", true, 0, 4, false, false, true, true,
         QuestType::ReachLocation, story1},
        {"story two levels early", true, 0, 3, true, false, true, true, QuestType::ReachLevel,
         levelUp},
        {"third story entry waits for acceptance", true, 2, 4, false, true, false, true,
         QuestType::ReachLevel, levelUp},
        {"third story entry accepted", true, 2, 4, true, false, true, true,
         QuestType::ReachLocation, story3},
        {"story past the line", true, 3, 9, true, false, true, false, QuestType::Kill, 0},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: Restart calls for the quest types to be registered again, and
        // SetLevel quits and reloads the profile, so the account is fetched and its indexes are
        // set only afterwards.
        Restart();
        RegisterQuestTypes();
        SetLevel(c.level);
        QuestManager::Initialise();
        Account* a = Profile();
        if (c.story)
            a->SetCurrentStoryQuestIndex(c.index);
        else
            a->SetCurrentMainQuestIndex(c.index);
        const char* key = c.story ? "AcceptedStoryQuest" : "AcceptedMainQuest";
        // Written in every row, 0 included, so that the acceptance of the row before cannot carry
        // over.
        engine::PlayerPrefs::SetInt(key, c.accepted ? 1 : 0);
        int events = 0;
        auto& slotEvent = c.story ? HubEvents::OnStoryQuestUpdated : HubEvents::OnMainQuestUpdated;
        // Subscribed after Initialise, so that an event raised during the setup is not counted as
        // the check's own.
        slotEvent.Add(this, [&] { ++events; });
        const bool answer =
            c.story ? QuestManager::CheckStoryQuest() : QuestManager::CheckMainQuest();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(events > 0, c.eventRaised);
        const auto slot = c.story ? QuestManager::StoryQuest : QuestManager::MainQuest;
        ASSERT_EQ(slot != nullptr, c.slotFilled);
        // A finished line leaves its slot empty, so the Kill type and id 0 of those rows are
        // fillers that are not compared.
        if (!slot) continue;
        EXPECT_EQ(slot->QuestData->QuestType, c.type);
        const int id =
            c.story
                ? static_cast<int>(
                      std::dynamic_pointer_cast<StoryQuestData>(slot->QuestData)->StoryQuestID)
                : static_cast<int>(
                      std::dynamic_pointer_cast<MainStoryQuestData>(slot->QuestData)->MainQuestID);
        EXPECT_EQ(id, c.id);
        // Each filled slot carries the 5 of the catalogue, also in the story rows that open at
        // level 4.
        EXPECT_EQ(slot->QuestData->Amount(), 5u);
        if (c.type == QuestType::ReachLocation) {
            EXPECT_EQ(slot->QuestData->Reward, c.story ? 300u : 700u);
            EXPECT_GT(slot->QuestData->Experience, 0u);
            // A repeated check keeps the same quest.
            c.story ? QuestManager::CheckStoryQuest() : QuestManager::CheckMainQuest();
            // This compares the pointers, so a new quest with equal contents would fail.
            EXPECT_EQ(c.story ? QuestManager::StoryQuest : QuestManager::MainQuest, slot);
        }
        // The acceptance is reset at the levels where the line is still locked: below 5 for main,
        // below 4 for story. The default of 1 makes a missing key fail, so the check must leave a
        // real 0 behind.
        if (c.level < 4 || (!c.story && c.level < 5)) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 1), 0) << "the acceptance is reset";
        }
        EXPECT_TRUE(Profile()->GetQuestData().empty()) << "the slots are not stored";
    }
}

// The shown level is one above the stored one: the quest's amount is 5 and its text says 6. At
// stored level 5 the same slot turns into an offer with a claim button and the title of the
// waiting entry.
TEST_F(QuestsTest, TheSlotDescriptionAsksForTheShownLevelOrNamesTheEntry) {
    SetLevel(4);
    QuestManager::Initialise();
    QuestManager::CheckMainQuest();
    ASSERT_TRUE(QuestManager::MainQuest);
    EXPECT_EQ(QuestManager::MainQuest->QuestData->GetDescription(), "Reach level 6");
    EXPECT_FALSE(QuestManager::MainQuest->QuestData->ShowProgressBar());
    EXPECT_FALSE(QuestManager::MainQuest->QuestData->ShowAbandonQuestButton());
    SetLevel(5);
    QuestManager::Initialise();
    // True because nothing has accepted the quest: the fixture deletes the key in SetUp.
    EXPECT_TRUE(QuestManager::CheckMainQuest());
    EXPECT_TRUE(QuestManager::MainQuest->QuestData->ShowClaimButton());
    EXPECT_EQ(QuestManager::MainQuest->QuestData->GetDescription(),
              MainQuestline::GetQuestTitle(MainQuestID::MainQuest1));
    EXPECT_EQ(MainQuestline::GetEnemyName(MainQuestID::LevelUp), "");
    EXPECT_FALSE(MainQuestline::GetEnemyName(MainQuestID::MainQuest10).empty());
    EXPECT_EQ(MainQuestline::GetLogDescription(MainQuestID::MainQuest10), "Last Stand.");
}

}  // namespace
}  // namespace quests_test::questlines_test
