// The registry: the four-quest cap beside the main slot, the tables of what the quests ask
// for, progress from goods changes, and claims that pay only what is finished and held.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/events/HubEvents.h"
#include "game/profile/IProfile.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test {
namespace {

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
    const auto before = QuestManager::Quests;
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
    EXPECT_NE(
        QuestManager::CreateMainQuest(QuestType::ReachLevel, 5, LocationID::None, 0, ItemType::None,
                                      0, InventoryType::HubInventory, MainQuestID::LevelUp),
        nullptr);
    EXPECT_NE(QuestManager::GetQuest<MainStoryQuestData>(), nullptr);
    // The profile stores the ordinary records themselves, not the slot.
    const auto stored = Profile()->GetQuestData();
    ASSERT_EQ(stored.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stored[i], QuestManager::Quests[i]->QuestData);
}

TEST_F(QuestsTest, TheTablesFollowWhatEachQuestStillAsks) {
    QuestManager::Initialise();
    auto kill = QuestManager::CreateQuest(
        Offer(QuestType::Kill, 2, ItemType::None, Factions::Dutch, LocationID::Story_Quest));
    auto collect = QuestManager::CreateQuest(Offer(QuestType::Collect, 5, ItemType::Rum));
    auto deliver = QuestManager::CreateQuest(
        Offer(QuestType::Deliver, 3, ItemType::Silk, Factions::None, LocationID::Story_Quest));
    struct Row {
        const char* stage;
        bool dutch, rum, silk, hub, story;
    };
    auto check = [](const Row& r) {
        SCOPED_TRACE(r.stage);
        EXPECT_EQ(QuestManager::IsFactionRequiredByQuest(Factions::Dutch), r.dutch);
        EXPECT_EQ(QuestManager::IsItemRequiredByQuest(ItemType::Rum), r.rum);
        EXPECT_EQ(QuestManager::IsItemRequiredByQuest(ItemType::Silk), r.silk);
        EXPECT_EQ(QuestManager::IsLocationRequiredByQuest(LocationID::Hub), r.hub);
        EXPECT_EQ(QuestManager::IsLocationRequiredByQuest(LocationID::Story_Quest), r.story);
    };
    check({"all open", true, true, true, false, false});
    QuestManager::HandleProgression(Factions::Dutch, 2);
    check({"kill done: its place is flagged", false, true, true, false, true});
    QuestManager::HandleProgression(ItemType::Rum, 5);
    check({"collect done: the harbour is flagged", false, false, true, true, true});
    QuestManager::HandleProgression(ItemType::Silk, LocationID::Story_Quest, 3);
    check({"deliver done", false, false, false, true, true});
    EXPECT_FALSE(QuestManager::IsFactionRequiredByQuest(Factions::None));
    EXPECT_EQ(QuestManager::GetQuestsByLocationID(LocationID::Hub),
              (std::vector<std::shared_ptr<Quest>>{collect}))
        << "quests without a place are the harbour's";
    EXPECT_EQ(QuestManager::GetQuestsByLocationID(LocationID::Story_Quest),
              (std::vector<std::shared_ptr<Quest>>{kill, deliver}));
}

TEST_F(QuestsTest, GoodsChangesMoveCollectAndDeliverProgress) {
    QuestManager::Initialise();
    auto collect = QuestManager::CreateQuest(Offer(QuestType::Collect, 50, ItemType::Rum));
    auto deliver = QuestManager::CreateQuest(
        Offer(QuestType::Deliver, 50, ItemType::Rum, Factions::None, LocationID::Story_Quest));
    Goods(InventoryType::HubInventory, ItemType::Rum, 30);
    Goods(InventoryType::ShipInventory, ItemType::Rum, 15);
    EXPECT_EQ(collect->QuestData->CurrentAmount(), 45u) << "warehouse plus ship";
    EXPECT_EQ(deliver->QuestData->CurrentAmount(), 15u) << "the ship's hold only";
    Goods(InventoryType::ShipInventory, ItemType::Rum, 5);  // sold from the ship
    EXPECT_EQ(deliver->QuestData->CurrentAmount(), 5u);
    EXPECT_EQ(collect->QuestData->CurrentAmount(), 35u);
}

