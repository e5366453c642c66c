/*
 * Prepares common ground for tests of the economy formulas: on top of the account profile it pins
 * the random source, keeps the account at hand and fills the balance asset with four priced goods.
 * A test that needs other goods replaces the whole set before calling the formulas.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "game/economy/core/RewardManager.h"
#include "game/items/api/GlobalStats.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace economy_test {

// The profile over a small catalogue whose balance asset holds the goods rows the test sets.
class EconomyTest : public account_test::AccountTest {
protected:
    // The base set-up comes first, because the account and `db` used below come from it. The fixed
    // seed makes random picks repeat from run to run.
    void SetUp() override {
        account_test::AccountTest::SetUp();
        engine::Random::InitState(1234);
        account = Account::Instance();
        Goods({{ItemType::Lumber, ItemTier::Tier1_Material, 2},
               {ItemType::Stone, ItemTier::Tier1_Material, 3},
               {ItemType::Rum, ItemTier::Tier1_Produce, 10},
               {ItemType::Silk, ItemTier::Tier5_Produce, 100}});
    }
    void TearDown() override { account_test::AccountTest::TearDown(); }

    struct Row {
        ItemType type;
        ItemTier tier;
        int basePrice;
    };
    // Replaces the balance asset's goods rows.
    void Goods(std::initializer_list<Row> rows) {
        // Old rows are cleared first, so an empty list leaves no goods at all, a case that tests
        // use.
        db->GlobalStats->ItemStats.clear();
        for (const Row& row : rows) {
            ItemStats stats;
            stats.ItemType = row.type;
            stats.Tier = row.tier;
            stats.BasePrice = row.basePrice;
            db->GlobalStats->ItemStats.push_back(stats);
        }
    }

    Account* account = nullptr;
};

}  // namespace economy_test
