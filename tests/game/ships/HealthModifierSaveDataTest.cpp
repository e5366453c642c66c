/*
 * Checks a health fraction kept between 0 and 1 for a ship and for companions that are records of
 * the same type. The tests write through SetHealth and Add, then read back the value, the events,
 * the two totals and the JSON text. Companions are reached through the shared list, so a change
 * made through a returned pointer shows in the parent's totals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/foundation/core/SerializeToString.h"
#include "game/ships/damage/HealthModifierSaveData.h"

namespace health_modifier_save_data_test {
namespace {

using Quorvale::Serialize::SerializeToString;

TEST(HealthModifierSaveDataTest, AddClampsAndNotifiesOnce) {
    HealthModifierSaveData record;
    record.SetHealth(0.9f);
    int changes = 0, adds = 0;
    record.OnHealthChange.Add([&](HealthModifierSaveData*) { ++changes; });
    record.OnHealthAdded.Add([&](HealthModifierSaveData*) { ++adds; });
    // 0.9 + 0.3 would be 1.2; the sum is cut to 1.0, and both events fire once for the one call.
    record.Add(0.3f, false);
    EXPECT_FLOAT_EQ(record.Health(), 1.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(adds, 1);
    record.SetHealth(1.0f);
    EXPECT_EQ(changes, 1) << "writing the same value again raises nothing";
}

TEST(HealthModifierSaveDataTest, CompanionsAndTotals) {
    HealthModifierSaveData record;
    // Asking for index 2 of an empty list fills entries 0 to 2 at full health and returns the
    // stored object, not a copy.
    std::shared_ptr<HealthModifierSaveData> third = record.GetCompanionHealth(2);
    ASSERT_EQ(record._companionHealth.size(), 3u);
    EXPECT_EQ(third, record._companionHealth[2]);
    EXPECT_FLOAT_EQ(third->Health(), 1.0f);

    HealthModifierSaveData ship;
    ship.SetHealth(0.5f);
    ship.GetCompanionHealth(1)->SetHealth(0.2f);
    EXPECT_NEAR(ship.GetTotal(), (0.5f + 1.0f + 0.2f) / 3.0f, 1e-5f);
    // This total is the square of the plain average: 1.7 / 3 = 0.5667, and 0.5667 squared is
    // 0.3211.
    EXPECT_NEAR(ship.GetTotalExponantial(), 0.32111f, 1e-4f);

    ship.Add(-0.5f, false);
    EXPECT_FLOAT_EQ(ship.Health(), 0.0f);
    EXPECT_FLOAT_EQ(ship._companionHealth[0]->Health(), 1.0f);
    // With true the reset reaches the companions too, so entry 1 goes from 0.2 back to 1.0.
    ship.Reset(true);
    EXPECT_FLOAT_EQ(ship._companionHealth[1]->Health(), 1.0f);
}

TEST(HealthModifierSaveDataTest, JsonRoundTripKeepsFractionsOnly) {
    HealthModifierSaveData record;
    record.SetHealth(0.25f);
    record.GetCompanionHealth(1)->SetHealth(0.75f);
    const std::string text = SerializeToString::JsonSerializeToString(record);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("OnHealth"), std::string::npos) << text;
    auto back = SerializeToString::JsonDeserializeFromString<HealthModifierSaveData>(text);
    ASSERT_TRUE(back) << text;
    EXPECT_FLOAT_EQ(back->Health(), 0.25f);
    ASSERT_EQ(back->_companionHealth.size(), 2u);
    EXPECT_FLOAT_EQ(back->_companionHealth[0]->Health(), 1.0f);
    EXPECT_FLOAT_EQ(back->_companionHealth[1]->Health(), 0.75f);

    EXPECT_FALSE(SerializeToString::JsonDeserializeFromString<HealthModifierSaveData>(""));
}

}  // namespace
}  // namespace health_modifier_save_data_test
