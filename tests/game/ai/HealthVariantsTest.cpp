// The AI ships' health variants: crew on reset, the ally's one-point hits, the order of the
// death events, and the full-health kill.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "game/ai/ships/AllyHealth.h"
#include "game/ai/ships/CompanionHealth.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/ai/ships/TutorialEnemyHealth.h"
#include "game/foundation/events/EventManager.h"

namespace health_variants_test {
namespace {

// The health variants run on bare objects without a sea or a ship around them, and no test here
// steps a frame: each effect has to come from the call itself.
class HealthVariantsTest : public ::testing::Test {
protected:
    // The battle events are static and their listeners capture locals of the tests. This body runs
    // before the harness member is destroyed, so the teardown finds the listeners already cleared.
    ~HealthVariantsTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }

    // StartHealth must be set before the reset, which fills the hull from it. The concrete type is
    // returned so that tests can reach SetKill without a cast.
    template <class H>
    H* Make(float hull) {
        auto* h = engine::GameObject::Create("Ship")->AddComponent<H>();
        h->StartHealth = hull;
        h->ResetHealth();
        return h;
    }

    engine::EngineTestHarness engine;
};

TEST_F(HealthVariantsTest, EnemyResetSetsCrewTo50AndSetKillEmptiesTheHull) {
    auto* h = Make<EnemyHealth>(300.0f);
    EXPECT_EQ(h->CurrentCrew(), 50.0f);
    EXPECT_EQ(h->CurrentHealth(), 300.0f);
    h->SetKill();
    EXPECT_FALSE(h->IsAlive());
    EXPECT_EQ(h->CurrentHealth(), 0.0f);
}

TEST_F(HealthVariantsTest, EveryHitOnAnAllyDealsOne) {
    auto* ally = Make<AllyHealth>(10.0f);
    // The amount does not matter: 0.5 counts as much as 1000, so three hits take 10 down to 7.
    for (float amount : {40.0f, 0.5f, 1000.0f})
        ally->TakeDamage(amount, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(ally->CurrentHealth(), 7.0f);
    auto* tutorial = Make<TutorialEnemyHealth>(10.0f);
    // Here the full amount counts: 10 - 4 = 6.
    tutorial->TakeDamage(4.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(tutorial->CurrentHealth(), 6.0f) << "the tutorial enemy takes hits as an enemy does";
}

// Which comes first: the health's own death notification or the battle's event.
TEST_F(HealthVariantsTest, DeathEventsInOrder) {
    std::vector<std::string> journal;
    EventManager::OnEnemyKilled.Add(this, [&](engine::Transform*) { journal.push_back("enemy"); });
    EventManager::OnAllyKilled.Add(this, [&](engine::Transform*) { journal.push_back("ally"); });
    EventManager::OnCompanionKilled.Add(
        this, [&](engine::Transform*) { journal.push_back("companion"); });
    // Each ship is made by a function, so that it comes into being inside the loop, after the
    // journal is cleared.
    struct Row {
        std::function<Health*()> make;
        std::vector<std::string> order;
    };
    // The ally starts with a hull of 1 because any hit costs it one point: with 5 it would survive
    // the single hit below. The companion is the one whose battle event comes before its own death
    // notification.
    const std::vector<Row> rows = {
        {[&] { return Make<EnemyHealth>(5.0f); }, {"death", "enemy"}},
        {[&] { return Make<AllyHealth>(1.0f); }, {"death", "ally"}},
        {[&] { return Make<CompanionHealth>(5.0f); }, {"companion", "death"}},
    };
    for (const Row& row : rows) {
        journal.clear();
        Health* h = row.make();
        // OnDeath belongs to the single health and is hooked up for each ship, while the battle
        // events above are shared and hooked up once.
        h->OnDeath.Add(this, [&] { journal.push_back("death"); });
        h->TakeDamage(5.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        EXPECT_EQ(journal, row.order);
    }
}

TEST_F(HealthVariantsTest, EnemyKilledCarriesTheShipsTransform) {
    engine::Transform* killed = nullptr;
    EventManager::OnEnemyKilled.Add(this, [&](engine::Transform* t) { killed = t; });
    auto* h = Make<EnemyHealth>(5.0f);
    h->SetKill();
    // The event has already arrived when SetKill returns, so the pointer can be checked without a
    // step.
    EXPECT_EQ(killed, h->transform());
}

}  // namespace
}  // namespace health_variants_test
