// The balance asset's lookups and the authored asset the catalogue holds.
#include "game/items/api/GlobalStats.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Resources.h"
#include "game/foundation/content/ContentTypes.h"

namespace global_stats_test {
namespace {

// Checks the balance data from two sides: lookups on a hand-built GlobalStats, first empty and
// then given a few rows, and the rows of the asset loaded from items/GlobalStats. The second test
// registers the content types before it loads, and asserts the pointer before it reads rows
// through it.
TEST(GlobalStatsTest, LookupsClampAndMissRowsNeutrally) {
    GlobalStats stats;
    EXPECT_EQ(stats.GetItemGoldStats(ItemType::Rum), 0);
    EXPECT_EQ(stats.GetShipStats(UpgradeSlotType::Crew), nullptr);
    EXPECT_EQ(stats.GetGlobalUpgradeValues(2), 0.0f);
    EXPECT_EQ(stats.GetStructureExperience(2), 0.0f);

    ItemStats first;
    first.ItemType = ItemType::Rum;
    first.BasePrice = 7;
    ItemStats second = first;
    second.BasePrice = 9;
    stats.ItemStats = {first, second};
    stats.GlobalUpgradeValues = {1.0f, 2.0f, 3.0f};
    stats.StructureStats = {{10.0f}, {20.0f}};
    EXPECT_EQ(stats.GetItemGoldStats(ItemType::Rum), 7) << "the first row wins";
    EXPECT_EQ(stats.GetItemGoldStats(ItemType::None), 0);
    // An index outside the table is clamped to its ends: -4 reads entry 0 (1.0) and 99 reads entry
    // 2 (3.0).
    EXPECT_EQ(stats.GetGlobalUpgradeValues(-4), 1.0f);
    EXPECT_EQ(stats.GetGlobalUpgradeValues(99), 3.0f);
    EXPECT_EQ(stats.GetStructureExperience(1), 20.0f);
    EXPECT_EQ(stats.StackMinutes, 60);
    EXPECT_EQ(stats.GlobalStackSize, 250);
    EXPECT_EQ(first.ItemValue, 1);
    EXPECT_EQ(first.ItemDropWeight, 1);
}

TEST(GlobalStatsTest, TheAuthoredAssetCoversEveryGoodsKindAndSlot) {
    RegisterContentTypes();
    auto stats = engine::Resources::Load<GlobalStats>("items/GlobalStats");
    ASSERT_NE(stats, nullptr);
    std::set<ItemType> kinds;
    int cheap = 0;
    for (const auto& row : stats->ItemStats) {
        kinds.insert(row.ItemType);
        EXPECT_GT(row.BasePrice, 0);
        EXPECT_GT(row.ItemDropWeight, 0);
        if (row.Tier <= ItemTier::Tier1_Produce) ++cheap;
    }
    // The set drops repeated kinds, so 20 counts different kinds, however many rows there are.
    EXPECT_EQ(kinds.size(), 20u);
    EXPECT_EQ(kinds.count(ItemType::None), 0u);
    EXPECT_GE(cheap, 2);
    ASSERT_EQ(stats->ShipStats.size(), 6u);
    // A row's position must equal its slot's enum value; the size assert above keeps the index in
    // range.
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(stats->ShipStats[static_cast<std::size_t>(slot)].Type,
                  static_cast<UpgradeSlotType>(slot))
            << "in the slots' order";
    }
    EXPECT_LT(stats->WarehouseMaxStackSize.Min, stats->WarehouseMaxStackSize.Max);
    EXPECT_GT(stats->ShipInventorySpace.Min, 0.0f);
}

}  // namespace
}  // namespace global_stats_test
