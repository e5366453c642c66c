// The loot pool: generation within a power budget and handing goods out again.
#include "game/items/upgrades/LootGenerator.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/items/api/GlobalStats.h"

namespace loot_generator_test {
namespace {

// Fixture around the loot pool, which is static and would carry goods from one test into the next.
// It is emptied before and after each test, and the random generator gets a fixed seed so that the
// draws repeat.
class LootGeneratorTest : public ::testing::Test {
protected:
    LootGeneratorTest() {
        LootGenerator::RemoveLoot();
        engine::Random::InitState(11);
    }
    ~LootGeneratorTest() override { LootGenerator::RemoveLoot(); }

    // Makes rows that differ in kind and value but share one drop weight, so no row is favoured in
    // the draw.
    static GlobalStats Rows(std::initializer_list<std::pair<ItemType, int>> values) {
        GlobalStats stats;
        for (const auto& [type, value] : values) {
            ItemStats row;
            row.ItemType = type;
            row.ItemValue = value;
            row.ItemDropWeight = 3;
            stats.ItemStats.push_back(row);
        }
        return stats;
    }
    // Returns the first matching stack's amount, or 0 when the kind is absent.
    static float Held(ItemType type) {
        for (const auto& stack : LootGenerator::GetLoot()) {
            if (stack->Type == type) return stack->Amount;
        }
        return 0.0f;
    }
};

TEST_F(LootGeneratorTest, TheBudgetRunsDownUntilADrawnRowNoLongerFits) {
    const GlobalStats one = Rows({{ItemType::Rum, 4}});
    LootGenerator::GenerateLoot(10.0f, 3, &one);  // 10 -> 6 -> 2: the third draw ends it
    ASSERT_EQ(LootGenerator::GetLoot().size(), 1u);
    EXPECT_FLOAT_EQ(Held(ItemType::Rum), 2.0f);

    LootGenerator::RemoveLoot();
    // The budget would pay for 25 units at 4 each, so it is the limit of 3 that stops the draws.
    LootGenerator::GenerateLoot(100.0f, 3, &one);
    EXPECT_FLOAT_EQ(Held(ItemType::Rum), 3.0f) << "MaxItems ends it";

    LootGenerator::RemoveLoot();
    const GlobalStats dear = Rows({{ItemType::Silk, 5}, {ItemType::Wine, 7}});
    // The cheapest row costs 5 and the budget is 4: nothing is added, and the call still returns.
    LootGenerator::GenerateLoot(4.0f, 5, &dear);
    EXPECT_TRUE(LootGenerator::GetLoot().empty()) << "no row within the power level";

    const GlobalStats mixed = Rows({{ItemType::Lumber, 1}, {ItemType::Stone, 2}});
    // Ten units cost at most 20 of the 40, so the count is exactly 10 whichever rows are drawn.
    LootGenerator::GenerateLoot(40.0f, 10, &mixed);
    const float units = Held(ItemType::Lumber) + Held(ItemType::Stone);
    EXPECT_FLOAT_EQ(units, 10.0f);
    EXPECT_LE(Held(ItemType::Lumber) + 2.0f * Held(ItemType::Stone), 40.0f);
}

TEST_F(LootGeneratorTest, CollectingTakesWholeUnits) {
    LootGenerator::AddLoot(ItemType::Tar, 2);
    LootGenerator::AddLoot(ItemType::Tar, 1);
    ASSERT_EQ(LootGenerator::GetLoot().size(), 1u);
    EXPECT_FLOAT_EQ(Held(ItemType::Tar), 3.0f);
    // Returns what was really taken, 3, not the 5 asked for; the emptied stack leaves the pool.
    EXPECT_EQ(LootGenerator::CollectLootItem(ItemType::Tar, 5), 3);
    EXPECT_TRUE(LootGenerator::GetLoot().empty());

    // Put straight into the pool's own list to get a fractional amount.
    LootGenerator::GetLoot().push_back(std::make_shared<InventoryItem>(ItemType::Rum, 2.5f));
    // -1 asks for all whole units: 2 of the 2.5.
    EXPECT_EQ(LootGenerator::CollectLootItem(ItemType::Rum, -1), 2);
    EXPECT_FLOAT_EQ(Held(ItemType::Rum), 0.5f);
    EXPECT_EQ(LootGenerator::CollectLootItem(ItemType::Silk, 1), 0);

    LootGenerator::AddLoot(ItemType::Iron, 4);
    LootGenerator::AddLoot(ItemType::Glass, 1);
    // Iron 4 and glass 1; the half unit of rum adds nothing to the sum.
    EXPECT_EQ(LootGenerator::CollectLoot(), 5);
    ASSERT_EQ(LootGenerator::GetLoot().size(), 1u) << "the half unit of rum stays";
    // Removing drops the stack whatever its amount, and the result tells whether there was one.
    EXPECT_TRUE(LootGenerator::RemoveLootItem(ItemType::Rum));
    EXPECT_FALSE(LootGenerator::RemoveLootItem(ItemType::Rum));
}

}  // namespace
}  // namespace loot_generator_test
