// Chests: the rarity draws, the chest catalogue with its saved chests, and what an opened chest
// holds and grants.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/economy/chests/EquipmentCardFx.h"
#include "game/economy/chests/RarityListHelper.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/items/api/BaseUpgradeItemData.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/liveops/push/PushNotification.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/economy/EconomyFixture.h"

namespace chests_test {
namespace {

using namespace Quorvale::MiniGames::Treasury;

// A drawable item of a set rarity and weight.
struct Item : IRarity {
    int rarity = 0, weight = 0;
    bool random = true;
    // Items sets the id to the entry's position in its list, so a drawn copy can be traced back to
    // the pool entry it came from.
    int id = 0;
    int Rarity() const override { return rarity; }
    int Weight() const override { return weight; }
    bool IsRandomItem() const override { return random; }
    // The name filter that GetRandomTreasuryItems takes is matched against this text: {"Item"}
    // lets the pool through and {"Other"} leaves nothing to draw.
    std::string_view TypeName() const { return "Item"; }
    std::shared_ptr<Item> Clone() const { return std::make_shared<Item>(*this); }
};

// Builds a pool with ids counted from 0. Weights pair up with rarities by position and may be
// fewer: Items({50, 50}, {60, 50}) gives id 0 weight 60 and id 1 weight 50, while Items({5, 20,
// 75}) leaves each weight at 0.
std::vector<std::shared_ptr<Item>> Items(std::initializer_list<int> rarities,
                                         std::initializer_list<int> weights = {}) {
    std::vector<std::shared_ptr<Item>> out;
    int id = 0;
    auto w = weights.begin();
    for (int r : rarities) {
        auto item = std::make_shared<Item>();
        item->rarity = r;
        item->id = id++;
        if (w != weights.end()) item->weight = *w++;
        out.push_back(item);
    }
    return out;
}

// Share of each index over many draws on a pinned random source.
template <class Draw>
std::map<int, double> Shares(Draw draw, int n = 20000) {
    // Seeding at each call makes a case's shares independent of the cases measured before it, so
    // cases can be added or reordered without changing the others.
    engine::Random::InitState(7);
    std::map<int, double> shares;
    // An index that is never drawn gets no key in the map. The callers rely on that when they
    // compare the number of keys with the number of expected ones.
    for (int i = 0; i < n; ++i) shares[draw()] += 1.0 / n;
    return shares;
}

// The plain draw scales by the sum of the rarities, the multiplied draw works on fixed bands out
// of 100. In [10, 0, 30] the sum is 40, so index 0 gets 10/40 = 0.25 and the zero is never drawn;
// if all are 0 the last index wins. With [5, 20, 75] x 2 the first two bands grow to 10 and 40,
// and the last entry gets the remaining 50.
TEST(RarityListTest, DrawsFollowTheRarities) {
    struct Case {
        const char* what;
        std::map<int, double> got;
        std::map<int, double> want;
    };
    const auto a = Items({10, 0, 30});
    const auto b = Items({5, 20, 75});
    auto c = Items({5, 20, 75});
    // The entry keeps its place in the list but can't be drawn, and its band of 20 goes to the
    // last entry: 75 + 20 gives the 0.95 expected below.
    c[1]->random = false;
    const Case cases[] = {
        {"[10, 0, 30]",
         Shares([&] { return RarityListHelper::GetRandomTreasuryItemsIndex(a); }),
         {{0, 0.25}, {2, 0.75}}},
        {"all 0",
         Shares([&] {
             return RarityListHelper::GetRandomTreasuryItemsIndex(Items({0, 0, 0}));
         }),
         {{2, 1.0}}},
        {"[5, 20, 75] x 1",
         Shares([&] { return RarityListHelper::GetMultipliedRandomTreasuryItemsIndex(b, 1.0f); }),
         {{0, 0.05}, {1, 0.20}, {2, 0.75}}},
        {"[5, 20, 75] x 2",
         Shares([&] { return RarityListHelper::GetMultipliedRandomTreasuryItemsIndex(b, 2.0f); }),
         {{0, 0.10}, {1, 0.40}, {2, 0.50}}},
        {"not random falls through",
         Shares([&] { return RarityListHelper::GetMultipliedRandomTreasuryItemsIndex(c, 1.0f); }),
         {{0, 0.05}, {2, 0.95}}},
    };
    for (const Case& k : cases) {
        // The size check catches an index that should never come up, and it must stop the test
        // before at() throws on a missing key.
        ASSERT_EQ(k.got.size(), k.want.size()) << k.what;
        // With 20000 draws the standard deviation of a share is at most about 0.0035, so 0.015
        // leaves room for more than four of them.
        for (auto [index, share] : k.want) EXPECT_NEAR(k.got.at(index), share, 0.015) << k.what;
    }
    // An empty list is a valid input: the index form answers -1 and the item form null, so callers
    // have to check before using the result.
    EXPECT_EQ(RarityListHelper::GetRandomTreasuryItemsIndex(std::vector<std::shared_ptr<Item>>()),
              -1);
    EXPECT_EQ(RarityListHelper::GetRandomTreasuryItem(std::vector<std::shared_ptr<Item>>()),
              nullptr);
}

TEST(RarityListTest, AChestFillsItsBudgetOfOneHundred) {
    // Both entries are equally likely to come first, but their weights differ. A first draw of 60
    // leaves 40 of the 100, too little for either entry; a first draw of 50 leaves 50, which the
    // same entry can fill again.
    const auto pool = Items({50, 50}, {60, 50});
    engine::Random::InitState(3);
    bool sawOne = false, sawTwo = false;
    for (int i = 0; i < 200; ++i) {
        const auto drawn = RarityListHelper::GetRandomTreasuryItems(pool, {"Item"}, 0, 100, 3);
        ASSERT_FALSE(drawn.empty());
        if (drawn[0]->id == 0) {
            EXPECT_EQ(drawn.size(), 1u) << "after a 60 nothing of weight 40 or less is left";
            sawOne = true;
        } else if (drawn.size() == 2) {
            EXPECT_EQ(drawn[1]->id, 1) << "only another 50 fits";
            sawTwo = true;
        }
        // This compares pointers, not values: a draw has to hand out clones, because a change to a
        // drawn item would otherwise alter the pool for later draws.
        for (const auto& d : drawn) EXPECT_NE(d, pool[static_cast<std::size_t>(d->id)]) << "copies";
    }
    // Which branch a round takes is up to chance, so the flags prove that both kinds of chest came
    // up in the 200 rounds and that the checks above really ran.
    EXPECT_TRUE(sawOne && sawTwo);
    EXPECT_TRUE(RarityListHelper::GetRandomTreasuryItems(pool, {"Other"}, 0, 100, 3).empty());
}

// Gives each test a catalogue of three chests and three content templates on top of the economy
// fixture, which supplies db and account.
class ChestsTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        data = std::make_shared<TreasuryItemsData>();
        // The rarities add up to 100, so they can be read directly as percentages in the random
        // chest test. The waits of 60, 3600 and 14400 are what the gem price test counts on.
        for (auto [id, rarity, wait] : {std::tuple{"Normal", 50, 60}, std::tuple{"Rare", 30, 3600},
                                        std::tuple{"Epic", 20, 4 * 3600}}) {
            TreasureChest chest;
            chest.Id = id;
            chest._rarity = rarity;
            chest.WaitTime = wait;
            data->TreasureChest.push_back(chest);
        }
        // The order matters to the fixed recipe test, which reads the gem template as
        // TreasuryItems[2].
        data->TreasuryItems = {std::make_shared<UpgradeMaterialTreasure>(),
                               std::make_shared<FirstMateTreasure>(),
                               std::make_shared<GemTreasure>()};
        db->GlobalTreasuryItems = data;
        catalogue = std::make_unique<TreasureCatalogue>(*data);
    }
    void TearDown() override {
        catalogue.reset();
        EconomyTest::TearDown();
    }
    // Replaces the loaded list with fresh records in the given order. It works on the list in
    // memory and does not call Save, so a test that looks at the stored text has to save first.
    void Saved(std::initializer_list<std::pair<const char*, bool>> records, bool slotOnly = true) {
        catalogue->Load().clear();
        for (auto [id, unlocking] : records) {
            TreasureInfoSaveData r = TreasureCatalogue::GetNewFixed(id, slotOnly);
            r.Unlocking = unlocking;
            catalogue->Saved().push_back(r);
        }
    }

