// The tier curve and the upgrade item: the telling rows of the curve, the saturating speed
// curve, card splits, saved tiers, and prices past the 32-bit range.
#include "game/items/upgrades/BaseUpgradeItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "game/foundation/content/DamageModifier.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/ships/api/SpeedModifier.h"

namespace upgrade_item_test {
namespace {

// Pins the numbers of the tier curve and how upgrade items use them. A total tier gives a sum of
// levels, the levels times the rarity band give the item's multiplier, and the stat records, forge
// costs and card needs follow from those. Items read their saved tier from the global profile
// under the asset's ID and write it back on a forge, so the fixture installs an empty profile for
// each test and tests use IDs of their own. The material tests cover how levels are paid in cards
// and how the owned cards are stored.
class UpgradeItemTest : public ::testing::Test {
protected:
    UpgradeItemTest() { ItemsProfile::Set(std::make_shared<MemoryItemsProfile>()); }
    ~UpgradeItemTest() override { ItemsProfile::Set(nullptr); }

    // Damage has a level effect and speed has a percent of its own, so the two stats take
    // different paths through the curve. The order in Modifiers is the order of CurrentStats.
    static std::shared_ptr<BaseUpgradeItemData> Asset(const char* id) {
        auto data = std::make_shared<BaseUpgradeItemData>();
        data->ID = id;
        data->SlotNumber = UpgradeSlot::Cannon;
        auto damage = std::make_shared<DamageModifier>();
        damage->Base = 2.0f;
        damage->LevelEffect = 0.5f;
        auto speed = std::make_shared<SpeedModifier>();
        speed->Modifier = 1.0f;
        data->Modifiers = {damage, speed};
        return data;
    }
};

TEST_F(UpgradeItemTest, TheCurveRowsAtTotalTiers0_1_20And21) {
    struct Row {
        int tier;
        std::int64_t levels;
        int maxLevel;
        std::int64_t gold;
        int forge;
        int rarity;
        int tierInBand;
        float multiplier;
        float normalised;
        float speed;
    };
    // A -1 means that the column is not checked in that row. Levels and gold fit 15000 and 5000000
    // times (tier / 20) to the power 2.3: tier 1 gives 15 levels and 5089 gold. The multiplier is
    // levels x rarity, so tier 21 gives 16781 x 5 = 83905, and its share of the 60000 soft cap is
    // 1.3984, not cut at 1.
    const std::vector<Row> rows = {
        {0, 0, 15, 0, 5089, 0, 5, 0.0f, 0.0f, 0.0f},
        {1, 15, 60, 5089, 19970, 1, 1, 15.0f, 0.00025f, 0.08f},
        {20, 15000, 1781, 5000000, -1, 4, 5, 60000.0f, 1.0f, 34.59f},
        {21, 16781, -1, -1, -1, 5, 1, 83905.0f, 1.3984f, -1.0f},
    };
    for (const Row& r : rows) {
        BaseUpgradeItem item(Asset("Row"), 1, r.tier);
        EXPECT_EQ(BaseUpgradeItem::TotalLevelsForTier(r.tier), r.levels) << r.tier;
        if (r.maxLevel >= 0) {
            // The levels missing to the next tier: 16781 - 15000 = 1781 at tier 20.
            EXPECT_EQ(item.MaxLevel, r.maxLevel) << r.tier;
        }
        if (r.gold >= 0) {
            EXPECT_EQ(BaseUpgradeItem::CummulativeCostsForTotalTier(r.tier), r.gold) << r.tier;
        }
        if (r.forge >= 0) {
            // The forge price is the step between two cumulative costs: tier 1 costs 19970, which
            // brings the total from 5089 to 25059.
            EXPECT_EQ(item.UpgradeCosts(), r.forge) << r.tier;
        }
        // Five tiers make a rarity band: 20 is the fifth tier of band 4 and 21 the first of band
        // 5. Tier 0 is the special case, with rarity 0 but tier 5.
        EXPECT_EQ(item.Rarity(), r.rarity) << r.tier;
        EXPECT_EQ(item.Tier(), r.tierInBand) << r.tier;
        EXPECT_FLOAT_EQ(item.TotalItemMultiplier(), r.multiplier) << r.tier;
        EXPECT_NEAR(item.NormalizedMultiplier(), r.normalised, 0.00005f) << r.tier;
        if (r.speed >= 0.0f) {
            // The figures fit 40 x (1 - exp(-2 x levels / 15000)): 15 levels give 0.08 and 15000
            // give 34.59, so the speed approaches 40 without reaching it.
            EXPECT_NEAR(BaseUpgradeItem::CalculateTotalItemMultiplier(r.tier, 40), r.speed, 0.005f)
                << r.tier;
        }
    }
    EXPECT_EQ(BaseUpgradeItem::SoftCapMultiplier(), 60000.0f);
    EXPECT_EQ(BaseUpgradeItem(Asset("Twenty"), 1, 20).NormalizedMultiplier(), 1.0f);
}

TEST_F(UpgradeItemTest, CombatLevelsMapOntoTheCurve) {
    // Level 500 stands where total tier 20 does: 25.94 of a maximum of 30 is the same share as
    // 34.59 of 40.
    EXPECT_NEAR(BaseUpgradeItem::CalculateDRmultiplierAtCombatLevel(30, 500), 25.94f, 0.005f);
    EXPECT_FLOAT_EQ(BaseUpgradeItem::CalculateTotalItemMultiplierAtCombatLevel(500), 60000.0f);
    // The level curve has the same power of 2.3: 60000 x (10 / 500)^2.3 = 7.422.
    EXPECT_NEAR(BaseUpgradeItem::CalculateTotalItemMultiplierAtCombatLevel(10), 7.422f, 0.001f);
}

TEST_F(UpgradeItemTest, StatRecordsGrowWithTheTier) {
    BaseUpgradeItem item(Asset("Stats"), 1, 20);
    ASSERT_EQ(item.CurrentStats.size(), 2u);
    // Damage: the asset's percent plus the total multiplier times its level effect.
    EXPECT_FLOAT_EQ(item.CurrentStats[0]->Multiplier(), 30000.0f);
    // The level effect of 0.5 halves the multiplier but not the normalised value, which still
    // reads as full at tier 20.
    EXPECT_FLOAT_EQ(item.CurrentStats[0]->Normalized(), 1.0f);
    EXPECT_FLOAT_EQ(item.CurrentStats[0]->Base(), 2.0f);
    // Speed: its own percent plus the saturating curve with maximum 40.
    EXPECT_NEAR(item.CurrentStats[1]->Multiplier(), 35.59f, 0.005f);
    EXPECT_NEAR(item.CurrentStats[1]->Normalized(), 35.59f / 40.0f, 0.0005f);
    auto stats = item.GetStats();
    EXPECT_FLOAT_EQ(stats->DamageMultiplier(), 30000.0f);
    EXPECT_FLOAT_EQ(stats->DamageBase(), 2.0f);
    // The first record is still held here, so a new one cannot get the same address by chance.
    EXPECT_NE(item.GetStats(), stats) << "a fresh record on every call";
}

TEST_F(UpgradeItemTest, SavedTiersOnlyRaiseAndForgesSave) {
    // The saved tier lies under the asset's ID, which is why both items below are named "Saved".
    ItemsProfile::Get().SetInt("Saved", 7);
    EXPECT_EQ(BaseUpgradeItem(Asset("Saved"), 1, 0).TotalTier, 7);
    EXPECT_EQ(BaseUpgradeItem(Asset("Saved"), 1, 9).TotalTier, 9) << "a lower save never lowers";

    BaseUpgradeItem item(Asset("Forged"), 1, 0);
    EXPECT_FALSE(item.CanUpgrade(14));
    EXPECT_TRUE(item.CanUpgrade(15));
    // Going from tier 0 to 1 takes 15 levels, so 20 - 15 = 5 are handed back for the caller to
    // use.
    EXPECT_EQ(item.Upgrade(20), 5) << "what the forge did not need comes back";
    EXPECT_EQ(item.TotalTier, 1);
    EXPECT_EQ(item.MaxLevel, 60);
    // The default of -1 tells a missing save from a saved tier.
    EXPECT_EQ(ItemsProfile::Get().GetInt("Forged", -1), 1);
    auto clone = item.GetClone();
    EXPECT_EQ(clone->TotalTier, 1);
    // The clone points to the same asset, so a change to the asset would show in both items.
    EXPECT_EQ(clone->UpgradeItemData(), item.UpgradeItemData());
}

TEST_F(UpgradeItemTest, CostsPastTheOldOverflowStayPositiveAndSaturate) {
    // From total tier 280 the cumulative gold no longer fits 32 bits.
    EXPECT_GT(BaseUpgradeItem::CummulativeCostsForTotalTier(280), std::int64_t{INT_MAX});
    // 279 and 280 lie on either side of the point where the total leaves 32 bits.
    for (int tier : {279, 280, 400, 2000}) {
        BaseUpgradeItem item(Asset("Big"), 1, tier);
        // Worked out in 64 bits. The two totals may be past the int range while their difference
        // still fits: at tier 280 the step is only about 18 million.
        const std::int64_t exact = BaseUpgradeItem::CummulativeCostsForTotalTier(tier + 1) -
                                   BaseUpgradeItem::CummulativeCostsForTotalTier(tier);
        EXPECT_GT(item.UpgradeCosts(), 0) << tier;
        EXPECT_EQ(item.UpgradeCosts(), exact > INT_MAX ? INT_MAX : exact) << tier;
        EXPECT_GT(item.MaxLevel, 0) << tier;
    }
    // The next tier after INT_MAX has no int value, so the test asks only that the price does not
    // turn negative.
    BaseUpgradeItem top(Asset("Top"), 1, INT_MAX);
    EXPECT_GE(top.UpgradeCosts(), 0);
}

TEST_F(UpgradeItemTest, TierIconsFromTheLastEntryReached) {
    // The entry with the highest threshold not above the asked tier wins: 5 lies between 3 and 8
    // and takes the entry of 3.
    BaseUpgradeItemData data;
    data.TierIcons.resize(2);
    data.TierIcons[0].Tier = 3;
    data.TierIcons[1].Tier = 8;
    EXPECT_EQ(data.TierIconData(2).Tier, 0) << "none reached: an empty entry";
    EXPECT_EQ(data.TierIconData(2).Icon, nullptr);
    EXPECT_EQ(data.TierIconData(5).Tier, 3);
    EXPECT_EQ(data.TierIconData(30).Tier, 8);
}

TEST(UpgradeMaterialsTest, LevelAmountsSplitIntoCards) {
    struct Case {
        int levels;
        std::vector<int> cards;
    };
    // The cards are worth 1, 30, 100 and 250 levels, and the results fit passes that take one of
    // each card that still fits: 500 = 250 + 100 + 30 + 1, then 100, then 19 more ones. So 500
    // does not become two cards of 250. Zero and negative amounts leave the list empty.
    for (const Case& c : std::vector<Case>{{500, {20, 1, 2, 1}},
                                           {235, {5, 1, 2, 0}},
                                           {0, {}},
                                           {-4, {}},
                                           {381 * 3 + 1, {4, 3, 3, 3}}}) {
        std::vector<int> owned;
        UpgradeMaterials::SplitIntoCards(c.levels, owned);
        EXPECT_EQ(owned, c.cards) << c.levels;
    }
    EXPECT_EQ(UpgradeMaterials::ValueOf(2), 100);
    // A tier without a value of its own counts as 1, like the lowest card.
    EXPECT_EQ(UpgradeMaterials::ValueOf(9), 1);
}

TEST_F(UpgradeItemTest, OwnedCardsAreABareIntegerArrayInTheSaveStore) {
    EXPECT_TRUE(UpgradeMaterials::OwnedUpgradeMaterials().empty()) << "nothing saved yet";
    ItemsProfile::Get().SetString("OwnedUpgradeMaterial", "[3,0,2,1,7]");
    UpgradeMaterials::LoadOwnedMaterial();
    EXPECT_EQ(UpgradeMaterials::OwnedUpgradeMaterials(), (std::vector<int>{3, 0, 2, 1, 7}))
        << "a tier above 3 is kept";
    // The split adds to the list it is given: 31 = 30 + 1 raises the first two counts by one and
    // leaves the others alone.
    UpgradeMaterials::SplitIntoCards(31, UpgradeMaterials::OwnedUpgradeMaterials());
    UpgradeMaterials::SaveOwnedUpgradeMaterials();
    EXPECT_EQ(ItemsProfile::Get().GetString("OwnedUpgradeMaterial", ""), "[4,1,2,1,7]");
    // Sets the four known tiers to 1000 instead of adding to them, leaves the fifth entry and
    // saves by itself.
    UpgradeMaterials::AddMaterials();
    EXPECT_EQ(ItemsProfile::Get().GetString("OwnedUpgradeMaterial", ""), "[1000,1000,1000,1000,7]");
    // Unreadable text must empty the list, not keep the counts loaded before.
    ItemsProfile::Get().SetString("OwnedUpgradeMaterial", "{not a list");
    UpgradeMaterials::LoadOwnedMaterial();
    EXPECT_TRUE(UpgradeMaterials::OwnedUpgradeMaterials().empty());
}

}  // namespace
}  // namespace upgrade_item_test
