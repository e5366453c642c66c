// The sudden-death pool attack: how its pools spread towards the target, when they hurt, and
// how they shrink away.
#include <vector>

#include "BossTestSupport.h"
#include "engine/core/Random.h"
#include "game/ai/bosses/BossSuddenDeathPoolAttack.h"
#include "game/ai/bosses/PoolIndex.h"

namespace pool_attack_test {
namespace {

using Quorvale::Saltreign::Bosses::BossSuddenDeathPoolAttack;
using Quorvale::Saltreign::Bosses::PoolIndex;

// The tests start an attack with `AttackTarget`, let time run and then look at `Pools`,
// `InactivePools` and the target's hull. Pools in use are in the first, those kept for reuse in
// the second.
class PoolAttackTest : public bosstest::BossTest {
protected:
    // The component is set up by hand, so the template is assigned here, before a test calls
    // `AttackTarget` and the first pool is needed.
    BossSuddenDeathPoolAttack* Attack(engine::Vector3 at = {0.0f, 1.0f, 0.0f}) {
        auto* go = engine::GameObject::Create("Pools");
        go->transform()->SetPosition(at);
        auto* attack = go->AddComponent<BossSuddenDeathPoolAttack>();
        attack->PoolTemplate = engine::Templates::Find(bosstest::kPool);
        return attack;
    }
    static std::vector<engine::Vector3> Positions(const BossSuddenDeathPoolAttack& attack) {
        std::vector<engine::Vector3> out;
        for (engine::GameObject* pool : attack.Pools.GetAll())
            out.push_back(pool->transform()->position());
        return out;
    }
};

TEST_F(PoolAttackTest, PoolsSpreadTowardsADistantTargetAndStopNearOne) {
    struct Case {
        engine::Vector3 target;
        float seconds;
        int pools;
    };
    // A target on the first pool gets no second one; one 200 away gets a pool every 2.5 s.
    const Case cases[] = {{{0, 0, 0}, 10.0f, 1}, {{200, 0, 0}, 2.4f, 1}, {{200, 0, 0}, 7.6f, 4}};
    for (const Case& c : cases) {
        // Packs both values into one number for the failure message: target 200 and 7.6 seconds
        // give 20007.6.
        SCOPED_TRACE(c.target.x * 100 + c.seconds);
        engine.Reset();
        // A fixed seed makes the random part of the placement the same in every run.
        engine::Random::InitState(3);
        Health* target = Ship(c.target);
        BossSuddenDeathPoolAttack* attack = Attack();
        attack->AttackTarget(target->gameObject(), 0, 0.0f, nullptr);
        engine.StepSeconds(c.seconds);
        EXPECT_EQ(attack->Pools.Count(), c.pools);
        const std::vector<engine::Vector3> placed = Positions(*attack);
        // Starts at the second pool, because the first has no pool to step from. The nearest of
        // all the others is taken rather than the one before it, as a pool need not grow out of
        // its direct predecessor.
        for (std::size_t i = 1; i < placed.size(); ++i) {
            float nearest = 1e9f;
            for (std::size_t j = 0; j < placed.size(); ++j) {
                if (j != i)
                    nearest = std::min(nearest, engine::Vector3::Distance(placed[i], placed[j]));
            }
            EXPECT_LE(nearest, 50.0f + 1e-3f) << "each steps at most 50 from a pool";
        }
    }
}

TEST_F(PoolAttackTest, ATargetOnTheRimIsHurtOncePerStepByOnePool) {
    struct Case {
        float distance;
        float hull;  // after two damage steps
    };
    // A step takes a tenth of the 1000 hull, so two steps leave 800. The rim lies at 40: a target
    // exactly there is hurt as much as one at 10, and 0.05 further out it is not hurt at all.
    for (const Case& c : {Case{40.0f, 800.0f}, Case{40.05f, 1000.0f}, Case{10.0f, 800.0f}}) {
        SCOPED_TRACE(c.distance);
        engine.Reset();
        Health* target = Ship({c.distance, 1.0f, 0.0f});
        BossSuddenDeathPoolAttack* attack = Attack();
        attack->Damage = 0.1f;
        attack->PoolTime = 0.0f;          // grown at once
        attack->SpeadInterval = 1000.0f;  // one pool
        attack->AttackTarget(target->gameObject(), 0, 0.0f, nullptr);
        engine.StepSeconds(0.5f);  // the first step only finds the target's health
        EXPECT_FLOAT_EQ(target->CurrentHealth(), 1000.0f);
        engine.StepSeconds(2.0f);
        EXPECT_FLOAT_EQ(target->CurrentHealth(), c.hull);
    }
}

TEST_F(PoolAttackTest, DespawnEndsTheDamageAtOnceAndShrinksThePoolsForReuse) {
    Health* target = Ship({0.0f, 1.0f, 0.0f});
    BossSuddenDeathPoolAttack* attack = Attack();
    attack->Damage = 0.1f;
    attack->AttackTarget(target->gameObject(), 0, 0.0f, nullptr);
    engine.StepSeconds(5.5f);
    const float hurt = target->CurrentHealth();
    // Makes sure there was damage to begin with; otherwise the later check for an unchanged hull
    // would prove nothing.
    EXPECT_LT(hurt, 1000.0f);
    attack->DespawnAll = true;
    // This reaches 10.5 seconds after the start. The flag is noticed by the spreading step at 7.5
    // and the wait lasts until 12.5, so the pool must still be counted.
    engine.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), hurt) << "no damage while the pools shrink";
    EXPECT_EQ(attack->Pools.Count(), 1) << "still there, waiting to shrink";
    // The total is now 19 seconds, past the latest end of 7.5 + 5 + 6 = 18.5.
    engine.StepSeconds(8.5f);  // 7.5 s: the spreading step sees it, 5 s wait, up to 1 + 5 s
    EXPECT_EQ(attack->Pools.Count(), 0);
    ASSERT_EQ(attack->InactivePools.size(), 1u);
    // The pool is switched off and kept, not destroyed, which is what allows the restart below to
    // take it again.
    EXPECT_FALSE(attack->InactivePools[0]->activeSelf());
    EXPECT_FALSE(attack->DespawnAll) << "cleared once every pool was told to shrink";