    // Declared before the catalogue because members are destroyed in reverse order: the data then
    // outlives the catalogue built from it.
    std::shared_ptr<TreasuryItemsData> data;
    std::unique_ptr<TreasureCatalogue> catalogue;
};

TEST_F(ChestsTest, SlotsLookupsAndOpeningByIdFollowTheSavedList) {
    EXPECT_FALSE(catalogue->SlotsFull()) << "no list loaded";
    Saved({{"Normal", false}, {"Rare", false}, {"Rare", true}});
    // SlotsFull gives true while fewer than four slot-only chests are held and false once the
    // fourth is added. Chests saved with slotOnly false are not counted, as the two Epic records
    // below show.
    EXPECT_TRUE(catalogue->SlotsFull()) << "three of four slots: one is free";
    catalogue->Saved().push_back(TreasureCatalogue::GetNewFixed("Epic", false));
    EXPECT_TRUE(catalogue->SlotsFull()) << "a chest outside the slots takes none";
    catalogue->Saved().push_back(TreasureCatalogue::GetNewFixed("Epic", true));
    EXPECT_FALSE(catalogue->SlotsFull());

    // Lookup by id ignores case and gives null for an unknown id, whereas lookup by index never
    // fails here: 99 is past the end and yields the last chest.
    EXPECT_EQ(catalogue->GetTreasureChest(std::string("rARE"))->Id, "Rare");
    EXPECT_EQ(catalogue->GetTreasureChest(std::string("Gold")), nullptr);
    EXPECT_EQ(catalogue->GetTreasureChest(99)->Id, "Epic");

    // Two Rare records match, at positions 1 and 2, and the unlocking one at 2 is removed. What
    // stays is Normal, Rare, the Epic outside the slots and the Epic in a slot, so the slot-only
    // chests are at 0, 1 and 3.
    const auto opened = catalogue->OpenTreasure("rare");
    EXPECT_FALSE(opened.empty());
    const auto rest = catalogue->GetSavedSlotOnlyTreasureSlots();
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest[1].TreasureChestId, "Rare");
    EXPECT_FALSE(rest[1].Unlocking) << "the unlocking one was opened";
    EXPECT_EQ(catalogue->GetSavedSlotOnlyTreasureIndex(), (std::vector<int>{0, 1, 3}));
    // An id with no saved record opens nothing and must leave the list as it was.
    EXPECT_TRUE(catalogue->OpenTreasure("Legendary").empty());
    EXPECT_EQ(catalogue->Saved().size(), 4u);
}

