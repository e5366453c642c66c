// The reward kinds (what each shows, pays and when it completes) and the claim of reward lists
// in turn, with the list's chests and flags merged into one treasure-room visit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/rewards/ChestReward.h"
#include "game/economy/rewards/FlagReward.h"
#include "game/economy/rewards/GemReward.h"
#include "game/economy/rewards/IAPReward.h"
#include "game/economy/rewards/MoneyReward.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/economy/rewards/RewardHelper.h"
#include "game/economy/rewards/SkinReward.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "tests/game/economy/RewardsFixture.h"

namespace reward_kinds_test {
namespace {

// Claims rewards against the fixture's profile and compares gold (HardCurrency), gems
// (IAPCurrency), material cards and unlock lists before and after. What must be paid at once is
// read straight after the claim; completion is a counter raised by the callback, read again once
// Frames has advanced the engine. Tests that expect a room visit call MakeLoader before claiming
// and follow the visit through started and unloaded. Counting keeps a reference to the counter, so
// the counter has to outlive the claim it watches.
class RewardKindsTest : public economy_test::RewardsTest {};

// Sets the amount alone and leaves scaling and bounds at their defaults; the sums below count on
// Gold(40) paying exactly 40.
std::shared_ptr<MoneyReward> Gold(int amount) {
    auto gold = std::make_shared<MoneyReward>();
    gold->_amount = amount;
    return gold;
}

// The id is stored without a look at the catalogue, which lets tests hold an unknown chest or one
// spelled in another case.
std::shared_ptr<ChestReward> Chest(const char* id, int amount = 1) {
    auto chest = std::make_shared<ChestReward>();
    chest->_name = id;
    chest->_amount = amount;
    return chest;
}

std::shared_ptr<FlagReward> Flags(std::vector<std::string> ids, std::string treasure = "") {
    auto flags = std::make_shared<FlagReward>();
    flags->Flag = std::move(ids);
    flags->Treasure = std::move(treasure);
    return flags;
}

TEST_F(RewardKindsTest, GoldScalesWithTheLevelWithinItsBoundsAndCompletesASecondLater) {
    struct Case {
        int level, min, max, pays;
        const char* shows;
    };
    // The scaled amount is _amount times level plus one: 10 x (2 + 1) = 30 and 10 x (20 + 1) =
    // 210. With bounds 50 and 100 the first is raised to 50 and the second cut to 100; the last
    // two rows pay 30 and 210 as they are.
    const Case cases[] = {
        {2, 50, 100, 50, "50"},
        {20, 50, 100, 100, "100"},
        {2, 0, 0, 30, "30"},  // no maximum: unclamped
        {20, 0, 0, 210, "210"},
    };
    for (const Case& c : cases) {
        account->SetLevel(c.level);
        MoneyReward reward;
        reward._amount = 10;
        reward.UseXpMultiply = true;
        reward._minAmount = c.min;
        reward._maxAmount = c.max;
        EXPECT_EQ(reward.GetAmount(), c.pays) << c.level << " " << c.max;
        EXPECT_EQ(reward.Amount(), c.shows);
        const int before = account->HardCurrency();
        int done = 0;
        reward.ClaimReward({}, 999, "", Counting(done));  // the amount argument is not used
        EXPECT_EQ(account->HardCurrency(), before + c.pays);
        EXPECT_EQ(done, 0) << "the coins fly first";
        // Runs past the second the coins take. It also has to finish inside this pass, because the
        // callback writes to done, which ends with it.
        Frames(1.1f);
        EXPECT_EQ(done, 1);
    }
    EXPECT_EQ(Gold(5)->Key(), "Gold");
    EXPECT_FLOAT_EQ(Gold(5)->ImageScale(), 0.6f);
}

TEST_F(RewardKindsTest, TheKindsShowAndGrantWhatTheyHold) {
    // Gems: the three-argument claim adds its own amount.
    GemReward gems;
    gems._amount = 7;
    const int gemsBefore = account->IAPCurrency();
    int gemsDone = 0;
    // The two-argument claim pays the reward's own 7 and the next one its argument 3, so the
    // balance rises by 10 without a frame being run.
    gems.ClaimReward({}, Counting(gemsDone));
    gems.ClaimReward({}, 3, "", Counting(gemsDone));
    EXPECT_EQ(account->IAPCurrency(), gemsBefore + 10);
    EXPECT_EQ(gems.Amount(), "7");

    // Two chests show as "X2" and, merged, hand over two opened chests (granted at once).
    auto rare = Chest("rARE", 2);
    // The id is matched without regard to case: "rARE" finds the chest whose catalogue id is
    // "Rare", and the opened chests carry the catalogue's spelling.
    EXPECT_EQ(rare->Amount(), "X2");
    EXPECT_TRUE(rare->CanCombine());
    EXPECT_EQ(rare->GetCombineId(), "TreasureChest");
    EXPECT_EQ(Chest("Nowhere")->Name(), "") << "a chest the catalogue lacks has no name";
    const int cards = Cards();
    const CombinedItem opened = rare->GetCombinedItem();
    ASSERT_EQ(opened.size(), 2u);
    for (const TreasureReward& chest : opened)
        EXPECT_EQ(chest.TreasureInfo.TreasureChestId, "Rare");
    EXPECT_GT(Cards(), cards) << "the contents are granted when the combined item is made";

    // Flags: one unknown id is skipped; with no chest named the flags show in "Legendary".
    auto flags = Flags({"Atlantis", "Pirate"});
    // The label counts the ids as listed, unknown ones included: two ids give "X2" although one
    // flag is granted.
    EXPECT_EQ(flags->Amount(), "X2");
    const CombinedItem shown = flags->GetCombinedItem();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].TreasureInfo.TreasureChestId, "Legendary");
    ASSERT_EQ(shown[0].Rewards.size(), 1u);
    EXPECT_EQ(shown[0].Rewards[0]->Name(), "Pirate");
    EXPECT_EQ(RewardClaims::ReadUnlocks<std::string>("FlagUnlocks"),
              std::vector<std::string>{"Pirate"});
    // Building the combined item is what unlocks, so this second call runs the unlock again; the
    // stored list must still hold a single "Pirate".
    flags->GetCombinedItem();
    EXPECT_EQ(RewardClaims::ReadUnlocks<std::string>("FlagUnlocks").size(), 1u)
        << "a flag unlocked already is listed once";
    int flagDone = 0;
    flags->ClaimReward({}, 1, "Atlantis", Counting(flagDone));
    EXPECT_EQ(flagDone, 1) << "an unknown flag completes at once";
    Flags({})->ClaimReward({}, Counting(flagDone));
    EXPECT_EQ(flagDone, 2) << "no flag listed: at once";