TEST_F(QuestsTest, ACollectClaimTakesTheWarehouseFirstThenTheShip) {
    QuestManager::Initialise();
    Account* a = Profile();
    auto collect = QuestManager::CreateQuest(Offer(QuestType::Collect, 50, ItemType::Rum));
    Goods(InventoryType::HubInventory, ItemType::Rum, 30);
    Goods(InventoryType::ShipInventory, ItemType::Rum, 40);
    const int gold = a->HardCurrency();
    const int experience = static_cast<int>(collect->QuestData->Experience);
    ASSERT_GT(experience, 0);
    // The experience the claim hands to the profile.
    struct Ledger : IProfile {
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
    EXPECT_EQ(a->HardCurrency(), gold + 100);
    EXPECT_EQ(granted, experience) << "the experience is granted";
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
    a->Save();
    const auto files = FilesWrittenBy([&] { ASSERT_TRUE(QuestManager::ClaimQuest(collect)); });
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
    const Case cases[] = {
        {"kill short of its amount", QuestType::Kill, 0, 0, false},
        {"collect whose goods were sold since", QuestType::Collect, 10, 0, true},
        {"deliver without the goods aboard", QuestType::Deliver, 50, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestManager::ResetForTests();
        Profile()->SetQuestData({}, 0);
        QuestManager::Initialise();
        auto quest = QuestManager::CreateQuest(
            Offer(c.type, 20, c.type == QuestType::Kill ? ItemType::None : ItemType::Rum,
                  Factions::Pirate, LocationID::Hub));
        quest->QuestData->RewardInventory = c.type == QuestType::Deliver
                                                ? InventoryType::ShipInventory
                                                : InventoryType::HubInventory;
        Goods(InventoryType::HubInventory, ItemType::Rum, c.hub);
        Goods(InventoryType::ShipInventory, ItemType::Rum, c.ship);
        if (c.finishedProgress) quest->QuestData->SetCurrentAmount(20);
        Account* a = Profile();
        const int gold = a->HardCurrency();
        engine::LogCapture log(false);
        EXPECT_FALSE(QuestManager::ClaimQuest(quest));
        EXPECT_TRUE(log.Contains("Quest claim refused"));
        EXPECT_EQ(a->HardCurrency(), gold);
        EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Rum), c.hub);
        EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Rum), c.ship);
        EXPECT_EQ(QuestManager::Quests.size(), 1u);
        EXPECT_FALSE(quest->RewardClaimed);
    }
}

TEST_F(QuestsTest, ClaimsOfCustomOrUnlistedQuests) {
    QuestManager::Initialise();
    Account* a = Profile();
    auto custom = std::make_shared<QuestData>();
    custom->QuestType = QuestType::Custom;
    custom->Reward = 500;
    auto quest = QuestManager::CreateQuest(std::make_shared<Quest>(custom));
    const int gold = a->HardCurrency();
    ASSERT_TRUE(QuestManager::ClaimQuest(quest));
    EXPECT_EQ(a->HardCurrency(), gold) << "a custom quest pays through its own record";
    EXPECT_TRUE(quest->RewardClaimed);

    engine::LogCapture log(false);
    EXPECT_FALSE(QuestManager::ClaimQuest(Offer(QuestType::Kill, 1)));
    EXPECT_TRUE(log.Contains("Unable to find specified Quest"));
}

TEST_F(QuestsTest, AbandoningRemovesTheQuestAndAnnouncesIt) {
    QuestManager::Initialise();
    auto quest = QuestManager::CreateQuest(Offer(QuestType::Kill, 2));
    int removed = 0, abandoned = 0;
    quest->OnQuestRemoved = [&] { ++removed; };
    QuestManager::OnAbandonQuest.Add(this, [&](const std::shared_ptr<QuestData>&) { ++abandoned; });
    QuestManager::AbandonQuest(quest);
    QuestManager::AbandonQuest(quest);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(abandoned, 2) << "announced even when the quest was not listed";
    EXPECT_TRUE(QuestManager::Quests.empty());
    EXPECT_TRUE(Profile()->GetQuestData().empty());
}

}  // namespace
}  // namespace quests_test
