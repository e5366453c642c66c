// The registry: the four-quest cap beside the main slot, the tables of what the quests ask
// for, progress from goods changes, and claims that pay only what is finished and held.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/events/HubEvents.h"
#include "game/profile/api/IProfile.h"
#include "game/ships/api/PlayerShipData.h"
#include "tests/game/quests/QuestsFixture.h"
#include "tests/support/RecordingScreens.h"

namespace quests_test::quest_registry_test {
namespace {

// Builds a quest that is not yet in the registry. It rewards 100 with no reward item, which a
// claim pays in gold, and carries 20 as its experience argument.
std::shared_ptr<Quest> Offer(QuestType type, std::uint32_t amount, ItemType item = ItemType::None,
                             Factions faction = Factions::None,
                             LocationID location = LocationID::None) {
    return std::make_shared<Quest>(type, amount, faction, item, location, 100, ItemType::None, 20,
                                   InventoryType::HubInventory, 0);
}

TEST_F(QuestsTest, FourQuestsFillTheRegistryButTheMainSlotStillFills) {
    QuestManager::Initialise();
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(QuestManager::CreateQuest(Offer(QuestType::Kill, 1)), nullptr);
    // A copy of the list of shared pointers, so the comparison after the refusals checks that the
    // same quests are still there in the same order.
    const auto before = QuestManager::Quests;
    // The cap has to hold for a ready-made quest and for the overloads that build one from their
    // arguments, so each is tried against the full registry.
    EXPECT_EQ(QuestManager::CreateQuest(Offer(QuestType::Kill, 1)), nullptr);
    EXPECT_EQ(QuestManager::CreateQuest(QuestType::Kill, Factions::Pirate, 1, 1, ItemType::None, 1),
              nullptr);
    EXPECT_EQ(QuestManager::CreateQuest(QuestType::Collect, ItemType::Rum, 1, 1, ItemType::None, 1,
                                        InventoryType::HubInventory),
              nullptr);
    EXPECT_EQ(QuestManager::CreateQuest(QuestType::Deliver, ItemType::Rum, LocationID::Hub, 1, 1,
                                        ItemType::None, 1, InventoryType::ShipInventory),
              nullptr);
    EXPECT_EQ(QuestManager::CreateQuest(QuestType::ReachLocation, LocationID::Hub, 1,
                                        ItemType::None, 1, InventoryType::HubInventory),
              nullptr);
    EXPECT_EQ(QuestManager::Quests, before);
    EXPECT_EQ(QuestManager::TotalQuestsCount, 4);
    // The main quest has a slot of its own and is accepted with four ordinary quests already
    // listed.
    EXPECT_NE(
        QuestManager::CreateMainQuest(QuestType::ReachLevel, 5, LocationID::None, 0, ItemType::None,
                                      0, InventoryType::HubInventory, MainQuestID::LevelUp),
        nullptr);
    EXPECT_NE(QuestManager::GetQuest<MainStoryQuestData>(), nullptr);
    // The profile stores the ordinary records themselves, not the slot.
    const auto stored = Profile()->GetQuestData();
    ASSERT_EQ(stored.size(), 4u);
    // Pointer equality: the profile holds the same records as the quests, so progress made on a
    // quest is what the profile saves.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stored[i], QuestManager::Quests[i]->QuestData);
}

TEST_F(QuestsTest, TheTablesFollowWhatEachQuestStillAsks) {
    QuestManager::Initialise();
    // The three quests differ in what they ask for and where they end: a place for the kill, none
    // for the collect, and the same place again for the deliver.
    auto kill = QuestManager::CreateQuest(
        Offer(QuestType::Kill, 2, ItemType::None, Factions::Dutch, LocationID::Story_Quest));
    auto collect = QuestManager::CreateQuest(Offer(QuestType::Collect, 5, ItemType::Rum));
    auto deliver = QuestManager::CreateQuest(
        Offer(QuestType::Deliver, 3, ItemType::Silk, Factions::None, LocationID::Story_Quest));
    struct Row {
        const char* stage;
        bool dutch, rum, silk, hub, story;
    };
    // The five answers are checked together at each stage, so progress on one quest that disturbs
    // another's entry shows up at once.
    auto check = [](const Row& r) {
        SCOPED_TRACE(r.stage);
        EXPECT_EQ(QuestManager::IsFactionRequiredByQuest(Factions::Dutch), r.dutch);
        EXPECT_EQ(QuestManager::IsItemRequiredByQuest(ItemType::Rum), r.rum);
        EXPECT_EQ(QuestManager::IsItemRequiredByQuest(ItemType::Silk), r.silk);
        EXPECT_EQ(QuestManager::IsLocationRequiredByQuest(LocationID::Hub), r.hub);
        EXPECT_EQ(QuestManager::IsLocationRequiredByQuest(LocationID::Story_Quest), r.story);
    };
    // No place is flagged yet although two quests name one: a location is reported once a quest
    // that ends there is finished.
    check({"all open", true, true, true, false, false});
    // 2 of 2 finishes the kill. No other quest asks for the Dutch, so the faction is dropped.
    QuestManager::HandleProgression(Factions::Dutch, 2);
    check({"kill done: its place is flagged", false, true, true, false, true});
    QuestManager::HandleProgression(ItemType::Rum, 5);
    check({"collect done: the harbour is flagged", false, false, true, true, true});
    // Deliver progress also names the place. Story_Quest was already flagged by the kill and
    // simply stays so.
    QuestManager::HandleProgression(ItemType::Silk, LocationID::Story_Quest, 3);
    check({"deliver done", false, false, false, true, true});
    // The collect and deliver quests carry Factions::None, and that must not count as a faction
    // somebody asks for.
    EXPECT_FALSE(QuestManager::IsFactionRequiredByQuest(Factions::None));
    EXPECT_EQ(QuestManager::GetQuestsByLocationID(LocationID::Hub),
              (std::vector<std::shared_ptr<Quest>>{collect}))
        << "quests without a place are the harbour's";
    // Both quests of the place are returned, in the order in which they were created.
    EXPECT_EQ(QuestManager::GetQuestsByLocationID(LocationID::Story_Quest),
              (std::vector<std::shared_ptr<Quest>>{kill, deliver}));
}

TEST_F(QuestsTest, GoodsChangesMoveCollectAndDeliverProgress) {
    QuestManager::Initialise();
    auto collect = QuestManager::CreateQuest(Offer(QuestType::Collect, 50, ItemType::Rum));
    auto deliver = QuestManager::CreateQuest(
        Offer(QuestType::Deliver, 50, ItemType::Rum, Factions::None, LocationID::Story_Quest));
    // Both quests ask for rum but count different holdings. The collect quest reaches 30 + 15 =
    // 45, the deliver quest 15.
    Goods(InventoryType::HubInventory, ItemType::Rum, 30);
    Goods(InventoryType::ShipInventory, ItemType::Rum, 15);
    EXPECT_EQ(collect->QuestData->CurrentAmount(), 45u) << "warehouse plus ship";
    EXPECT_EQ(deliver->QuestData->CurrentAmount(), 15u) << "the ship's hold only";
    // Progress follows the stock down as well as up: 30 + 5 = 35 for the collect quest. Adding up
    // the gains alone would have kept 45 and 15.
    Goods(InventoryType::ShipInventory, ItemType::Rum, 5);  // sold from the ship
    EXPECT_EQ(deliver->QuestData->CurrentAmount(), 5u);
    EXPECT_EQ(collect->QuestData->CurrentAmount(), 35u);
}

TEST_F(QuestsTest, ACollectClaimTakesTheWarehouseFirstThenTheShip) {
    QuestManager::Initialise();
    Account* a = Profile();
    auto collect = QuestManager::CreateQuest(Offer(QuestType::Collect, 50, ItemType::Rum));
    Goods(InventoryType::HubInventory, ItemType::Rum, 30);
    // 70 rum for a quest asking 50: the claim empties the 30 in the warehouse and takes 20 of the
    // 40 aboard, leaving 20.
    Goods(InventoryType::ShipInventory, ItemType::Rum, 40);
    const int gold = a->HardCurrency();
    const int experience = static_cast<int>(collect->QuestData->Experience);
    // With an experience of 0 the later comparison would pass even if the claim granted nothing.
    ASSERT_GT(experience, 0);
    // The experience the claim hands to the profile.
    struct Ledger : IProfile {
        // The provider takes ownership of the ledger, so the sum is kept in a variable of the
        // test, where it can be read after the claim.
        int* granted;
        explicit Ledger(int* g) : granted(g) {}
        void GainExperience(int amount) override { *granted += amount; }
    };
    int granted = 0;
    providers::Provider<IProfile>::Install(std::make_unique<Ledger>(&granted));
    int claimed = 0;
    QuestManager::OnQuestClaimed.Add([&](const std::shared_ptr<QuestData>&) { ++claimed; });
    ASSERT_TRUE(QuestManager::ClaimQuest(collect));
    EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Rum), 0);
    EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Rum), 20);
    // The 100 is the reward set by Offer().
    EXPECT_EQ(a->HardCurrency(), gold + 100);
    EXPECT_EQ(granted, experience) << "the experience is granted";
    // A paid quest leaves the list, the count and the profile's stored records together; one left
    // behind in any of them could be claimed again.
    EXPECT_TRUE(QuestManager::Quests.empty());
    EXPECT_EQ(QuestManager::TotalQuestsCount, 0);
    EXPECT_TRUE(a->GetQuestData().empty());
    EXPECT_EQ(claimed, 1);
}