    // A skin group claimed twice is listed once; both claims complete at once.
    SkinReward skin;
    skin.Type = SkinType::SteamPunk;
    int skinDone = 0;
    skin.ClaimReward({}, Counting(skinDone));
    skin.ClaimReward({}, Counting(skinDone));
    EXPECT_EQ(skinDone, 2);
    EXPECT_EQ(RewardClaims::ReadUnlocks<SkinType>("SkinUnlocksGroups"),
              std::vector<SkinType>{SkinType::SteamPunk});

    // A product reward without an alternative shows nothing and completes at once; an unknown
    // product completes at once too.
    IAPReward product;
    EXPECT_EQ(product.Icon(), nullptr);
    EXPECT_EQ(product.Name(), "");
    EXPECT_EQ(product.Amount(), "");
    EXPECT_FALSE(product.CanCombine());
    int productDone = 0;
    product.ClaimReward({}, Counting(productDone));
    product.ClaimReward({}, 1, "no.such.product", Counting(productDone));
    EXPECT_EQ(productDone, 2);
    // With an alternative it is the alternative that is seen and paid.
    product.QuestReward = Gold(40);
    EXPECT_EQ(product.Amount(), "40");
    const int gold = account->HardCurrency();
    product.ClaimReward({}, nullptr);
    EXPECT_EQ(account->HardCurrency(), gold + 40);
}

