// The combat stat formulas: an AI ship's record for a combat level, a ship from upgrade items,
// the low-level bonus and the multiplayer preview.
#include "game/items/goods/Stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/foundation/content/DamageModifier.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/ships/api/HealthModifier.h"

namespace stats_test {
namespace {

// Checks the combat stat formulas against numbers worked out by hand. ShipWith builds a form from
// one damage and one health modifier, and Stats turns it, a combat level, upgrade items or preview
// values into a record whose bases, percent multipliers and derived totals are read back.
// Difficulty and player level come from the profile that the fixture installs globally, so a test
// sets them there before it calls Stats.
class Form : public ShipDataObject {};

// The health modifier gets a base but no percent, so a health multiplier seen in a test comes from
// the level or the items, not from the form.
std::shared_ptr<Form> ShipWith(float damage, float damagePercent, float health, int cannons) {
    auto ship = std::make_shared<Form>();
    auto d = std::make_shared<DamageModifier>();
    d->Base = damage;
    d->Modifier = damagePercent;
    auto h = std::make_shared<HealthModifier>();
    h->Base = health;
    ship->StatsModifiers = {d, h};
    ship->NetworkStats.Cannons = cannons;
    return ship;
}

class StatsTest : public ::testing::Test {
protected:
    // The profile member is created before this body runs, although it is declared further down.
    // Set shares the object, so later changes to its fields reach the formulas.
    StatsTest() {
        profile->Difficulty = 1.0f;
        ItemsProfile::Set(profile);
    }
    // Clears the global profile so that the next test does not start with this one's difficulty or
    // player level.
    ~StatsTest() override { ItemsProfile::Set(nullptr); }

