// The rating formula and the division table: lookups by rating and by tier index, promotion and
// demotion, the progress bar and the merged rewards, over a small table and the shipped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/net/api/DivisionsData.h"
#include "game/net/divisions/Elo.h"

namespace divisions_test {
namespace {

using namespace Quorvale::Divisions;

// The expected values fit the standard Elo curve with a K of 32 and a scale of 400 points,
// averaged over the opponents. A win against an equal earns 32 * (1 - 0.5) = 16. Against 1400 the
// expected score is 1 / (1 + 10) = 0.091, so a win earns 29.
TEST(EloTest, TheNewRatingFollowsTheFormula) {
    struct Row {
        int player;
        std::vector<int> enemies;
        std::vector<float> scores;
        int expected;
    };
    // Three even opponents with two wins and a loss give 32 * (2 - 1.5) = 16, and a third of that
    // is 5.3, hence 1005 and not 1016. The last row has no opponents to average over, so the
    // rating must come back as it was.
    const std::vector<Row> rows = {
        {1000, {1000}, {1}, 1016},
        {1000, {1400}, {1}, 1029},
        {1000, {1200}, {1}, 1024},
        {1000, {800}, {0}, 976},
        {1000, {1000, 1000, 1000}, {1, 1, 0}, 1005},
        {1234, {}, {}, 1234},
    };
    for (const Row& row : rows) {
        Elo::MatchResult result{row.player, row.enemies, row.scores};
        EXPECT_EQ(Elo::GetNewElo(result), row.expected)
            << row.player << " vs " << row.enemies.size();
    }
}

// A lose or win value of -1 marks a side without a bound, as tier 0 has below and tier 6 above.
// The ID repeats the index as text, so a test can name the tier it expects, such as T3.
DivisionsTierEntry Tier(int index, int lose, int win, std::vector<DivisionsTierRewardData> r = {}) {
    DivisionsTierEntry e;
    e.ID = "T" + std::to_string(index);
    e.Index = index;
    e.EloLoseRankValue = lose;
    e.EloWinRankValue = win;
    e.Rewards = std::move(r);
    return e;
}

// Gold leaves the treasure ID empty; chests carry one, and the merge keeps Wood and Iron apart by
// it.
DivisionsTierRewardData Reward(RewardType type, int amount, std::string treasure = "") {
    DivisionsTierRewardData r;
    r.RewardType = type;
    r.Amount = amount;
    r.TreasureID = std::move(treasure);
    return r;
}

// Entry division below 1000; then 1000-1300 (tiers 1-3); a gap; 1400-1700 (tiers 4-6, top).
DivisionsData Table() {
    DivisionsData t;
    DivisionsTierData entry{
        "Entry", {}, 500, 1000, {Tier(0, -1, 1000, {Reward(RewardType::Gold, 100)})}};
    // Wood is in tiers 1 and 2, and in tier 2 it comes after Iron, so the merge test can see both
    // the sum and the order of the kinds.
    DivisionsTierData low{
        "Low",
        {},
        1000,
        1300,
        {Tier(1, 1000, 1100, {Reward(RewardType::Gold, 100), Reward(RewardType::Chest, 1, "Wood")}),
         Tier(2, 1100, 1200,
              {Reward(RewardType::Chest, 2, "Iron"), Reward(RewardType::Chest, 3, "Wood")}),
         Tier(3, 1200, 1300)}};
    DivisionsTierData high{
        "High", {}, 1400, 1700, {Tier(4, 1400, 1500), Tier(5, 1500, 1600), Tier(6, 1600, -1)}};
    t.TierData = {entry, low, high};
    return t;
}

TEST(DivisionsDataTest, RatingsFindTheirDivisionAndTier) {
    const DivisionsData t = Table();
    struct Row {
        int elo;
        const char* division;
        const char* tier;
    };
    // Below the table: the lowest division; in the gap: the one below; above: the last.
    for (const Row& row : std::vector<Row>{{0, "Entry", "T0"},
                                           {999, "Entry", "T0"},
                                           {1000, "Low", "T1"},
                                           {1099, "Low", "T1"},
                                           {1350, "Low", "T3"},
                                           {1550, "High", "T5"},
                                           {5000, "High", "T6"}}) {
        SCOPED_TRACE(row.elo);
        const DivisionsTierData* d = t.GetCurrentDivision(row.elo);
        // The next lines dereference d, so a null has to end the test here.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ID, row.division);
        EXPECT_EQ(DivisionsData::GetCurrentTier(row.elo, d)->ID, row.tier);
    }
    // With no divisions there is no lowest one to fall back on, and the answer is null.
    EXPECT_EQ(DivisionsData().GetCurrentDivision(1000), nullptr);
}

TEST(DivisionsDataTest, PromotionPassesTheWinValueAndDemotionHasAFiftyPointMargin) {
    // Both checks take the old rating and then the new one. They hand back the division and tier
    // through d and e even when they answer false; e is then the tier still held.
    const DivisionsData t = Table();
    const DivisionsTierData* d = nullptr;
    const DivisionsTierEntry* e = nullptr;
    // W of tier 1 is 1100 (1050 sits in tier 1).
    EXPECT_FALSE(t.CheckNewTier(1050, 1100, d, e));
    EXPECT_EQ(e->Index, 1);
    EXPECT_TRUE(t.CheckNewTier(1050, 1101, d, e));
    EXPECT_EQ(e->Index, 2);
    EXPECT_TRUE(t.CheckNewTier(1050, 1250, d, e));  // two tiers up
    EXPECT_EQ(e->Index, 3);
    // The new rating is also above tier 6's win value of -1, so a plain comparison would promote
    // it. The -1 has to be read as no further tier.
    EXPECT_FALSE(t.CheckNewTier(1650, 2000, d, e));  // the top tier never promotes
    // L of tier 5 is 1500.
    EXPECT_FALSE(t.CheckLoseTier(1550, 1450, d, e));
    EXPECT_EQ(e->Index, 5);
    // 1500 less the margin of 50 is 1450, which still holds tier 5; 1449 is the first rating that
    // falls.
    EXPECT_TRUE(t.CheckLoseTier(1550, 1449, d, e));
    EXPECT_EQ(e->Index, 4);
}

TEST(DivisionsDataTest, TierIndicesLeadToTheirDivision) {
    const DivisionsData t = Table();
    // An index of -1 reads as tier 0, but an index above the table, such as 12 where the last is
    // 6, gives null and not the nearest tier.
    EXPECT_EQ(t.GetCurrentTierByIndex(-1)->ID, "T0");
    EXPECT_EQ(t.GetCurrentTierByIndex(0)->ID, "T0");
    EXPECT_EQ(t.GetCurrentDivisionByIndex(3)->ID, "Low");
    EXPECT_EQ(t.GetCurrentTierByIndex(3)->ID, "T3");
    EXPECT_EQ(t.GetCurrentDivisionByIndex(4)->ID, "High");
    EXPECT_EQ(t.GetCurrentTierByIndex(4)->ID, "T4");
    EXPECT_EQ(t.GetCurrentDivisionByIndex(12), nullptr);
    EXPECT_EQ(t.GetCurrentTierByIndex(12), nullptr);
    // 1150 sits in tier 2, and Max is that tier's own win value of 1200, not the 1300 of tier 3.
    EXPECT_EQ(t.GetNextTier(1150).Max, 1200.0f);
    EXPECT_EQ(t.GetNextTier(1350).Max, 0.0f);  // in the gap: none
}

TEST(DivisionsDataTest, TheBarRunsFromFiftyBelowTheLowerBoundToTheNextThreshold) {
    DivisionsData t = Table();
    // A tier with no bounds at all (it would divide by zero): an empty bar.
    t.TierData[2].Entries[1] = Tier(5, -1, -1);
    struct Row {
        int elo, index;
        std::string next;
        float slider;
    };
    // At 1000 in tier 1 the bar runs from 950 to 1100, so it stands at 50 / 150. Tier 0 starts at
    // its -1 without the margin: (499 + 1) / (1000 + 1). The top tier has no next threshold, so
    // its bar fills up to its lower bound: from 1550 to 1600, 1575 is half.
    for (const Row& row : std::vector<Row>{{1000, 1, "1100", 50.0f / 150.0f},
                                           {950, 1, "1100", 0.0f},
                                           {499, 0, "1000", 500.0f / 1001.0f},
                                           {1600, 6, "-", 1.0f},
                                           {1575, 6, "-", 0.5f},
                                           {1450, 5, "-", 0.0f},
                                           {1450, 12, "-", 0.0f}}) {
        SCOPED_TRACE(std::to_string(row.elo) + " at " + std::to_string(row.index));
        std::string next;
        // A start value outside 0 to 1 shows up if the call leaves the slider unwritten, also in
        // the rows that expect 0.
        float slider = -1.0f;
        t.GetSliderValues(row.elo, row.index, next, slider);
        EXPECT_EQ(next, row.next);
        EXPECT_FLOAT_EQ(slider, row.slider);
    }
}

TEST(DivisionsDataTest, RewardsUpToATierAreMergedByKind) {
    const DivisionsData t = Table();
    // Tiers 0 to 2 add up to Gold 100 + 100, Wood 1 + 3 and Iron 2. The kinds come out in the
    // order in which they are first met, so Wood precedes Iron.
    const auto rewards = t.GetCumulativeRewards(2);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].RewardType, RewardType::Gold);
    EXPECT_EQ(rewards[0].Amount, 200);
    EXPECT_EQ(rewards[1].TreasureID, "Wood");
    EXPECT_EQ(rewards[1].Amount, 4);
    EXPECT_EQ(rewards[2].TreasureID, "Iron");
    EXPECT_EQ(rewards[2].Amount, 2);
    EXPECT_EQ(t.TierData[1].Entries[1].Rewards[1].Amount, 3);  // the table is unchanged
}

