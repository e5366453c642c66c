// The economy's formula book: gold and goods for experience, the experience rules, prices, the
// stat upgrades of the player's ship and the chest a won battle may drop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/StatsModifierBase.h"
#include "game/hub/api/ShipStats.h"
#include "game/profile/account/XpManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"
#include "tests/game/economy/EconomyFixture.h"

namespace formula_book_test {
namespace {

using economy_test::EconomyTest;
using Quorvale::Saltreign::XP::XpManager;

class FormulaBookTest : public EconomyTest {};

TEST_F(FormulaBookTest, TheFormulasGiveTheirTableValues) {
    // These prices must be set before the table below, whose entries call the formulas while the
    // array is being built.
    db->GlobalStats->CrewPrice = {5.0f, 20.0f};
    db->GlobalStats->CommanderPrice = 500;
    db->GlobalStats->CombinedPurchaseCost = 1000;
    // Results are widened to double so that whole-number and float formulas share one table.
    struct Case {
        const char* what;
        double got;
        double want;
    };
    // Crew price per head falls from 20 with none hired to 5 with all hired: 10 heads cost 200 or
    // 50, and 4 heads at half cost 4 × 12.5 = 50. The commander and global prices scale their
    // base, 500 × 1.5 = 750 and 1000 × 0.25 = 250. The crew bonus stops growing at 1, and a
    // structure level outside its table, such as 7 or -1, gives the factor 1.0.
    const Case cases[] = {
        {"X(1)", double(XpManager::GetXpRequiredForLevelUp(1)), 600},
        {"gold for 100 xp at level 1", double(RewardManager::GetGoldForXp(100, 1)), 500},
        {"gold for 600 xp at level 1", double(RewardManager::GetGoldForXp(600, 1)), 3000},
        {"gold for level 10", double(RewardManager::GetGoldForLevel(10)), 12000},
        {"quest level 10", double(RewardManager::GetExperienceFromQuestLevel(10)), 260},
        {"combat level 10", double(RewardManager::GetExperienceFromCombatLevel(10)), 190},
        {"main quest level 1", double(RewardManager::GetExperienceFromMainQuestLevel(1)), 450},
        {"main quest level 0 counts as 1",
         double(RewardManager::GetExperienceFromMainQuestLevel(0)), 450},
        {"experience bar", double(RewardManager::GetExperienceFillAmount(0, 300)), 0.5},
        {"crew price, none hired", double(RewardManager::GetCrewPrice(10, 0.0f)), 200},
        {"crew price, all hired", double(RewardManager::GetCrewPrice(10, 1.0f)), 50},
        {"crew price, half", double(RewardManager::GetCrewPrice(4, 0.5f)), 50},
        {"commander price", double(RewardManager::GetCommanderPrice(1.5f)), 750},
        {"global price", double(RewardManager::GetGlobalPrice(0.25f)), 250},
        {"crew bonus 0", double(RewardManager::GetCrewBonus(0.0f)), 0.95},
        {"crew bonus 1", double(RewardManager::GetCrewBonus(1.0f)), 1.2},
        {"crew bonus 2", double(RewardManager::GetCrewBonus(2.0f)), 1.2},
        {"structure factor 0", double(RewardManager::GetStructureModifier(0)), 0.05},
        {"structure factor 3", double(RewardManager::GetStructureModifier(3)), 0.5},
        {"structure factor 7", double(RewardManager::GetStructureModifier(7)), 1.0},
        {"structure factor -1", double(RewardManager::GetStructureModifier(-1)), 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5) << c.what;
}

TEST_F(FormulaBookTest, ChestWeightsFollowTheLevelTable) {
    const auto& m = RewardManager::RewardModifiers();
    // Samples from level 0 to 51, the last level that the chest roll tells apart.
    const std::pair<int, float> exact[] = {
        {0, 0.006642318f},  {1, 0.006872773f},  {5, 0.007884176f},
        {10, 0.009366619f}, {20, 0.013164041f}, {30, 0.018256139f},
        {40, 0.024864472f}, {50, 0.033210605f}, {51, 0.034149330f}};
    for (auto [level, value] : exact) {
        // A float near 0.034 has steps of about 3.7e-9, so the tolerance allows about one step at
        // the top of the table.
        EXPECT_NEAR(m[static_cast<std::size_t>(level)], value, 4e-9f) << level;
    }
}

// Thousands of rolls on a pinned random source: each kind drops as often as its chance says,
// the rarer kinds tried first; levels above 51 roll as 51.
TEST_F(FormulaBookTest, TheChestRollDropsEachKindAtItsChance) {
    struct Case {
        int level;
        double legendary, rare, normal;  // per cent, each tried after the rarer ones fail
    };
    // Levels 51 and 200 have the same expected chances, which pins the cap.
    const Case cases[] = {
        {0, 0.1, 0.1, 23.21},
        {20, 0.1, 1.94, 30.0},
        {51, 7.69, 30.0, 30.0},
        {200, 7.69, 30.0, 30.0},
    };
    for (const Case& c : cases) {
        // Seeding again for each case keeps a level's counts independent of the cases before it.
        engine::Random::InitState(99);
        // At 40000 rolls the standard deviation of a share near 0.3 is about 0.0023, so the 0.01
        // tolerance below is over four of them.
        const int rolls = 40000;
        int legendary = 0, rare = 0, normal = 0, none = 0;
        for (int i = 0; i < rolls; ++i) {
            std::optional<NetworkReward> reward;
            const bool hit = RewardManager::GetChestReward(c.level, reward);
            // The returned flag and the filled optional must agree, as callers may test either.
            ASSERT_EQ(hit, reward.has_value());
            if (!hit) {
                ++none;
                continue;
            }
            EXPECT_EQ(reward->Amount, 1);
            if (reward->TreasureID == "Legendary") ++legendary;
            if (reward->TreasureID == "Rare") ++rare;
            if (reward->TreasureID == "Normal") ++normal;
        }
        const double l = c.legendary / 100, r = c.rare / 100, n = c.normal / 100;
        // The listed chances are conditional, so each is multiplied by the failure of the rarer
        // ones. At level 51 Rare is 0.9231 × 0.30 = 0.277, and Normal 0.9231 × 0.70 × 0.30 = 0.194
        // of all rolls.
        const double want[] = {l, (1 - l) * r, (1 - l) * (1 - r) * n};
        const int got[] = {legendary, rare, normal};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(static_cast<double>(got[k]) / rolls, want[k], 0.01)
                << "level " << c.level << " kind " << k;
        }
        // The sum reaches the number of rolls only if no chest carried another id.
        EXPECT_EQ(legendary + rare + normal + none, rolls);
    }
}

TEST_F(FormulaBookTest, RewardsSplitTheExperiencesWorth) {
    account->SetLevel(1);
    // Level -1 means the account's own level, so 600 experience at level 1 is worth 3000 gold, the
    // base of the bounds below.
    const int value = RewardManager::GetGoldForXp(600, -1);
    ASSERT_EQ(value, 3000);
    {
        // The inner block ends the capture with the two bad calls, so the error count covers
        // nothing else.
        engine::LogCapture log;
        EXPECT_TRUE(RewardManager::GetReward(0, 3, -1).empty());
        EXPECT_TRUE(RewardManager::GetReward(500, 0, -1).empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("Experience and RewardAmount cannot be 0"));
    }
    int golds = 0;
    for (int i = 0; i < 400; ++i) {
        const auto one = RewardManager::GetReward(600, 1, -1);
        ASSERT_EQ(one.size(), 1u);
        // ItemType::None marks a gold reward. A single gold reward takes the full 3000 rather than
        // a share.
        if (one[0].Type == ItemType::None) {
            ++golds;
            EXPECT_EQ(one[0].Amount, 3000.0f);
        }
    }
    // Over 400 draws the standard deviation is about 0.022, so 0.07 leaves roughly three on either
    // side.
    EXPECT_NEAR(golds / 400.0, 0.26, 0.07) << "gold about a quarter of the time";

    for (int i = 0; i < 200; ++i) {
        const auto four = RewardManager::GetReward(600, 4, -1);
        // Four is an upper limit: fewer stacks may come back, but there is gold plus at least one
        // goods stack.
        ASSERT_GE(four.size(), 2u);
        ASSERT_LE(four.size(), 4u);
        EXPECT_EQ(four[0].Type, ItemType::None);
        // The gold share lies between half and three quarters of the 3000.
        EXPECT_GE(four[0].Amount, 1500.0f);
        EXPECT_LE(four[0].Amount, 2250.0f);
        std::set<ItemType> kinds;
        float goodsWorth = 0.0f;
        for (std::size_t k = 1; k < four.size(); ++k) {
            EXPECT_NE(four[k].Type, ItemType::None);
            EXPECT_NE(four[k].Type, ItemType::Silk) << "above the player's tier";
            kinds.insert(four[k].Type);
            // Stacks are turned back into gold at their unit price, so that different goods can be
            // added up.
            goodsWorth += four[k].Amount *
                          static_cast<float>(db->GlobalStats->GetItemGoldStats(four[k].Type));
        }
        EXPECT_EQ(kinds.size(), four.size() - 1) << "goods of different kinds";
        // Goods may be worth up to 0.85 × 3000 = 2550 in total; the extra 1 absorbs float
        // rounding.
        EXPECT_LE(goodsWorth, 0.85f * 3000.0f + 1.0f);
    }
}

TEST_F(FormulaBookTest, ConsecutivePicksNeverRepeatAKind) {
    // Kept across iterations, since the rule concerns one call and the next: the manager must
    // remember its previous pick.
    std::optional<ItemType> last;
    for (int i = 0; i < 200; ++i) {
        const auto produce = RewardManager::GetProduce(100);
        ASSERT_TRUE(produce);
        if (last) {
            ASSERT_NE(produce->Type, *last) << "pick " << i;
        }
        last = produce->Type;
        EXPECT_GE(produce->Amount, 1.0f);
    }
    // A kind worth more than the value still gives one unit; an unknown kind none.
    EXPECT_EQ(RewardManager::GetProduce(ItemType::Rum, 5).Amount, 1.0f);
    // 95 / 10 is 9.5, and only whole units are given.
    EXPECT_EQ(RewardManager::GetProduce(ItemType::Rum, 95).Amount, 9.0f);
    // Tar has no row in the balance asset, so the one-unit minimum does not apply to it.
    EXPECT_EQ(RewardManager::GetProduce(ItemType::Tar, 95).Amount, 0.0f);
}

TEST_F(FormulaBookTest, OneGoodsKindRepeatsAndNoneGivesNoStack) {
    Goods({{ItemType::Lumber, ItemTier::Tier1_Material, 2}});
    // With a single kind the no-repeat rule has to give way; otherwise the second pick would find
    // nothing. Each pick is 10 / 2 = 5 units.
    for (int i = 0; i < 3; ++i) {
        const auto produce = RewardManager::GetProduce(10);
        ASSERT_TRUE(produce);
        EXPECT_EQ(produce->Type, ItemType::Lumber);
        EXPECT_EQ(produce->Amount, 5.0f);
    }
    Goods({});
    engine::LogCapture log;
    EXPECT_FALSE(RewardManager::GetProduce(10));
    // Checked before the quest requirement is asked for, so the one error belongs to the empty
    // pick alone.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(RewardManager::GetQuestRequirement(100).Amount, 0.0f);
}

TEST_F(FormulaBookTest, QuestAndBuildingRequirements) {
    account->SetLevel(40);
    for (int i = 0; i < 50; ++i) {
        // A million gold would buy 500,000 Lumber or 10,000 Silk, the dearest good here, so
        // whichever kind is picked the cap on the amount has to act.
        const InventoryItem need = RewardManager::GetQuestRequirement(1000000);
        EXPECT_LE(need.Amount, 9001.0f);
        EXPECT_GE(need.Amount, 1.0f);
    }
    const auto built =
        RewardManager::GetStructureRequirement(3, 1000, {InventoryItem(ItemType::Lumber, 2)});
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].Type, ItemType::Lumber);
    EXPECT_EQ(built[0].Amount, 500.0f) << "price 1000 at 2 gold a unit";
}