    std::shared_ptr<MemoryItemsProfile> profile = std::make_shared<MemoryItemsProfile>();
};

TEST_F(StatsTest, LevelsBelowTwoReadAsTwoAndAMissingFormHasThreeCannons) {
    auto zero = Stats::GenerateEntityStatsForLevel(0, nullptr);
    auto two = Stats::GenerateEntityStatsForLevel(2, nullptr);
    for (const auto& s : {zero, two}) {
        EXPECT_FLOAT_EQ(s->DamageBase(), 1.0f);
        EXPECT_FLOAT_EQ(s->HealthBase(), 1.0f);
        EXPECT_FLOAT_EQ(s->SpeedBase(), 1.0f);
        EXPECT_FLOAT_EQ(s->LevelBonusBase(), 1.0f);
        EXPECT_FLOAT_EQ(s->DamageMultiplier(), two->DamageMultiplier());
        EXPECT_FLOAT_EQ(s->SpeedMultiplier(), two->SpeedMultiplier());
        EXPECT_FLOAT_EQ(s->PowerLevel(), two->PowerLevel());
    }
    // A record without a form still needs a cannon count for its power: damage x 3 cannons +
    // health x 3 + speed x 0.15.
    EXPECT_FLOAT_EQ(zero->PowerLevel(),
                    zero->Damage() * 3.0f + zero->Health() * 3.0f + zero->Speed() * 0.15f)
        << "three cannons weigh the damage";
}

TEST_F(StatsTest, ALevelTenShipTakesTheLevelCurveOnItsOwnModifiers) {
    profile->Difficulty = 1.5f;
    auto ship = ShipWith(10.0f, 20.0f, 400.0f, 6);
    auto s = Stats::GenerateEntityStatsForLevel(10, ship.get());
    // 7.42 percentage points from the combat level on top of the form's own 20.
    EXPECT_NEAR(s->DamageMultiplier(), 27.422f, 0.001f) << "added, never lowered";
    // The form brings no health percent, so this is the level's share alone, the same 7.422 that
    // was added to the damage.
    EXPECT_NEAR(s->HealthMultiplier(), 7.422f, 0.001f);
    // Speed follows a flatter curve than damage and health. The figure fits 30 x (1 - exp(-2 x 10
    // / 500)) = 1.1763.
    EXPECT_NEAR(s->SpeedMultiplier(), 1.1763f, 0.001f);
    EXPECT_FLOAT_EQ(s->LevelBonusBase(), 9.0f);
    EXPECT_FLOAT_EQ(s->DynamicDifficultyMultiplier(), 1.5f);
    // Base 10, level bonus 9 percent, multiplier 27.422 percent and difficulty 1.5 are multiplied
    // with each other, not summed: about 20.83.
    EXPECT_NEAR(s->Damage(), 10.0f * 1.09f * 1.27422f * 1.5f, 0.01f);
    EXPECT_NEAR(s->Health(), 400.0f * 1.09f * 1.07422f * 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(s->Cooldown(), 0.5f);
    EXPECT_FLOAT_EQ(s->PowerLevel(), s->Damage() * 6.0f + s->Health() * 3.0f + s->Speed() * 0.15f);
}

TEST_F(StatsTest, ShipStatsFromItemsThenTheShip) {
    auto asset = std::make_shared<BaseUpgradeItemData>();
    asset->ID = "Cannons";
    auto d = std::make_shared<DamageModifier>();
    d->Base = 5.0f;
    d->LevelEffect = 1.0f;
    asset->Modifiers = {d};
    // The null entry stands for an empty slot and must be skipped without a crash.
    std::vector<std::shared_ptr<BaseUpgradeItem>> items = {
        std::make_shared<EquipmentUpgradeItem>(asset, 1, 1), nullptr};
    auto ship = ShipWith(10.0f, 0.0f, 400.0f, 4);
    auto s = Stats::GetShipStats(items, *ship, true);
    // The item's base 5 and the ship's base 10 add up. The multiplier below is also 15, but for
    // another reason: it comes from the item's tier.
    EXPECT_FLOAT_EQ(s->DamageBase(), 15.0f);
    EXPECT_FLOAT_EQ(s->DamageMultiplier(), 15.0f) << "tier 1: 15 levels x 1 band x effect 1";
    EXPECT_FLOAT_EQ(s->HealthBase(), 400.0f);
}

TEST_F(StatsTest, LowLevelBonusFallsFromTheMaximumToOne) {
    struct Case {
        int level;
        int end;
        float expected;
    };
    // The bonus falls in a straight line: at level 9 of 15 it is 1.5 - 0.5 x 9 / 15 = 1.2. An end
    // level of 0 must give 1 and not divide by zero.
    for (const Case& c : std::vector<Case>{
             {0, 15, 1.5f}, {9, 15, 1.2f}, {15, 15, 1.0f}, {20, 15, 1.0f}, {3, 0, 1.0f}}) {
        profile->PlayerLevel = c.level;
        EXPECT_NEAR(Stats::GetPlayerLowLevelBonus(c.end, 1.5f), c.expected, 1e-6f) << c.level;
    }
    profile->PlayerLevel = 20;
    // Compared exactly, since past the end level the result is a plain 1 without rounding error.
    EXPECT_EQ(Stats::GetPlayerLowLevelBonus(15, 1.5f), 1.0f);
}

TEST_F(StatsTest, NetworkPreviewSpeedStartsAt30) {
    NetworkEntityStatsMod values;
    values.SpeedMod = 1.0f;
    values.Power = 1;
    values.DPSMod = 2.0f;
    values.HealthMod = 1.0f;
    values.SurfaceArea = 2.0f;
    values.Cannons = 4;
    // Multipliers of 1 keep the upgrades from hiding the preview's own constants in the results
    // below.
    StatsModifierData mods;
    mods.SetSpeedMultiplier(1.0f);
    mods.SetDamageMultiplier(1.0f);
    mods.SetHealthMultiplier(1.0f);
    auto s = Stats::GetNetworkStats(values, mods);
    EXPECT_FLOAT_EQ(s->SpeedBase(), 30.15f);
    EXPECT_FLOAT_EQ(s->DamageBase(), 2.0f * 0.1f * (0.5f * 4.0f));
    EXPECT_FLOAT_EQ(s->HealthBase(), 6.0f);
    EXPECT_FLOAT_EQ(s->Cooldown(), 0.5f) << "the record's own rule for four cannons";
}

}  // namespace
}  // namespace stats_test