TEST_F(ChestsTest, RequestsOpenAtLeastOneChest) {
    // Amounts below 1 are raised to 1, so a request of -3 still yields one chest instead of none.
    for (auto [amount, chests] : {std::pair{-3, 1}, std::pair{0, 1}, std::pair{3, 3}}) {
        TreasureInfo request;
        request.Name = "Rare";
        request.Amount = amount;
        const auto rewards = catalogue->GetTreasureReward(request, false);
        ASSERT_EQ(static_cast<int>(rewards.size()), chests) << amount;
        for (const auto& reward : rewards) {
            EXPECT_EQ(reward.TreasureInfo.TreasureChestId, "Rare");
            // Two is the smallest content a chest can have, since its recipe starts with two
            // material cards.
            EXPECT_GE(reward.Rewards.size(), 2u);
        }
    }
}

TEST_F(ChestsTest, TheRandomChestFollowsItsBands) {
    // The multiplier widens the bands from the front of the list. At 1 Normal has 50 of 100 and
    // Rare the next 30; at 2 Normal alone covers 100, and nothing is left for Rare or Epic.
    for (auto [multiplier, normal, rare] :
         {std::tuple{1.0f, 0.5, 0.3}, std::tuple{2.0f, 1.0, 0.0}}) {
        engine::Random::InitState(11);
        std::map<std::string, double> shares;
        for (int i = 0; i < 10000; ++i)
            shares[catalogue->GetNewRandom(true, false, multiplier).TreasureChestId] += 1e-4;
        EXPECT_NEAR(shares["Normal"], normal, 0.015) << multiplier;
        // A chest that was never drawn has no entry, and operator[] then adds one with 0.0, which
        // is the share expected of Rare at multiplier 2.
        EXPECT_NEAR(shares["Rare"], rare, 0.015) << multiplier;
    }
    catalogue->Load().clear();
    const TreasureInfoSaveData saved = catalogue->GetNewRandom(true, true, 1.0f);
    EXPECT_EQ(saved.Value, -1);
    ASSERT_EQ(catalogue->Load().size(), 1u) << "saved and read back";
}

