// Quest records: their composed descriptions, the shared records of wrappers, and the stored
// list "CurrentQuests" read back kind by kind, a damaged element left out alone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::quest_records_test {
namespace {

TEST_F(QuestsTest, DescriptionsAreComposedByKind) {
    struct Case {
        const char* name;
        QuestType type;
        std::uint32_t amount;
        Factions faction;
        ItemType item;
        LocationID location;
        std::string expected;
    };
    // Amounts of 1 and 2 cover singular and plural. The unit word follows the item, barrel for rum
    // and bolt for silk, and a deliver quest adds its destination.
    const Case cases[] = {
        {"kill one", QuestType::Kill, 1, Factions::Pirate, ItemType::None, LocationID::None,
         "Defeat 1 pirate ship"},
        {"kill two", QuestType::Kill, 2, Factions::Spanish, ItemType::None, LocationID::None,
         "Defeat 2 Spanish ships"},
        {"collect one", QuestType::Collect, 1, Factions::None, ItemType::Rum, LocationID::None,
         "Collect 1 barrel of rum"},
        {"collect two", QuestType::Collect, 2, Factions::None, ItemType::Silk, LocationID::None,
         "Collect 2 bolts of silk"},
        {"deliver names its destination", QuestType::Deliver, 2, Factions::None, ItemType::Rum,
         LocationID::Story_Quest, "Deliver 2 barrels of rum to the story waters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor writes the sentence into the record, and GetLocalisedDescription() gives
        // it on request. The two must agree, so both are compared with the same text.
        Quest quest(c.type, c.amount, c.faction, c.item, c.location, 10, ItemType::None, 5,
                    InventoryType::HubInventory, 0);
        EXPECT_EQ(quest.QuestData->Description, c.expected);
        EXPECT_EQ(quest.GetLocalisedDescription(), c.expected);
    }
    // These two kinds have no composed sentence. Text already written in the record must come back
    // unchanged, not be replaced or emptied.
    for (QuestType untouched : {QuestType::ReachLevel, QuestType::Custom}) {
        auto record = std::make_shared<QuestData>();
        record->QuestType = untouched;
        record->Description = "as written";
        Quest quest(record);
        EXPECT_EQ(quest.GetLocalisedDescription(), "as written");
    }
}

TEST_F(QuestsTest, WrappersOfOneRecordSeeEachOthersProgress) {
    auto first = std::make_shared<Quest>(QuestType::Kill, 3, Factions::Pirate, ItemType::None,
                                         LocationID::None, 0, ItemType::None, 0,
                                         InventoryType::HubInventory, 0);
    // Copies the wrapper but not the record: both wrappers point to the same QuestData, which the
    // pointer comparison below confirms.
    Quest second(*first, true);
    int updates = 0;
    // The callback belongs to this wrapper and not to the record, so of the two changes below just
    // one is counted.
    second.OnAmountUpdated = [&] { ++updates; };
    first->CurrentAmountIncrease(2);
    // Reads the 2 that the other wrapper added and stores 2 + 1 = 3, which first then sees as
    // well.
    second.SetCurrentAmount(second.QuestData->CurrentAmount() + 1);
    EXPECT_EQ(first->QuestData, second.QuestData);
    EXPECT_EQ(first->QuestData->CurrentAmount(), 3u);
    EXPECT_EQ(updates, 1);
}

// Every kind read back from "CurrentQuests" is of its own kind, with its progress and fields.
TEST_F(QuestsTest, EveryKindSurvivesTheSavedList) {
    // The fields are given distinctive values, so one that is dropped on saving comes back as a
    // different value and is noticed.
    auto plain = std::make_shared<QuestData>();
    plain->QuestType = QuestType::Deliver;
    plain->SetAmount(40);
    plain->SetCurrentAmount(12);
    plain->ItemType = ItemType::Rum;
    plain->LocationID = LocationID::Story_Quest;
    plain->RewardInventory = InventoryType::ShipInventory;
    plain->Reward = 900;
    plain->RewardType = ItemType::Silk;
    plain->Experience = 77;
    plain->Daily = true;
    // 0.25 has an exact binary form, so the value read back can be compared for equality.
    plain->FactionRewards = {{Factions::Dutch, 0.25f}};
    auto main = std::make_shared<MainStoryQuestData>();
    main->QuestType = QuestType::ReachLocation;
    main->MainQuestID = MainQuestID::MainQuest3;
    main->SetAmount(1);
    main->SetCurrentAmount(1);
    auto story = std::make_shared<StoryQuestData>();
    story->QuestType = QuestType::ReachLevel;
    story->StoryQuestID = StoryQuestID::StoryQuest2;
    story->SetAmount(5);
    story->SetCurrentAmount(4);

    // Three kinds go into one list, so the kind has to be stored with the element and the order
    // has to be kept for the indexes below.
    Profile()->SetQuestData({plain, main, story}, 3);
    // The restart makes the account rebuild its records from storage; without it the list could
    // still be the objects handed over above.
    Account* a = Restart();
    const auto read = a->GetQuestData();
    ASSERT_EQ(read.size(), 3u);
    // typeid compares the exact type. A dynamic cast to QuestData would also accept a main or
    // story record, since both derive from it.
    EXPECT_EQ(typeid(*read[0]), typeid(QuestData));
    EXPECT_EQ(read[0]->CurrentAmount(), 12u);
    EXPECT_EQ(read[0]->Amount(), 40u);
    EXPECT_EQ(read[0]->ItemType, ItemType::Rum);
    EXPECT_EQ(read[0]->LocationID, LocationID::Story_Quest);
    EXPECT_EQ(read[0]->RewardInventory, InventoryType::ShipInventory);
    EXPECT_EQ(read[0]->RewardType, ItemType::Silk);
    EXPECT_EQ(read[0]->Reward, 900u);
    EXPECT_EQ(read[0]->Experience, 77u);
    EXPECT_TRUE(read[0]->Daily);
    ASSERT_EQ(read[0]->FactionRewards.size(), 1u);
    EXPECT_EQ(read[0]->FactionRewards[0].FactionType, Factions::Dutch);
    EXPECT_EQ(read[0]->FactionRewards[0].value, 0.25f);
    auto readMain = std::dynamic_pointer_cast<MainStoryQuestData>(read[1]);
    // The cast gives null if the element came back as a plain QuestData, which would have lost its
    // MainQuestID.
    ASSERT_NE(readMain, nullptr);
    EXPECT_EQ(readMain->MainQuestID, MainQuestID::MainQuest3);
    EXPECT_EQ(readMain->CurrentAmount(), 1u);
    auto readStory = std::dynamic_pointer_cast<StoryQuestData>(read[2]);
    ASSERT_NE(readStory, nullptr);
    EXPECT_EQ(readStory->StoryQuestID, StoryQuestID::StoryQuest2);
    EXPECT_EQ(readStory->CurrentAmount(), 4u);
    EXPECT_EQ(readStory->QuestType, QuestType::ReachLevel);
}

// One element that cannot be read (an unknown kind, a damaged element, an empty one) is left
// out, logged; the other quests are read and the next save keeps them.
TEST_F(QuestsTest, ADamagedElementOfTheSavedListLosesOnlyItself) {
    // Without a "$type" the element is read as a plain quest, here with progress 1 of 3.
    const std::string good =
        R"({"Description":"keep me","QuestType":0,"_amount":3,"_currentAmount":1})";
    // An object naming an unknown kind, valid JSON that is no object, and a null: three ways for
    // an element to yield no quest.
    const char* bad[] = {
        R"({"$type":"NoSuchQuestKind","QuestType":1})",
        R"(17)",
        R"(null)",
    };
    for (const char* element : bad) {
        SCOPED_TRACE(element);
        // The running game is ended before the list is written and the account is fetched
        // afterwards, so it reads this list and not one it already held.
        Quit();
        // The damaged element sits between two good ones. A reader that stopped at it would return
        // 1 quest, and one that rejected the list would return 0.
        SecurePlayerPrefs::SetString("CurrentQuests",
                                     "[" + good + "," + element + "," + good + "]");
        // Starts before the account is fetched, because the message is logged while the list is
        // being read.
        engine::LogCapture log(false);
        Account* a = Profile();
        auto read = a->GetQuestData();
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0]->Description, "keep me");
        EXPECT_EQ(read[1]->CurrentAmount(), 1u);
        EXPECT_GT(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        // Saving and reading again shows that the shortened list is what gets stored, with both
        // good quests in it.
        a = Restart();
        EXPECT_EQ(a->GetQuestData().size(), 2u) << "the next save keeps the quests read";
    }
}

}  // namespace
}  // namespace quests_test::quest_records_test