// A game killed right after any write a claim makes starts again with the quest paid and gone
// from the list, or with neither.
TEST_F(QuestsTest, AGameKilledAfterAnyWriteOfAClaimHasItPaidOnce) {
    QuestManager::Initialise();
    Account* a = Profile();
    auto collect = QuestManager::CreateQuest(Offer(QuestType::Collect, 50, ItemType::Rum));
    Goods(InventoryType::HubInventory, ItemType::Rum, 60);
    struct Ledger : IProfile {
        void GainExperience(int) override {}
    };
    providers::Provider<IProfile>::Install(std::make_unique<Ledger>());
    // Saved before the recording starts, so the files on disk hold the unpaid quest and the goods,
    // and what is recorded comes from the claim.
    a->Save();
    // The claim runs inside the recorder, which hands back the files written during it.
    const auto files = FilesWrittenBy([&] { ASSERT_TRUE(QuestManager::ClaimQuest(collect)); });
    // The two readers fetch the stored gold and the stored quest list, the two things that have to
    // change together. The last argument is the gold this claim pays.
    ExpectEveryKillKeepsTheClaimWhole(
        files, [] { return SecurePlayerPrefs::GetInt("HardCurrency", 0); },
        [] { return SecurePlayerPrefs::GetString("CurrentQuests", ""); }, 100);
}