TEST_F(RewardKindsTest, ListsArePaidAtOnceInOneSaveWithTheirChestsAndFlagsInOneVisit) {
    MakeLoader();
    Frames(0.2f);
    // [chest A, gold, flag F, chest B]: all paid now and in the save store; A's claim shows A,
    // F and B in one visit while the coins fly.
    const int cards = Cards();
    const int gold = account->HardCurrency();
    int done = 0;
    RewardHelper::ClaimRewards({Chest("Normal"), Gold(100), Flags({"Pirate"}), Chest("Epic")}, {},
                               Counting(done));
    EXPECT_GT(Cards(), cards) << "both chests are opened while the plan is built";
    EXPECT_EQ(RewardClaims::ReadUnlocks<std::string>("FlagUnlocks"),
              std::vector<std::string>{"Pirate"});
    EXPECT_EQ(loader->Queue().size(), 3u) << "two chests and the flags' chest, one visit";
    EXPECT_EQ(account->HardCurrency(), gold + 100) << "the gold does not wait for the room";
    // Reads the save store rather than the account, so it fails if the gold were changed in memory
    // alone.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), gold + 100) << "saved with the rest";
    // The room closes within this stretch because Frames presses close on each chest it presents;
    // done is left unread until the coins have had their time too.
    Frames(1.5f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(unloaded, 1);
    Frames(1.0f);
    EXPECT_EQ(done, 1) << "after the room and the coins";
    Frames(2.0f);
    EXPECT_EQ(done, 1) << "once";
    EXPECT_EQ(started, 1);

    struct Case {
        const char* name;
        QuestRewardList list;
        // Both paid values are measured from the balance before the claim; the call count is read
        // once, after both waits.
        int paidAtOnce, paidAfterASecond, calledAfter;  // calls after 0, 1 and 2 s
    };
    // Lists with nothing to pay still call back, so a waiting caller can go on. For the two golds
    // 10 + 20 = 30 is there at once and still 30 a second later: landing coins pay nothing more.
    const Case cases[] = {
        {"an empty list", {}, 0, 0, 1},
        {"a list of none", {nullptr}, 0, 0, 1},
        {"two golds side by side, never merged", {Gold(10), Gold(20)}, 30, 30, 1},
    };
    for (const Case& c : cases) {
        const int before = account->HardCurrency();
        int calls = 0;
        // None of these lists holds a chest or flag, so no visit starts and started stays at 1 for
        // the check at the end.
        RewardHelper::ClaimRewards(c.list, {}, Counting(calls));
        EXPECT_EQ(account->HardCurrency(), before + c.paidAtOnce) << c.name;
        Frames(1.05f);
        EXPECT_EQ(account->HardCurrency(), before + c.paidAfterASecond) << c.name;
        Frames(1.05f);
        EXPECT_EQ(calls, c.calledAfter) << c.name;
    }

    // Without a completion callback every reward is still paid.
    const int before = account->HardCurrency();
    RewardHelper::ClaimRewards({Gold(1), Chest("Normal"), Gold(2)}, {}, nullptr);
    Frames(4.0f);
    EXPECT_EQ(account->HardCurrency(), before + 3);
    EXPECT_EQ(started, 2);
}

TEST_F(RewardKindsTest, AProductRewardGrantsTheProductAndShowsItInTheRoom) {
    MakeLoader();
    Frames(0.2f);
    auto pack = std::make_shared<IAPCurrencyProduct>();
    pack->ProductId = "reward.gems";
    pack->Titel = "Chest of gems";
    pack->Amount = 25;
    IAPManager::GetAllProducts().push_back(pack);
    // Removes the product in its destructor, which also runs when an ASSERT returns early;
    // otherwise the product would stay in the static list for later tests.
    struct Unlist {
        std::shared_ptr<IAPProduct> pack;
        ~Unlist() { std::erase(IAPManager::GetAllProducts(), pack); }
    } unlist{pack};

    IAPReward reward;
    EXPECT_EQ(reward.GetName("reward.gems", 1), "Chest of gems");
    EXPECT_EQ(reward.GetName("no.such.product", 1), "");
    const int gems = account->IAPCurrency();
    int done = 0;
    // The product's 25 gems are added before the call returns, but the callback waits for the
    // room, unlike the unknown product above.
    reward.ClaimReward({}, 1, "reward.gems", Counting(done));
    EXPECT_EQ(account->IAPCurrency(), gems + 25) << "granted as a completed purchase, at once";
    ASSERT_EQ(loader->Queue().size(), 1u);
    // The chest serves as wrapping: the fixture's catalogue holds no "Legendary", and the one
    // reward inside is the product.
    EXPECT_EQ(loader->Queue()[0].TreasureInfo.TreasureChestId, "Legendary");
    ASSERT_EQ(loader->Queue()[0].Rewards.size(), 1u);
    EXPECT_EQ(loader->Queue()[0].Rewards[0]->Name(), "Chest of gems");
    EXPECT_EQ(done, 0) << "after the room";
    Frames(2.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(RewardKindsTest, FindItemTypeMatchesTheKindExactly) {
    auto gems = std::make_shared<GemReward>();
    const QuestRewardList list = {Gold(1), gems};
    // Shared pointers compare by address, so this wants the list's own object back and not an
    // equal copy.
    EXPECT_EQ(RewardHelper::FindItemType<GemReward>(list), gems);
    EXPECT_EQ(RewardHelper::FindItemType<ChestReward>(list), nullptr);
    EXPECT_EQ(RewardHelper::FindItemType<QuestReward>(list), nullptr) << "kinds do not match";
}

}  // namespace
}  // namespace reward_kinds_test