TEST_F(ChestsTest, GemPricesBuyTheWaitingTime) {
    // The records are not unlocking yet, so the full wait is priced. A wait of 3600 costs 10 and
    // 14400 costs 40, one gem per 360; the wait of 60 is only a sixth of that and still costs 1.
    for (auto [id, gems] : {std::pair{"Normal", 1}, std::pair{"Rare", 10}, std::pair{"Epic", 40}})
        EXPECT_EQ(catalogue->GetGemPrice(TreasureCatalogue::GetNewFixed(id, true)), gems) << id;
}

TEST_F(ChestsTest, ADamagedTimerPricesWithinAnInt) {
    struct Case {
        const char* name;
        std::int64_t remaining;  // the stored end of the timer, in ticks
        int gems;
    };
    // The stored end of the timer can be any 64-bit value. Subtracting the current time from one
    // close to INT64_MIN would overflow, so the price has to be limited without relying on the
    // plain difference.
    const Case cases[] = {
        {"ends at the last tick there is", INT64_MAX, INT_MAX},
        {"ended before the first tick", INT64_MIN + 5, 0},
        {"ends a day before 0", -864'000'000'000, 0},
    };
    for (const Case& c : cases) {
        TreasureInfoSaveData record = TreasureCatalogue::GetNewFixed("Rare", true);
        record.Unlocking = true;
        record.RemainingTime = c.remaining;
        EXPECT_EQ(catalogue->GetGemPrice(record), c.gems) << c.name;
    }
    EXPECT_EQ(TreasureCatalogue::GemPriceOf(-60.0), 0) << "a wait below 0 costs nothing";
    // Converting a double that doesn't fit into an int is undefined in C++, so the limit has to be
    // applied before the conversion.
    EXPECT_EQ(TreasureCatalogue::GemPriceOf(1e300), INT_MAX);
}

TEST_F(ChestsTest, TheSavedListIsXmlTextAndBadTextReadsEmpty) {
    Saved({{"Rare", true}});
    catalogue->Saved()[0].RemainingTime = 638000000000000000;
    catalogue->Save();
    // The text is compared as a whole, so element order, indentation, the encoding named in the
    // header and the missing newline at the end are all part of the saved format.
    EXPECT_EQ(
        SecurePlayerPrefs::GetString("TreasureChestData", ""),
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<ArrayOfTreasureInfoSaveData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <TreasureInfoSaveData>\n"
        "    <TreasureChestId>Rare</TreasureChestId>\n"
        "    <RemainingTime>638000000000000000</RemainingTime>\n"
        "    <Unlocking>true</Unlocking>\n"
        "    <SlotOnly>true</SlotOnly>\n"
        "    <Value>-1</Value>\n"
        "    <PushNotificationId>-1</PushNotificationId>\n"
        "  </TreasureInfoSaveData>\n"
        "</ArrayOfTreasureInfoSaveData>");
    // The text breaks off inside a tag. Load must neither throw nor return part of a list.
    SecurePlayerPrefs::SetString("TreasureChestData", "<ArrayOfTreasureInfoSaveData><oops");
    EXPECT_TRUE(catalogue->Load().empty());
}

// A new record has the notification id -1. Unlocking has to store the real id in the saved record,
// because that is the link by which opening the chest later finds the notification to cancel.
TEST_F(ChestsTest, UnlockingKeepsTheNotificationAndOpeningCancelsIt) {
    Saved({{"Rare", false}});
    TreasureInfoSaveData& record = catalogue->Saved()[0];
    catalogue->UnlockTreasure(record, false);
    EXPECT_TRUE(record.Unlocking);
    EXPECT_GT(record.RemainingTime, 0);
    const int id = catalogue->Load()[0].PushNotificationId;
    EXPECT_GE(id, 0) << "the chest keeps its notification's id";
    auto scheduled = [] {
        std::vector<int> ids;
        for (const auto& n : Quorvale::Notification::PushNotification::Saved()) ids.push_back(n.Id);
        return ids;
    };
    EXPECT_NE(std::find(scheduled().begin(), scheduled().end(), id), scheduled().end());
    catalogue->OpenTreasure("Rare");
    const auto after = scheduled();
    EXPECT_EQ(std::find(after.begin(), after.end(), id), after.end()) << "cancelled on opening";
}

TEST_F(ChestsTest, TheFixedRecipeFollowsTheChestId) {
    struct Case {
        const char* id;
        std::vector<int> first;  // the first two material tiers
        int gems;                // for an owned first mate
    };
    // With these first mates owned, a recipe that comes to a first mate has to pay gems instead,
    // 10, 50 or 100 by chest. Any content other than a card or gems therefore fails the test.
    account->OwnedFirstMates = {"MateAnna", "MateBart"};
    const Case cases[] = {{"Normal", {0, 0}, 10}, {"Rare", {1, 0}, 50}, {"Epic", {2, 1}, 100}};
    for (const Case& c : cases) {
        bool sawGems = false;
        // The contents past the first two depend on chance, so each chest is filled 300 times, and
        // sawGems makes sure the gem branch was reached at least once.
        for (int i = 0; i < 300; ++i) {
            const auto contents = catalogue->SetContents(*catalogue->GetTreasureChest(c.id));
            int tiers = 0;
            for (std::size_t k = 0; k < contents.size(); ++k) {
                if (auto* card = dynamic_cast<UpgradeMaterialTreasure*>(contents[k].get())) {
                    // Only the first two tiers are fixed by the chest id, for example 2 and then 1
                    // for Epic. Later cards are counted but their tier is left open.
                    if (k < 2) {
                        EXPECT_EQ(card->Tier, c.first[k]) << c.id;
                    }
                    ++tiers;
                } else if (auto* gem = dynamic_cast<GemTreasure*>(contents[k].get())) {
                    EXPECT_EQ(gem->Amount(), c.gems) << c.id;
                    EXPECT_LE(tiers, 3) << "four cards get no first mate";
                    sawGems = true;
                } else {
                    ADD_FAILURE() << "an owned first mate turns into gems";
                }
            }
            EXPECT_GE(tiers, 2);
            EXPECT_LE(contents.size(), 4u);
        }
        EXPECT_TRUE(sawGems) << c.id;
    }
    // The recipe has to set amounts on copies. If it wrote to the template, the gems of one chest
    // would show up in the next.
    EXPECT_EQ(data->TreasuryItems[2]->Amount(), 0) << "the template is untouched";
}

TEST_F(ChestsTest, TheValueRecipeSharesTheBudgetAndMergesStacks) {
    auto gold = [] { return std::make_shared<GoldTreasure>(); };
    auto merged = TreasureCatalogue::AssignValuesToRewardTypes({gold(), gold()}, 1000);
    ASSERT_EQ(merged.size(), 1u) << "two gold contents make one card";
    EXPECT_EQ(merged[0]->Amount(), 1000);

    auto ship = std::make_shared<ShipTreasure>();
    const auto withShip = TreasureCatalogue::AssignValuesToRewardTypes({ship, gold()}, 250000);
    ASSERT_EQ(withShip.size(), 1u) << "the ship takes the whole budget";
    // The name is read through the pointer passed in, so AssignValuesToRewardTypes fills the given
    // contents themselves and not copies of them.
    EXPECT_EQ(ship->ShipName, "Grimjaw");

    auto materials = TreasureCatalogue::AssignValuesToRewardTypes(
        {std::make_shared<UpgradeMaterialTreasure>(), std::make_shared<UpgradeMaterialTreasure>()},
        100);
    EXPECT_EQ(materials.size(), 2u) << "material cards never merge";

    struct Case {
        std::shared_ptr<TreasureItem> content;
        int gold;
        int amount;
    };
    const Case amounts[] = {{std::make_shared<GemTreasure>(), 1200, 3},
                            {std::make_shared<AmmoTreasure>(), 120, 3}};
    for (const Case& c : amounts) {
        c.content->AssignValue(c.gold);
        EXPECT_EQ(c.content->Amount(), c.amount) << c.content->TypeName();
    }
    Goods({{ItemType::Rum, ItemTier::Tier1_Produce, 1}});
    GoodsTreasure goods;
    // AssignValue returns the gold actually used, not the budget. At a price of 1, the 250 units
    // kept after the cap use 250 of the 400.
    EXPECT_EQ(goods.AssignValue(400), 250) << "400 units are capped at 250";
    EXPECT_EQ(goods.Amount(), 250);
    Goods({{ItemType::Rum, ItemTier::Tier1_Produce, 1000}});
    // At a price of 1000 the budget buys 0.4 of a unit, which is raised to 1. The return value is
    // then 1000, more than the 400 offered, so a caller that subtracts it from a budget must
    // expect to go below 0.
    EXPECT_EQ(goods.AssignValue(400), 1000) << "less than a unit gives one";
    EXPECT_EQ(goods.Amount(), 1);
}

TEST_F(ChestsTest, EachGrantReachesTheProfile) {
    GoldTreasure gold;
    gold._amount = 300;
    GemTreasure gems;
    gems._amount = 7;
    AmmoTreasure ammo;
    ammo.Type = ProjectileType::Fireball;
    ammo._amount = 4;
    FreeSpinTreasure spins;
    spins._amount = 3;
    UpgradeMaterialTreasure card;
    card.SetTier(2);
    EquipmentTreasure equipment;
    equipment.ItemTier = 5;
    GoodsTreasure goods;
    goods.ItemType = ItemType::Rum;
    goods._amount = 40;
    // The balances are noted first so that the checks compare differences and don't depend on what
    // the fixture's account starts with.
    const int ammoBefore = account->OnRequestAmmoAmount(ProjectileType::Fireball);
    const int goldBefore = account->HardCurrency();
    const int gemsBefore = account->IAPCurrency();
    for (TreasureItem* item : std::initializer_list<TreasureItem*>{&gold, &gems, &ammo, &spins,
                                                                   &card, &equipment, &goods})
        item->GetTreasury();
    EXPECT_EQ(account->HardCurrency(), goldBefore + 300);
    EXPECT_EQ(account->IAPCurrency(), gemsBefore + 7);
    EXPECT_EQ(account->OnRequestAmmoAmount(ProjectileType::Fireball), ammoBefore + 4);
    // With no count stored the spins start from 2, not 0, so granting 3 stores 5.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", 0), 5) << "2 when none, + 3";
    const auto& owned = UpgradeMaterials::OwnedUpgradeMaterials();
    // There is one count per tier, 0 to 3. The tier-2 card lands in slot 2, and the equipment of
    // tier 5 is limited to slot 3 instead of writing past the end.
    ASSERT_EQ(owned.size(), 4u);
    EXPECT_EQ(owned[2], 1);
    EXPECT_EQ(owned[3], 1) << "a tier-5 item gives the top card, tier 3";
    // The total is taken over all stacks because the goods may be spread over several, and null
    // entries are skipped.
    float rum = 0.0f;
    for (const auto& stack : account->HubInventory.HardSetProperty())
        if (stack && stack->Type == ItemType::Rum) rum += stack->Amount;
    EXPECT_EQ(rum, 40.0f);

    FirstMateTreasure mate;
    mate.FirstMate = "MateAnna";
    mate.GetTreasury();
    EXPECT_EQ(account->OwnedFirstMates.back(), "MateAnna");
    // Its card names the first mate as the catalogue does, the id only when it has no record.
    mate.FirstMate = "MateCora";
    EXPECT_EQ(mate.AmountText(), "MateCora");
    auto cora = std::make_shared<BaseUpgradeItemData>();
    cora->ID = "MateCora";
    cora->Name = "Cora";
    db->FirstMates.push_back(cora);
    // The same object now shows the name, so the text is looked up at each call and not stored
    // when FirstMate is set.
    EXPECT_EQ(mate.AmountText(), "Cora");
    db->FirstMates.pop_back();
}

TEST_F(ChestsTest, GoldAndGemGrantsStopAtTheLargestBalance) {
    GoldTreasure gold;
    gold._amount = 300;
    GemTreasure gems;
    gems._amount = 120;
    // There is room for 100 more gold and the grant is 300; the gems have room for 47 and get 120.
    // A plain int addition would overflow, which is undefined, so both grants have to stop at
    // INT_MAX.
    account->SetHardCurrency(INT_MAX - 100);
    account->SetIAPCurrency(2'147'483'600);
    gold.GetTreasury();
    gems.GetTreasury();
    EXPECT_EQ(account->HardCurrency(), INT_MAX);
    EXPECT_EQ(account->IAPCurrency(), INT_MAX);
}

TEST_F(ChestsTest, SavedCardCountsBelowZeroReadAsNone) {
    ItemsProfile::Get().SetString("OwnedUpgradeMaterial", "[3,-5,2,-2147483648]");
    engine::LogCapture log;
    // Each negative count becomes 0 on its own, down to the smallest int, while the 3 and the 2
    // beside them are kept.
    EXPECT_EQ(UpgradeMaterials::OwnedUpgradeMaterials(), (std::vector<int>{3, 0, 2, 0}));
    EXPECT_TRUE(log.Contains("material cards of tier 1 (-5) is damaged"));
    UpgradeMaterial card{1};
    EXPECT_TRUE(UpgradeMaterials::AddCard(&card));
    // Counting from the damaged -5 would give -4, and the new card would stay invisible; from 0 it
    // gives 1.
    EXPECT_EQ(UpgradeMaterials::OwnedUpgradeMaterials()[1], 1) << "a card won later counts";
}

TEST_F(ChestsTest, AnUnknownSavedChestOpensAsNormal) {
    // The saved record exists but the catalogue has no chest of that id. Unlike an id without a
    // record, which gives nothing, this one must still give contents, so a saved chest is not
    // lost.
    Saved({{"Vanished", true}});
    engine::LogCapture log;
    const auto contents = catalogue->OpenTreasure("vanished");
    ASSERT_FALSE(contents.empty());
    auto* first = dynamic_cast<UpgradeMaterialTreasure*>(contents[0].get());
    ASSERT_NE(first, nullptr);
    // The first card tells the recipes apart: tier 0 is Normal, while Rare starts with 1 and Epic
    // with 2.
    EXPECT_EQ(first->Tier, 0) << "the Normal recipe";
    EXPECT_TRUE(log.Contains("Vanished"));
}

}  // namespace

namespace {

TEST_F(ChestsTest, TheContentCheckNamesWhatIsMissing) {
    engine::LogCapture log;
    // The fixture has only Normal, Rare and Epic, so the check has to report other chest ids it
    // expects, and it must stay silent about those present.
    catalogue->CheckContent(*db);
    EXPECT_TRUE(log.Contains("\"Legendary\""));
    EXPECT_TRUE(log.Contains("\"ChristmasPresent\""));
    EXPECT_FALSE(log.Contains("\"Rare\""));
    EXPECT_FALSE(log.Contains("template")) << "the three templates are there";
    EXPECT_TRUE(log.Contains("sails"));
}

TEST_F(ChestsTest, EachKindHasItsLabelAndEquipmentGlowsInItsRarityColour) {
    // The kinds' labels, as a chest lists what it can hold (by the kinds' full names).
    const std::vector<std::pair<std::shared_ptr<TreasureItem>, std::string_view>> kinds = {
        {std::make_shared<UpgradeMaterialTreasure>(), "TreasureChest/Ship"},
        {std::make_shared<EquipmentTreasure>(), "TreasureChest/Ship"},
        {std::make_shared<FirstMateTreasure>(), "TreasureChest/Ship"},
        {std::make_shared<GoldTreasure>(), "TreasureChest/Gold"},
        {std::make_shared<GemTreasure>(), "TreasureChest/Gem"},
        {std::make_shared<GoodsTreasure>(), "TreasureChest/Goods"},
        {std::make_shared<AmmoTreasure>(), "TreasureChest/Ammo"},
        {std::make_shared<FreeSpinTreasure>(), "Header/FreeSpins"},
        {std::make_shared<PaidSpinTreasure>(), "Header/FreePremiumSpins"},
        {std::make_shared<FlagsTreasure>(), "TreasureChest/Flags"},
        {std::make_shared<SailsTreasure>(), "TreasureChest/Sails"},
        {std::make_shared<SkinsTreasure>(), "TreasureChest/Skins"},
        {std::make_shared<ShipTreasure>(), "TreasureChest/Ship"},
        {std::make_shared<DummyTreasure>(), ""},
    };
    for (const auto& [kind, key] : kinds) {
        EXPECT_EQ(kind->ItemNameKey(), key) << kind->TypeName();
        // The clone is made through the base pointer, so a kind whose Clone built another type
        // would show a different label here.
        EXPECT_EQ(kind->Clone()->ItemNameKey(), key) << "copies keep their kind";
        EXPECT_EQ(TreasureItemName(kind->TypeName()), kind->ItemName()) << kind->TypeName();
    }
    EXPECT_EQ(TreasureItemName("Quorvale.MiniGames.Treasury.NoSuchKind"), "");

    // An equipment content's rarity colour tints the glow of its card; other contents are
    // refused.
    struct Case {
        int rarity;
        engine::Color colour;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 0.7f}},    {1, {0, 1, 0, 0.7f}}, {2, {0, 0.76f, 1, 0.7f}},
        {3, {1, 0.5f, 0, 0.7f}}, {7, {1, 1, 1, 0.7f}},  // outside the rarities: Common
    };
    auto* card = engine::GameObject::Create("Card")->AddComponent<EquipmentCardFx>();
    card->Glow =
        engine::GameObject::Create("Glow", card->transform())->AddComponent<engine::Image>();
    for (const Case& c : cases) {
        Quorvale::Equipment::EquipmentData item;
        item.Type = EquipmentType::Cannon;
        item.Tier = 2;
        item.RarityInt = c.rarity;
        EquipmentTreasure equipment;
        // The content carries its equipment as the saved form in seed, and GetColor has to get the
        // rarity from there.
        equipment.seed = item.Save();
        EXPECT_EQ(equipment.GetColor(), c.colour) << c.rarity;
        ASSERT_TRUE(card->SetItem(equipment));
        EXPECT_EQ(card->Glow->color(), c.colour) << c.rarity;
    }
    engine::LogCapture log(true);
    EXPECT_FALSE(card->SetItem(GoldTreasure()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The last case of the loop set this colour; a refused content must leave the glow as the
    // previous item had it.
    EXPECT_EQ(card->Glow->color(), cases[4].colour) << "unchanged";
}

}  // namespace
}  // namespace chests_test