// A claim of a quest whose progress falls short, or whose goods are no longer there, is
// refused: nothing is paid, taken or removed.
TEST_F(QuestsTest, AClaimOfAnUnfinishedOrUncoveredQuestChangesNothing) {
    struct Case {
        const char* name;
        QuestType type;
        int hub, ship;
        bool finishedProgress;
    };
    // Each case asks for 20. The collect quest finds 10 rum in the warehouse and none aboard; the
    // deliver quest finds 10 aboard, and the 50 in the warehouse do not count for it.
    const Case cases[] = {
        {"kill short of its amount", QuestType::Kill, 0, 0, false},
        {"collect whose goods were sold since", QuestType::Collect, 10, 0, true},
        {"deliver without the goods aboard", QuestType::Deliver, 50, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoQuests();
        auto quest = QuestManager::CreateQuest(
            Offer(c.type, 20, c.type == QuestType::Kill ? ItemType::None : ItemType::Rum,
                  Factions::Pirate, LocationID::Hub));
        quest->QuestData->RewardInventory = c.type == QuestType::Deliver
                                                ? InventoryType::ShipInventory
                                                : InventoryType::HubInventory;
        Goods(InventoryType::HubInventory, ItemType::Rum, c.hub);
        Goods(InventoryType::ShipInventory, ItemType::Rum, c.ship);
        // Done after the goods are set, because a change of goods recalculates collect and deliver
        // progress and would replace this 20.
        if (c.finishedProgress) quest->QuestData->SetCurrentAmount(20);
        Account* a = Profile();
        const int gold = a->HardCurrency();
        engine::LogCapture log(false);
        // With progress forced to 20, the refusal has to come from counting the goods at the
        // moment of the claim, not from the stored progress.
        EXPECT_FALSE(QuestManager::ClaimQuest(quest));
        EXPECT_TRUE(log.Contains("Quest claim refused"));
        EXPECT_EQ(a->HardCurrency(), gold);
        EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Rum), c.hub);
        EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Rum), c.ship);
        EXPECT_EQ(QuestManager::Quests.size(), 1u);
        EXPECT_FALSE(quest->RewardClaimed);
    }
}