    // A restart takes the kept pool and starts at the attack's own position again.
    attack->AttackTarget(target->gameObject(), 0, 0.0f, nullptr);
    EXPECT_TRUE(attack->InactivePools.empty());
    EXPECT_EQ(attack->Pools.Count(), 1);
}

TEST_F(PoolAttackTest, WithoutASpreadIntervalOnePoolIsPlacedAndShrinksAfterItsTime) {
    Health* target = Ship({300.0f, 1.0f, 0.0f});
    BossSuddenDeathPoolAttack* attack = Attack();
    // An interval of zero turns the spreading off, so a single pool is expected although the
    // target is 300 away.
    attack->SpeadInterval = 0.0f;
    attack->AttackTarget(target->gameObject(), 0, 0.0f, nullptr);
    engine.StepSeconds(5.0f);
    EXPECT_EQ(attack->Pools.Count(), 1);
    engine.StepSeconds(0.2f);  // 5 s after the next frame: shrinking for up to 1 + 5 s
    // 5 + 0.2 + 6.1 = 11.3 seconds in all, a little more than the 11 that the pool's time and the
    // longest shrinking need.
    engine.StepSeconds(6.1f);
    EXPECT_EQ(attack->Pools.Count(), 0);
    EXPECT_EQ(attack->InactivePools.size(), 1u);
}

TEST(PoolIndexTest, AnswersNearbyAllAndCountInAFixedOrder) {
    engine::EngineTestHarness engine;
    PoolIndex index;
    std::vector<engine::GameObject*> pools;
    const engine::Vector3 at[] = {{0, 1, 0}, {30, 1, 0}, {-45, 1, 10}, {500, 1, 500}, {119, 1, 0}};
    for (const engine::Vector3& p : at) {
        pools.push_back(engine::GameObject::Create("Pool"));
        // The index works from the position passed here. The objects themselves are not moved to
        // it.
        index.Add(pools.back(), p);
    }
    EXPECT_EQ(index.Count(), 5);
    // Measured from the first pool, the others lie 30, about 46.1, about 707 and 119 away. A
    // radius of 120 therefore misses one, and 46.2 only just takes in the third.
    EXPECT_EQ(index.GetNearby({0, 1, 0}, 120.0f).size(), 4u);
    EXPECT_EQ(index.GetNearby({0, 1, 0}, 46.2f).size(), 3u);
    EXPECT_EQ(index.GetNearby({500, 1, 500}, 1.0f), std::vector<engine::GameObject*>{pools[3]});
    EXPECT_TRUE(index.Remove(pools[1]));
    // Removing a pool that is no longer in the index answers false and leaves the count alone, as
    // the next check shows.
    EXPECT_FALSE(index.Remove(pools[1]));
    EXPECT_EQ(index.Count(), 4);
    EXPECT_EQ(index.GetAll().size(), 4u);
    // The same query as before, now without the pool at 30.
    EXPECT_EQ(index.GetNearby({0, 1, 0}, 46.2f).size(), 2u);
}

}  // namespace
}  // namespace pool_attack_test
