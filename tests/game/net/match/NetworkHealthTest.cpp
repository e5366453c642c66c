// The health of a match ship: predictions kept by stamp until the server's figure, the server's
// health clamped to the ship's range, and nothing but the server's reports changing it.
#include "game/net/match/NetworkHealth.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace network_health_test {
namespace {

using Tindrel::Networking::NetworkFireEvent;
using Tindrel::Networking::NetworkHealth;

// Drives one NetworkHealth through its two inputs. TakeLocalDamage adds a prediction to history
// without changing the health, while TakeServerDamage sets the health and may remove one
// prediction by its stamp. Old predictions are dropped when a new one arrives, judged by the
// stamps alone, so no test here steps the engine. StartHealth must be set before ResetHealth for
// the ship to begin at 100.
class NetworkHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        health_ = engine::GameObject::Create("Ship")->AddComponent<NetworkHealth>();
        health_->StartHealth = 100;
        health_->ResetHealth();
    }
    engine::EngineTestHarness engine_;
    NetworkHealth* health_ = nullptr;
};

TEST_F(NetworkHealthTest, PredictionsBuildOnTheHealthBeforeThePendingHitAndTheServerDropsOne) {
    health_->TakeLocalDamage({1000, 10, 2, 80});
    health_->TakeLocalDamage({1200, 15, 3, 80});
    ASSERT_EQ(health_->history.size(), 2u);
    EXPECT_FLOAT_EQ(health_->history[1].CurrentHealth, 100);
    // 100 - 15, not 90 - 15: the first hit is still pending.
    EXPECT_FLOAT_EQ(health_->history[1].LocalCalculatedHealth, 85);
    EXPECT_EQ(health_->history[1].DamagePerHit, 5);

    health_->TakeLocalDamage({1200, 4, 1, 80});  // a second record of one stamp
    int deaths = 0;
    health_->TakeServerDamage(90, -1, {});
    EXPECT_EQ(health_->history.size(), 3u) << "a report without a shot drops nothing";
    // Two records share stamp 1200, and the one of 4 goes because it was added last. The callback
    // runs although 80 health remain.
    health_->TakeServerDamage(80, 1200, [&] { ++deaths; });
    ASSERT_EQ(health_->history.size(), 2u);
    EXPECT_FLOAT_EQ(health_->history[1].Amount, 15) << "only the newer record of 1200 went";
    EXPECT_FLOAT_EQ(health_->CurrentHealth(), 80);
    EXPECT_EQ(deaths, 1) << "the death runs once the report is shown";
}

TEST(NetworkHealthDamagePerHit, RoundsHalvesToEvenAndGivesNothingWithoutHits) {
    const struct {
        float damage;
        int hits, perHit;
    } cases[] = {{7, 2, 4}, {5, 2, 2}, {9, 2, 4}, {10, 0, 0}, {10, -1, 0}, {0, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " over " << c.hits);
        EXPECT_EQ(NetworkHealth::DamagePerHit(c.damage, c.hits), c.perHit);
    }
}

// A prediction the server never confirms goes 5 s of match clock after its shot, so the next
// one builds on the health again.
TEST_F(NetworkHealthTest, AnUnconfirmedPredictionIsDroppedFiveSecondsAfterItsShot) {
    health_->TakeLocalDamage({1000, 30, 3, 80});
    health_->TakeLocalDamage({6000, 10, 1, 80});
    ASSERT_EQ(health_->history.size(), 2u) << "5 s exactly still waits";
    // The first shot is now 9,999 ms old and goes; the second, at 4,999, stays.
    health_->TakeLocalDamage({10'999, 20, 2, 80});
    ASSERT_EQ(health_->history.size(), 2u);
    EXPECT_EQ(health_->history[0].TimeStamp, 6000);
    health_->history.erase(health_->history.begin());
    health_->TakeLocalDamage({20'000, 5, 1, 80});
    ASSERT_EQ(health_->history.size(), 1u);
    EXPECT_FLOAT_EQ(health_->history[0].CurrentHealth, 100) << "built on the health again";
}

TEST_F(NetworkHealthTest, TheServersHealthIsClampedAndOnlyItsReportsSetTheHealth) {
    const struct {
        float sent, shown;
    } cases[] = {{250, 100}, {-30, 0}, {42, 42}, {std::numeric_limits<float>::quiet_NaN(), 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        engine::LogCapture log;
        health_->TakeServerDamage(c.sent, -1, {});
        EXPECT_FLOAT_EQ(health_->CurrentHealth(), c.shown);
    }
    health_->TakeDamage(20, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(health_->CurrentHealth(), 42) << "a stray shell changes nothing";
}

}  // namespace
}  // namespace network_health_test