// A goods reward goes where there is room for it: its holding, else the other one, else split
// between them (the goods the quest takes make room too). With room for it in neither, the
// claim is refused with a message and nothing is taken, paid or removed.
TEST_F(QuestsTest, AGoodsRewardIsPaidWhereItFitsOrTheClaimIsRefused) {
    struct Case {
        const char* name;
        QuestType type;  // Collect 10 rum from the warehouse, or Deliver 50 lumber from the ship
        int hubRoom, shipRoom, reward;
        bool paid;
        int hubGain, shipGain;  // lumber, the quest's own goods taken included
    };
    // With 100 to pay, rooms of 30 and 110 put it all aboard, 30 and 80 split it into 30 and 70,
    // and 30 and 50 hold 80, which is too little. In the deliver case 50 lumber leave the ship, so
    // its room is 20 + 50 = 70, enough for 60, and the net gain is 60 - 50 = 10.
    const Case cases[] = {
        {"the warehouse has room", QuestType::Collect, 200, 50, 100, true, 100, 0},
        {"the hold takes what the warehouse cannot", QuestType::Collect, 30, 110, 100, true, 0,
         100},
        {"split between the two", QuestType::Collect, 30, 80, 100, true, 30, 70},
        {"no room in the two together", QuestType::Collect, 30, 50, 100, false, 0, 0},
        {"the goods delivered make the room", QuestType::Deliver, 0, 20, 60, true, 0, 10},
    };
    // Declared outside the loop because the account is handed its address, which must stay valid
    // through all the cases.
    PlayerShipData ship;
    ship.InventorySpace = 1.0f;  // the most slots: a hold of 120
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoQuests();
        RecordingScreens& screens = RecordingScreens::Install();
        Account* a = Profile();
        // Stack size and ship are set before the rooms are measured, since both decide how much
        // fits.
        a->WarehouseStackSize.SetProperty(300);
        a->SetCurrentPlayerShipData(&ship);
        // The rooms for lumber: the warehouse's single stack and the hold's stacks.
        Goods(InventoryType::HubInventory, ItemType::Lumber, 0);
        Goods(InventoryType::ShipInventory, ItemType::Lumber, 0);
        // The rum goes in before the measuring, so the space it occupies is already taken off the
        // result.
        Goods(InventoryType::HubInventory, ItemType::Rum, 10);
        int hubSize = 0, hold = 0;
        // Asked with an amount of 0 for the sake of the last argument, which receives the room for
        // lumber while none is stored.
        a->InventoryHasSpace(InventoryType::HubInventory, ItemType::Lumber, 0, hubSize);
        a->InventoryHasSpace(InventoryType::ShipInventory, ItemType::Lumber, 0, hold);
        // Both rooms must be at least as large as the case wants, or the amounts filled in below
        // would be negative.
        ASSERT_GE(hubSize, c.hubRoom);
        ASSERT_GE(hold, std::max(c.shipRoom, 50)) << "the hold holds " << hold;
        // Fills up all but the wanted room. With a measured room of 300 and 30 wanted, 270 lumber
        // go in.
        Goods(InventoryType::HubInventory, ItemType::Lumber, hubSize - c.hubRoom);
        a->AddInventoryItem(InventoryType::ShipInventory,
                            InventoryItem(ItemType::Lumber, hold - c.shipRoom));
        const bool deliver = c.type == QuestType::Deliver;
        auto quest = QuestManager::CreateQuest(std::make_shared<Quest>(
            c.type, deliver ? 50 : 10, Factions::None, deliver ? ItemType::Lumber : ItemType::Rum,
            LocationID::Hub, c.reward, ItemType::Lumber, 20,
            deliver ? InventoryType::ShipInventory : InventoryType::HubInventory, 0));
        // Marks the quest finished, so that the room for the reward is what decides the claim.
        quest->QuestData->SetCurrentAmount(quest->QuestData->Amount());
        // Counted after the filling, so the gains compared below are the net effect of the claim
        // alone.
        const int hubBefore = a->GetItemCount(InventoryType::HubInventory, ItemType::Lumber);
        const int shipBefore = a->GetItemCount(InventoryType::ShipInventory, ItemType::Lumber);

        engine::LogCapture log(false);
        EXPECT_EQ(QuestManager::ClaimQuest(quest), c.paid);
        EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Lumber),
                  hubBefore + c.hubGain);
        EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Lumber),
                  shipBefore + c.shipGain);
        EXPECT_EQ(QuestManager::Quests.size(), c.paid ? 0u : 1u);
        if (!c.paid) {
            // The rum was asked for by the quest, so a refused claim must leave the warehouse with
            // the full 10.
            EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Rum), 10)
                << "the goods asked are given back";
            EXPECT_EQ(Profile()->GetQuestData().size(), 1u);
            EXPECT_TRUE(log.Contains("Quest claim refused"));
            EXPECT_EQ(screens.messages.size(), 1u) << "the player is told";
        } else {
            EXPECT_TRUE(screens.messages.empty());
        }
    }
    // The ship is a local of this test, so the account has to let go of its address before it is
    // destroyed.
    Profile()->SetCurrentPlayerShipData(nullptr);
}

