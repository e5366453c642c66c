// The held power-ups' text: counts read and written by save id, and damaged entries left out
// without losing the readable ones.
#include <gtest/gtest.h>

#include "game/items/equipment/fitting/PowerUpOffer.h"

namespace power_up_amounts_test {
namespace {

using Quorvale::PowerUp::PowerUpAmounts;

// The text is a list of id=count entries joined by semicolons.
TEST(PowerUpAmountsTest, CountsAreReadAndWrittenBySaveId) {
    EXPECT_EQ(PowerUpAmounts::Get("", "BarrelDrop"), 0);
    std::string text = PowerUpAmounts::Set("", "BarrelDrop", 1);
    EXPECT_EQ(text, "BarrelDrop=1");
    text = PowerUpAmounts::Set(text, "Reload", 2);
    // An existing id is changed in place, so the order stays that of the first writing.
    text = PowerUpAmounts::Set(text, "BarrelDrop", 3);
    EXPECT_EQ(text, "BarrelDrop=3;Reload=2");
    EXPECT_EQ(PowerUpAmounts::Get(text, "BarrelDrop"), 3);
    EXPECT_EQ(PowerUpAmounts::Get(text, "Reload"), 2);
    // Ids must match in full; the start of a longer id does not count.
    EXPECT_EQ(PowerUpAmounts::Get(text, "Barrel"), 0);
}

TEST(PowerUpAmountsTest, DamagedEntriesAreLeftOut) {
    // An entry counts when it has an id and its whole value is a non-negative number that fits an
    // int. A bad entry is skipped by itself: the valid one after it is still found.
    const struct {
        const char* text;
        int barrels;
    } rows[] = {
        {"BarrelDrop=x;Reload=2", 0},   {"BarrelDrop=-4", 0},         {"=5;BarrelDrop=2", 2},
        {"BarrelDrop;BarrelDrop=1", 1}, {";;BarrelDrop=2;", 2},       {"BarrelDrop=2junk", 0},
        {"BarrelDrop=99999999999", 0},  {"Reload=1;BarrelDrop=3", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PowerUpAmounts::Get(row.text, "BarrelDrop"), row.barrels);
    }
    // The unreadable entry is dropped and the new id goes to the end.
    EXPECT_EQ(PowerUpAmounts::Set("junk;Reload=2", "BarrelDrop", 1), "Reload=2;BarrelDrop=1")
        << "a rewrite keeps what reads";
}

}  // namespace
}  // namespace power_up_amounts_test