TEST(DivisionsDataTest, TheShippedTableCoversEveryTierIndex) {
    engine::EngineTestHarness engine;
    // The tier texts at the end are compared in English, so the language is fixed first.
    engine::LocalizationManager::SetCurrentLanguage("English");
    const auto table = engine::Resources::Load<DivisionsData>("divisions/DivisionsData");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->TierData.size(), 5u);
    for (int index = -1; index <= 12; ++index) {
        const DivisionsTierEntry* tier = table->GetCurrentTierByIndex(index);
        ASSERT_NE(tier, nullptr) << index;
        EXPECT_EQ(tier->Index, std::max(index, 0));
        const DivisionsTierData* division = table->GetCurrentDivision(tier->EloLoseRankValue);
        // From tier 1 up, a tier's lower bound must lead back to the very same entry, compared by
        // address. Indices -1 and 0 share one entry and are left out of this round trip.
        if (index > 0) {
            EXPECT_EQ(DivisionsData::GetCurrentTier(tier->EloLoseRankValue, division), tier);
        }
    }
    // The argument counts from zero, so 2 gives III; 7 lies past the third numeral and gives III
    // as well.
    EXPECT_EQ(DivisionsData::GetLocalisedTierText(2), "Tier III");
    EXPECT_EQ(DivisionsData::GetLocalisedTierText(7), "Tier III");
    EXPECT_EQ(DivisionsData::GetLocalisedTierText(0), "Tier I");
}

}  // namespace
}  // namespace divisions_test
