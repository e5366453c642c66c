/*
 * Checks how separate damage, health and speed records are summed into one StatsModifierData, and
 * how damage, health, speed, cooldown and power level follow from the sums. Multipliers are
 * percentages: a base of 400 with 10 gives 440. Power level is damage times the cannon count, plus
 * health times 3, plus speed times 0.15. The remaining tests cover single-stat records, boost
 * ranks, missing boosts and platform ids.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/DamageModifier.h"
#include "game/foundation/content/PlatformID.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/content/StatsModifiere.h"
#include "game/ships/api/HealthModifier.h"
#include "game/ships/api/SpeedModifier.h"

namespace stat_records_test {
namespace {

// Builds a damage record by way of its asset, so the tests also go through GetStats and not just
// the record's own setters.
std::shared_ptr<StatsModifierBaseData> Damage(float base, float modifier) {
    DamageModifier asset;
    asset.Base = base;
    asset.Modifier = modifier;
    return asset.GetStats();
}

TEST(StatRecordsTest, EmptyListGivesUnitBasesAndPowerFromCannons) {
    // With no parts each base falls back to 1, and 4 cannons give 1 * 4 + 1 * 3 + 1 * 0.15 = 7.15.
    StatsModifierData data({}, 4);
    EXPECT_FLOAT_EQ(data.DamageBase(), 1.0f);
    EXPECT_FLOAT_EQ(data.HealthBase(), 1.0f);
    EXPECT_FLOAT_EQ(data.SpeedBase(), 1.0f);
    EXPECT_FLOAT_EQ(data.DamageMultiplier(), 0.0f);
    EXPECT_FLOAT_EQ(data.Cooldown(), 0.5f);
    EXPECT_FLOAT_EQ(data.Damage(), 1.0f);
    EXPECT_FLOAT_EQ(data.Health(), 1.0f);
    EXPECT_FLOAT_EQ(data.Speed(), 1.0f);
    EXPECT_FLOAT_EQ(data.PowerLevel(), 7.15f);
}

TEST(StatRecordsTest, SumsOnlyWhatThePartsCarry) {
    // A single damage part is enough to switch off the fallback bases, so health and speed drop to
    // 0 and not to 1.
    StatsModifierData data({Damage(10, 50)}, 1);
    EXPECT_FLOAT_EQ(data.DamageBase(), 10.0f);
    EXPECT_FLOAT_EQ(data.DamageMultiplier(), 50.0f);
    // The bases of 1 belong to the empty list only.
    EXPECT_FLOAT_EQ(data.HealthBase(), 0.0f);
    EXPECT_FLOAT_EQ(data.SpeedBase(), 0.0f);
    EXPECT_FLOAT_EQ(data.Health(), 0.0f);
    EXPECT_FLOAT_EQ(data.Speed(), 0.0f);
}

TEST(StatRecordsTest, CombinesDamageHealthAndSpeedKinds) {
    HealthModifier health;
    health.Base = 400;
    health.Modifier = 10;
    SpeedModifier speed;
    speed.Base = 5;
    speed.Modifier = 20;
    auto damage = Damage(10, 0);
    damage->SetLevelEffect(2.5f);
    // The two damage parts are separate entries: bases add to 10 + 2 = 12 and percentages to 0 +
    // 25, so damage is 12 * 1.25 = 15. The percentage applies to the combined base, not just to
    // the part that carried it.
    StatsModifierData data({damage, health.GetStats(), speed.GetStats(), Damage(2, 25)}, 6);
    EXPECT_FLOAT_EQ(data.DamageBase(), 12.0f);
    EXPECT_FLOAT_EQ(data.DamageMultiplier(), 25.0f);
    EXPECT_FLOAT_EQ(data.HealthBase(), 400.0f);
    EXPECT_FLOAT_EQ(data.HealthMultiplier(), 10.0f);
    EXPECT_FLOAT_EQ(data.SpeedBase(), 5.0f);
    EXPECT_FLOAT_EQ(data.SpeedMultiplier(), 20.0f);
    EXPECT_FLOAT_EQ(data.LevelEffect(), 0.0f);  // not taken over from the parts
    EXPECT_FLOAT_EQ(data.Damage(), 15.0f);
    EXPECT_FLOAT_EQ(data.Health(), 440.0f);
    EXPECT_FLOAT_EQ(data.Speed(), 6.0f);
    EXPECT_FLOAT_EQ(data.PowerLevel(), 15.0f * 6 + 440.0f * 3 + 6.0f * 0.15f);
}

TEST(StatRecordsTest, LevelBonusDifficultyAndBuffScaleDamageAndHealthButNotSpeed) {
    auto health = std::make_shared<HealthModifierData>();
    health->SetBase(10);
    health->SetMultiplier(50);
    auto speed = std::make_shared<SpeedModifierData>();
    speed->SetBase(4);
    StatsModifierData data({Damage(10, 50), health, speed}, 1);
    // The bonus, difficulty and buff are set after construction, so the getters must work from
    // current values. Speed carries a base of 4 and no percentage, and stays at 4 while damage and
    // health both reach 32.4.
    data.SetLevelBonusBase(20);
    data.SetDynamicDifficultyMultiplier(1.2f);
    data.SetBuffMultiplier(0.5f);
    EXPECT_FLOAT_EQ(data.Damage(), 32.4f);
    EXPECT_FLOAT_EQ(data.Health(), 32.4f);
    EXPECT_FLOAT_EQ(data.Speed(), 4.0f);
    // Reading the power level follows the changed properties.
    EXPECT_FLOAT_EQ(data.PowerLevel(), 32.4f * 1 + 32.4f * 3 + 4.0f * 0.15f);
    // The public field must agree with the getter after the setters have run; a stale field would
    // still hold the value from construction.
    EXPECT_FLOAT_EQ(data._PowerLevel, data.PowerLevel());
}

TEST(StatRecordsTest, CooldownFollowsTheCannonCount) {
    struct Case {
        int cannons;
        float cooldown;
    };
    // Up to 10 cannons, zero and negative counts included, the cooldown stays at 0.5. Above that
    // the expected values fit 0.25 + 2.5 / cannons: 20 gives 0.25 + 0.125 = 0.375. The rows at 10
    // and 11 pin the boundary.
    const Case cases[] = {{-3, 0.5f},      {0, 0.5f},       {1, 0.5f},    {10, 0.5f},
                          {11, 0.477273f}, {12, 0.458333f}, {20, 0.375f}, {30, 0.333333f}};
    for (const Case& c : cases) {
        StatsModifierData data({}, c.cannons);
        EXPECT_NEAR(data.Cooldown(), c.cooldown, 1e-6f) << c.cannons << " cannons";
        EXPECT_NEAR(data.CalculateCooldown(c.cannons), c.cooldown, 1e-6f);
    }
}

TEST(StatRecordsTest, ExplicitConstructorIgnoresCooldownAndPowerGiven) {
    // The arguments are damage, health and speed bases, cooldown, power level and cannons. The 2.0
    // and 999 are discarded: 12 cannons give a cooldown of 0.458333 and a power of 120 + 60 + 0.45
    // = 180.45.
    StatsModifierData data(10, 20, 3, 2.0f, 999.0f, 12);
    EXPECT_NEAR(data.Cooldown(), 0.458333f, 1e-6f);
    EXPECT_FLOAT_EQ(data.DamageBase(), 10.0f);
    EXPECT_FLOAT_EQ(data.PowerLevel(), 10.0f * 12 + 20.0f * 3 + 3.0f * 0.15f);
}

TEST(StatRecordsTest, SingleStatRecordsMapTheirOwnStatOnly) {
    DamageModifier asset;
    asset.Base = 7;
    asset.Modifier = 30;
    asset.LevelEffect = 1.5f;
    auto stats = asset.GetStats();
    ASSERT_NE(stats, nullptr);
    EXPECT_FLOAT_EQ(stats->DamageBase(), 7.0f);
    EXPECT_FLOAT_EQ(stats->Base(), 7.0f);
    EXPECT_FLOAT_EQ(stats->DamageMultiplier(), 30.0f);
    EXPECT_FLOAT_EQ(stats->LevelEffect(), 1.5f);
    EXPECT_FLOAT_EQ(stats->DamageNormalized(), 0.0f);
    EXPECT_FLOAT_EQ(stats->HealthBase(), 0.0f);
    EXPECT_FLOAT_EQ(stats->Health(), 0.0f);
    // Power level stays at 1 on a single-stat record even though its damage base is 7.
    EXPECT_FLOAT_EQ(stats->PowerLevel(), 1.0f);
    // The generic writers and the damage writers are the same values.
    stats->SetMultiplier(80);
    EXPECT_FLOAT_EQ(stats->DamageMultiplier(), 80.0f);
    // Written through the damage name and read through the generic one, the reverse of the
    // multiplier check above.
    stats->SetDamageNormalized(0.25f);
    EXPECT_FLOAT_EQ(stats->Normalized(), 0.25f);
    // The base asset has no stat of its own and returns null, so code that works with arbitrary
    // assets has to expect it.
    EXPECT_EQ(StatsModifierBase().GetStats(), nullptr);
}

// Keeps the given order and any duplicate types, which the test for repeated boosts relies on.
std::vector<Boost> Boosts(std::initializer_list<std::pair<UpgradeSlotType, float>> values) {
    std::vector<Boost> out;
    for (auto [type, value] : values) out.push_back(Boost{type, value});
    return out;
}

TEST(StatRecordsTest, RankRoundsHalvesToEven) {
    struct Case {
        std::vector<Boost> boosts;
        int rank;
    };
    // The rows fit the mean boost times 20. Boosts 0.1 and 0.15 average 0.125, giving 2.5, which
    // goes down to 2; 0.25 and 0.1 give 3.5, which goes up to 4; 0.25 and 0.2 give 4.5, which goes
    // down to 4. Rounding halves upward would yield 3 and 5 for the first and third.
    const Case cases[] = {
        {Boosts({{UpgradeSlotType::Hull, 0.1f}, {UpgradeSlotType::Damage, 0.15f}}), 2},
        {Boosts({{UpgradeSlotType::Hull, 0.25f}, {UpgradeSlotType::Damage, 0.1f}}), 4},
        {Boosts({{UpgradeSlotType::Hull, 0.25f}, {UpgradeSlotType::Damage, 0.2f}}), 4},
        {Boosts({{UpgradeSlotType::Speed, 0.3f}}), 6},
    };
    for (const Case& c : cases) {
        StatsModifiere upgrade;
        upgrade.Boost = c.boosts;
        CommanderDataObject commander;
        commander.Boost = c.boosts;
        EXPECT_EQ(upgrade.Rank(), c.rank);
        EXPECT_EQ(commander.Rank(), c.rank);
    }
}

TEST(StatRecordsTest, MissingBoostIsNeutralAndLogged) {
    StatsModifiere upgrade;
    upgrade.SetName("FastSails");
    upgrade.Boost = Boosts({{UpgradeSlotType::Speed, 0.2f}, {UpgradeSlotType::Speed, 0.5f}});
    EXPECT_FLOAT_EQ(upgrade.GetBoostValue(UpgradeSlotType::Speed), 0.2f);  // first wins
    // A missing boost reads as 1, which changes nothing when used as a factor; 0 would wipe out
    // the value it scales.
    EXPECT_FLOAT_EQ(upgrade.GetBoostValue(UpgradeSlotType::Cargo), 1.0f);

    engine::LogCapture log;
    Boost made = upgrade.GetBoost(UpgradeSlotType::Reload);
    EXPECT_EQ(made.Type, UpgradeSlotType::Reload);
    EXPECT_FLOAT_EQ(made.Value, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "<color=yellow>Error:</color> type:Reloadis not set in FastSails"));
    EXPECT_EQ(upgrade.Boost.size(), 2u);  // the made-up boost is not stored
}

TEST(StatRecordsTest, PlatformIdAnswersTheGlobalId) {
    Quorvale::PlatformID id;
    id.GlobalId = "global";
    // The Android entry is there to show that a platform-specific id does not displace GlobalId in
    // this lookup.
    id.platformID.push_back({"android-id", Quorvale::PlatformID::Platform::Android});
    EXPECT_EQ(id.GetId(), "global");
}

}  // namespace
}  // namespace stat_records_test
