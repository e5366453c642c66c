// Equipment records: stat values and prices, the seed text in both forms, damaged seeds, the
// generator with pinned draws, and prices past the old 32-bit overflow.
#include "game/items/equipment/EquipmentData.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace equipment_data_test {
namespace {

using Quorvale::Equipment::EquipmentData;

// Starts with one empty field and opens another at each '%', so n separators give n + 1 fields. An
// empty seed gives one empty field, and "a%%b" keeps the empty one in the middle.
std::vector<std::string> Fields(const std::string& seed) {
    std::vector<std::string> out(1);
    for (char c : seed) {
        if (c == '%') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

// Builds the seven-field form of the seed with no experience and not purchased. The seed puts the
// level before the tier, the reverse of the parameters here: rarity 3, tier 5, level 0 ends in
// "%3%0%5%0%False".
EquipmentData Item(EquipmentType type, int rarity, int tier, int level) {
    return EquipmentData("id%" + std::to_string(static_cast<int>(type)) + "%" +
                             std::to_string(rarity) + "%" + std::to_string(level) + "%" +
                             std::to_string(tier) + "%0%False",
                         false);
}

TEST(EquipmentDataTest, StatValuesAndPrices) {
    struct Case {
        EquipmentType type;
        int rarity, tier, level;
        int stat, value, current, price, purchase;
    };
    // The current price is the value cubed, divided by 4 and cut to a whole number: 2 gives 8 / 4
    // = 2, and 13 gives 2197 / 4 = 549. The purchase price is five times the price, as 6097 * 5 =
    // 30485. Type changes the stat but not the prices.
    const std::vector<Case> cases = {
        {EquipmentType::Hull, 0, 1, 0, 22, 2, 2, 16, 80},  // 22.5 rounds to even
        {EquipmentType::Cannon, 0, 1, 0, 6, 2, 2, 16, 80},
        {EquipmentType::Sail, 0, 1, 0, 1, 2, 2, 16, 80},
        {EquipmentType::Cannon, 3, 5, 0, 181, 13, 549, 6097, 30485},
        {EquipmentType::Extra, 3, 5, 0, 0, 13, 549, 6097, 30485},
    };
    for (const Case& c : cases) {
        const EquipmentData item = Item(c.type, c.rarity, c.tier, c.level);
        EXPECT_EQ(item.GetStats(c.level), c.stat) << static_cast<int>(c.type);
        EXPECT_EQ(item.GetValue(), c.value);
        EXPECT_EQ(item.GetCurrentPrice(), c.current);
        EXPECT_EQ(item.GetPrice(), c.price);
        EXPECT_EQ(item.GetPurchasePrice(), c.purchase);
    }
    const EquipmentData hull = Item(EquipmentType::Hull, 0, 1, 0);
    EXPECT_EQ(hull.Health, 22);
    EXPECT_EQ(hull.Damage, 0);
    // The delta is measured from the item's present level, here level 0 with its stat of 22, and
    // not from zero.
    EXPECT_EQ(hull.GetDeltaStats(1), hull.GetStats(1) - 22);
}

TEST(EquipmentDataTest, PricesPastTheOld32BitOverflowAreCappedAndNeverNegative) {
    // Tier 1, rare: v(n) = 3 + 4n; the cube passed the 32-bit range from v = 1291 (level 322).
    for (int level : {322, 323, 5000, INT_MAX - 1, INT_MAX}) {
        const EquipmentData item = Item(EquipmentType::Cannon, 1, 1, level);
        // The order current <= price <= purchase has to hold at the cap too, where the prices can
        // be equal, hence GE and not GT.
        EXPECT_GE(item.GetCurrentPrice(), 0) << level;
        EXPECT_GE(item.GetPrice(), item.GetCurrentPrice()) << level;
        EXPECT_GE(item.GetPurchasePrice(), item.GetPrice()) << level;
    }
    // The LL makes the product 64-bit. The cube is 2151685171, above INT_MAX, but a quarter of it,
    // 537921292, fits an int, so this level must give the exact price and not the cap.
    EXPECT_EQ(Item(EquipmentType::Cannon, 1, 1, 322).GetCurrentPrice(),
              static_cast<int>(1291LL * 1291 * 1291 / 4));
    // At level 2000 the value is 8003 and even a quarter of its cube is far above INT_MAX, so both
    // prices stop at the cap.
    EXPECT_EQ(Item(EquipmentType::Cannon, 1, 1, 2000).GetPrice(), INT_MAX);
    EXPECT_EQ(Item(EquipmentType::Cannon, 1, 1, 2000).GetPurchasePrice(), INT_MAX);
    // The value here is 3 - 200 = -197, whose cube is negative, so the price has to be held at 0.
    EXPECT_EQ(Item(EquipmentType::Cannon, 1, 1, -50).GetPrice(), 0) << "no negative payment";
}

TEST(EquipmentDataTest, SeedsOfEightAndSevenFieldsAndDamagedSeeds) {
    const EquipmentData generated("abc%3%1%2%4%7%<ArrayOfFloat/>%True", false);
    EXPECT_EQ(generated.ID, "abc");
    EXPECT_EQ(generated.Type, EquipmentType::Hull);
    EXPECT_EQ(generated.Rarity, EquipmentRarity::Rare);
    EXPECT_EQ(generated.RarityInt, 1);
    EXPECT_EQ(generated.Level, 2);
    EXPECT_EQ(generated.Tier, 4);
    EXPECT_EQ(generated.Experience, 7);
    EXPECT_TRUE(generated.Purchased);
    EXPECT_EQ(generated.Health, generated.GetStats(2));
    EXPECT_EQ(generated.Save(), "abc%3%1%2%4%7%True") << "saving drops the shares";
    // Reading the saved seven-field text and saving it again must give the same text, so repeated
    // saves do not alter an item.
    EXPECT_EQ(EquipmentData(generated.Save(), false).Save(), generated.Save());

    EXPECT_FALSE(EquipmentData("abc%3%1%2%4%7%true", false).Purchased) << "exact \"True\" only";
    // The type is not a number and the level is empty, but the field count is right, so the seed
    // is read and just those two fields fall back to 0.
    const EquipmentData junk("abc%x%1%%4%7%False", false);
    EXPECT_EQ(junk.Type, EquipmentType::NotAnEquip) << "unparsable fields read 0";
    EXPECT_EQ(junk.Level, 0);
    // The last of these has six fields, one fewer than the shortest valid seed. A wrong field
    // count leaves the whole item empty, even where single fields could be read.
    for (const char* seed : {"", "abc", "abc%3%1%2%4%7"}) {
        const EquipmentData bad(seed, false);
        EXPECT_TRUE(bad.IsEmpty()) << seed;
        EXPECT_EQ(bad.Tier, 0) << seed;
        // An empty EquipmentData still counts as equipment; IsBaseClass is true for a plain
        // ItemData, as checked below.
        EXPECT_FALSE(bad.IsBaseClass());
    }
    EXPECT_TRUE(Quorvale::Equipment::ItemData().IsBaseClass());
    EXPECT_EQ(Quorvale::Equipment::ItemData().Save(), "");
}

TEST(EquipmentDataTest, ExperienceClimbsLevelByLevel) {
    EquipmentData item = Item(EquipmentType::Cannon, 0, 1, 0);  // v(n) = 2 + 2n
    int level = -1, exp = -1;
    // v(n) is the cost of going from level n to n + 1. Level 0 asks for 2, so 2 points reach level
    // 1 with nothing left. The preview leaves the item itself alone, so the next call starts from
    // level 0 again.
    item.PreviewUpgrade(2, level, exp);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(exp, 0);
    item.PreviewUpgrade(1, level, exp);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(exp, 1);
    item.PreviewUpgrade(0, level, exp);
    EXPECT_EQ(level, 0);
    // The first 2 points pay for level 1 and the next 4 for level 2. The remaining 3 are short of
    // v(2) = 6 and stay as experience.
    item.Upgrade(2 + 4 + 3);  // two levels, 3 toward the third
    EXPECT_EQ(item.Level, 2);
    EXPECT_EQ(item.Experience, 3);
    EXPECT_EQ(item.Damage, item.GetStats(2));
    item.PreviewUpgrade(3, level, exp);  // v(2) = 6, 3 missing
    EXPECT_EQ(level, 3);
    EXPECT_EQ(exp, 0);
    // A damaged seed whose levels ask for nothing does not climb for ever.
    EquipmentData broken("x%1%-3%0%0%0%False", false);
    // With rarity -3 and tier 0, a loop that paid a level's cost while the points lasted would not
    // run out of points. The preview has to stop at level 0 instead.
    broken.PreviewUpgrade(50, level, exp);
    EXPECT_EQ(level, 0);
}

// Scripted draws: whole numbers from a queue, each real draw at its maximum.
EquipmentData::Draws Pinned(std::deque<int>& ints) {
    EquipmentData::Draws draws;
    // The queue is held by reference and used up by the draws, so it must outlive them and hold at
    // least as many numbers as the generator asks for; front() on an empty deque is undefined. The
    // checks also catch a generator that asks for a range too small for the scripted number.
    draws.Int = [&ints](int min, int maxExclusive) {
        const int v = ints.front();
        ints.pop_front();
        EXPECT_GE(v, min);
        EXPECT_LT(v, maxExclusive);
        return v;
    };
    // A real draw is a quarter of its upper bound whatever the lower bound is, so it is the same
    // in each run.
    draws.Float = [](float, float max) { return max * 0.25f; };
    return draws;
}

TEST(EquipmentDataTest, GenerateDrawsTierRarityAndKind) {
    struct Case {
        int minTier, maxTier;
        EquipmentType type;
        bool tierOnly;
        std::deque<int> draws;
        int tier, rarity;
        EquipmentType kind;
    };
    // Where the range spans several tiers, the first draw picks the tier and the minimum itself is
    // left out: from 1 to 4, draw 0 gives tier 2. The second draw picks the rarity, with steps
    // between 55 and 56 and between 80 and 81. With tierOnly the rarity stays 0 and its draw is
    // skipped; a kind is drawn only for NotAnEquip, where 2 gives Hull.
    const std::vector<Case> cases = {
        {0, 0, EquipmentType::Cannon, false, {0}, 1, 0, EquipmentType::Cannon},
        {1, 1, EquipmentType::Cannon, false, {0}, 1, 0, EquipmentType::Cannon},
        {1, 4, EquipmentType::Cannon, false, {0, 55}, 2, 0, EquipmentType::Cannon},
        {1, 4, EquipmentType::Cannon, false, {29, 56}, 2, 1, EquipmentType::Cannon},
        {1, 4, EquipmentType::Sail, false, {30, 80}, 3, 1, EquipmentType::Sail},
        {1, 4, EquipmentType::Sail, false, {59, 81}, 4, 2, EquipmentType::Sail},
        {0, 5, EquipmentType::Hull, false, {99, 100}, 5, 3, EquipmentType::Hull},
        {0, 5, EquipmentType::Hull, true, {34}, 1, 0, EquipmentType::Hull},
        {0, 5, EquipmentType::NotAnEquip, true, {35, 2}, 2, 0, EquipmentType::Hull},
    };
    engine::Random::InitState(3);
    // Each case is copied because the draws empty its queue, and the table is const.
    for (Case c : cases) {
        const std::string seed =
            EquipmentData::Generate(c.minTier, c.maxTier, c.type, c.tierOnly, Pinned(c.draws));
        // A leftover number means the generator drew less often than the case expects.
        EXPECT_TRUE(c.draws.empty()) << seed;
        const std::vector<std::string> fields = Fields(seed);
        // Fatal, since the lines below index up to fields[7].
        ASSERT_EQ(fields.size(), 8u) << seed;
        EXPECT_EQ(fields[0].size(), 36u);
        EXPECT_EQ(fields[3], "0");
        EXPECT_EQ(fields[5], "0");
        EXPECT_EQ(fields[7], "False");
        EXPECT_NE(fields[6].find("ArrayOfFloat"), std::string::npos) << fields[6];
        const EquipmentData item(seed, false);
        EXPECT_EQ(item.Tier, c.tier) << seed;
        EXPECT_EQ(item.RarityInt, c.rarity) << seed;
        EXPECT_EQ(item.Type, c.kind) << seed;
        EXPECT_FALSE(item.Purchased);
    }
    // The game's own draws: a tier-1 cannon from the empty range, every time.
    for (int i = 0; i < 20; ++i) {
        const EquipmentData item(EquipmentData::Generate(0, 0, EquipmentType::Cannon, false),
                                 false);
        EXPECT_EQ(item.Tier, 1);
        EXPECT_EQ(item.Type, EquipmentType::Cannon);
    }
}

}  // namespace
}  // namespace equipment_data_test