// Below level 45 the bonus loot is worth half the experience's gold; from 45 all of it.
TEST_F(FormulaBookTest, BonusLootIsHalvedBelowLevelFortyFive) {
    // Only one kind is listed, so the loot's type is certain and its amount can be worked out
    // exactly.
    Goods({{ItemType::Silk, ItemTier::Tier4_Produce, 10}});
    struct Case {
        int level;
        float amount;
    };
    // The two levels on either side of the threshold.
    for (const Case c : {Case{44, 0.5f}, Case{45, 1.0f}}) {
        account->SetLevel(c.level);
        // The worth is taken at the account's level, so this must follow SetLevel.
        const int worth = RewardManager::GetGoldForXp(5000, -1);
        const InventoryItem loot = RewardManager::GetBonusLoot(5000);
        EXPECT_EQ(loot.Type, ItemType::Silk);
        EXPECT_EQ(loot.Amount, std::floor(static_cast<float>(worth) * c.amount / 10.0f)) << c.level;
    }
}

TEST_F(FormulaBookTest, ShipUpgradesAddTheirTerms) {
    auto& gs = *db->GlobalStats;
    // A straight line from 0 to 1 makes the curve return its input, so the expected sums can be
    // done by hand.
    gs.UpgradeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    gs.ShipStats = {{UpgradeSlotType::Reload, 2.0f, 3.0f}, {UpgradeSlotType::Crew, 1.0f, 2.0f}};
    PlayerShipData ship;
    ship.ShipMaxUpgrade = {{UpgradeSlotType::Reload, 4.0f, 10.0f}};
    for (float base : {10.0f, 400.0f, 5.0f}) {
        auto modifier = std::make_shared<StatsModifierBase>();
        modifier->Base = base;
        ship.StatsModifiers.push_back(modifier);
    }
    // The shared pointer is kept in a local because `stats` is only a reference into the object it
    // owns.
    const std::shared_ptr<ShipStats> record = ShipStats::CreateDefaultShipsStats(false);
    const ShipStats& stats = *record;
    account->SetLevel(7);

    // Cargo has no row in either table, yet the result is not 0: the remaining terms still add up
    // without them.
    EXPECT_EQ(RewardManager::CalcUpgrade(UpgradeSlotType::Cargo, &ship, &stats), 27.0f);
    EXPECT_EQ(RewardManager::CalcUpgrade(UpgradeSlotType::Crew, &ship, &stats), 415.0f);
    // Reload at level 0 of its slot: Min x Value, no commander, sails or guns, and 2 more.
    EXPECT_EQ(RewardManager::CalcUpgrade(UpgradeSlotType::Reload, &ship, &stats), 4.0f * 2 + 2);
    // A local copy, because GetShipUpgrade takes the range by address. At the top of the slot it
    // gives 10 × 2 = 20, against 4 × 2 = 8 at the bottom.
    const PlayerShipData::ShipUpgrade range = ship.GetShipStats(UpgradeSlotType::Reload);
    EXPECT_EQ(RewardManager::GetShipUpgrade(&range, gs.GetShipStats(UpgradeSlotType::Reload), 1),
              20.0f);
    EXPECT_EQ(RewardManager::GetShipUpgrade(nullptr, gs.GetShipStats(UpgradeSlotType::Reload), 1),
              0.0f);

    engine::LogCapture log;
    // A null ship is logged and gives 0 instead of being dereferenced.
    EXPECT_EQ(RewardManager::CalcUpgrade(UpgradeSlotType::Cargo, nullptr, &stats), 0.0f);
    EXPECT_TRUE(log.Contains("I GET A NULL ERROR HERE"));
}

}  // namespace
}  // namespace formula_book_test