TEST_F(QuestsTest, ClaimsOfCustomOrUnlistedQuests) {
    QuestManager::Initialise();
    Account* a = Profile();
    // A record of the Custom kind with no amount set; claiming it succeeds and marks it claimed,
    // yet the 500 is not added to the gold.
    auto custom = std::make_shared<QuestData>();
    custom->QuestType = QuestType::Custom;
    custom->Reward = 500;
    auto quest = QuestManager::CreateQuest(std::make_shared<Quest>(custom));
    const int gold = a->HardCurrency();
    ASSERT_TRUE(QuestManager::ClaimQuest(quest));
    EXPECT_EQ(a->HardCurrency(), gold) << "a custom quest pays through its own record";
    EXPECT_TRUE(quest->RewardClaimed);

    // Capturing starts after the first claim, so the message below belongs to the second.
    engine::LogCapture log(false);
    // This quest was never passed to CreateQuest. It is also unfinished, but the message shows
    // that the lookup in the list comes first.
    EXPECT_FALSE(QuestManager::ClaimQuest(Offer(QuestType::Kill, 1)));
    EXPECT_TRUE(log.Contains("Unable to find specified Quest"));
}

// A quest's gold adds to the purse without wrapping: a full purse stays full, and a stored
// reward past the largest int pays up to the largest balance.
TEST_F(QuestsTest, AQuestsGoldStopsAtTheLargestBalance) {
    struct Case {
        int balance;
        std::uint32_t reward;
        int expected;
    };
    // INT_MAX is 2,147,483,647. The first sum would be 2,500,000,000, the second passes the limit
    // by 50, and the third reward does not fit an int even before it is added. The last case shows
    // that an ordinary sum, 10 + 100, is left alone.
    const Case cases[] = {
        {2'000'000'000, 500'000'000u, INT_MAX},
        {INT_MAX - 50, 100u, INT_MAX},
        {10, 3'000'000'000u, INT_MAX},
        {10, 100u, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.reward));
        NoQuests();
        Account* a = Profile();
        a->SetHardCurrency(c.balance);
        auto kill = QuestManager::CreateQuest(Offer(QuestType::Kill, 1));
        // Changed on the record after the quest was listed: the claim reads the reward when it
        // pays, not when the quest is created.
        kill->QuestData->Reward = c.reward;
        kill->QuestData->SetCurrentAmount(1);
        ASSERT_TRUE(QuestManager::ClaimQuest(kill));
        EXPECT_EQ(a->HardCurrency(), c.expected);
        // The stored balance is compared too, so the limit holds for what the next start will
        // read.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), c.expected);
    }
}

TEST_F(QuestsTest, AbandoningRemovesTheQuestAndAnnouncesIt) {
    QuestManager::Initialise();
    auto quest = QuestManager::CreateQuest(Offer(QuestType::Kill, 2));
    int removed = 0, abandoned = 0;
    quest->OnQuestRemoved = [&] { ++removed; };
    QuestManager::OnAbandonQuest.Add(this, [&](const std::shared_ptr<QuestData>&) { ++abandoned; });
    QuestManager::AbandonQuest(quest);
    // The second call finds the quest already gone. The quest's own removal callback stays at 1,
    // while the registry's event is raised again.
    QuestManager::AbandonQuest(quest);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(abandoned, 2) << "announced even when the quest was not listed";
    EXPECT_TRUE(QuestManager::Quests.empty());
    // The profile's list is emptied with the registry's, so the abandoned quest does not return
    // after a restart.
    EXPECT_TRUE(Profile()->GetQuestData().empty());
}

}  // namespace
}  // namespace quests_test::quest_registry_test
