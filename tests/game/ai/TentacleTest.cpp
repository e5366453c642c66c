// The sea-monster tentacles: the strike chosen by the intruder's bearing, one hit per ship per
// strike, rising and sinking on their timers, and the wave tentacle that keeps rising.
#include <cmath>

#include "BossTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/ChasingTentacles.h"
#include "game/ai/bosses/KrakenTentacleAttack.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/presentation/effects/AttackCone.h"
#include "game/ships/core/BattleLayers.h"

namespace tentacle_test {
namespace {

using namespace Quorvale::Saltreign::Bosses;

// Shared fixture of the tentacle tests. MakeTentacle builds one complete tentacle at the origin by
// default, ShipAt puts a target around it, and the tests then drive Spawn, Despawn, OnTriggerEnter
// and DetectHit by hand and step the engine past each timer.
class TentacleTest : public bosstest::BossTest {
protected:
    TentacleTest() {
        RegisterContentTypes();
        BattleLayers::Ensure();
    }

    // A tentacle at `at` turned by `yaw`, standing on open water (no mesh needed), with a
    // trigger zone, a cone child, its own boss health and the tentacle animation.
    template <class T = KrakenTentacleAttack>
    T* MakeTentacle(bool forward, bool sweep, bool spin, engine::Vector3 at = {},
                    float yaw = 40.0f) {
        auto* go = engine::GameObject::Create("Tentacle");
        // The object stays off while its parts are added and its fields set, so that start-up at
        // SetActive(true) finds the cone, the health and the strike flags already in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        auto* zone = go->AddComponent<engine::SphereCollider>();
        zone->SetIsTrigger(true);
        zone->SetRadius(60.0f);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            engine::Resources::Load<engine::AnimatorController>("anim/Tentacle"));
        auto* health = go->AddComponent<BossHealth>();
        health->StartHealth = 100.0f;
        health->HideStatusBar = true;
        auto* coneObject = engine::GameObject::Create("Cone", go->transform());
        auto* cone = coneObject->AddComponent<Quorvale::FX::AttackCone>();
        auto* tentacle = go->AddComponent<T>();
        tentacle->AttackCone = engine::Ref<Quorvale::FX::AttackCone>(cone);
        tentacle->CanSpawnOutsideNavmesh = true;
        tentacle->Damage = 0.1f;
        tentacle->HasForwardAttack = {forward, 1.0f};
        tentacle->HasFrontSweepAttack = {sweep, 1.0f};
        tentacle->Has360Attack = {spin, 1.0f};
        go->SetActive(true);
        engine.Step();
        return tentacle;
    }
    // A ship 30 units from the tentacle at `bearing` degrees from its forward axis.
    engine::Collider* ShipAt(KrakenTentacleAttack* tentacle, float bearing) {
        const engine::Vector3 forward = tentacle->transform()->forward();
        // The bearing is added to the tentacle's own yaw, not measured from the world's axes: with
        // the default yaw of 40, a bearing of -25 puts the ship at a world heading of 15 degrees.
        // At 30 units it is well within the 60 unit zone.
        const engine::Vector3 dir = engine::Quaternion::Euler(0.0f, bearing, 0.0f) * forward;
        Health* ship = Ship(tentacle->transform()->position() + dir * 30.0f +
                            engine::Vector3(0.0f, 4.0f, 0.0f));
        // The returned collider sits on the same object as the ship's Health, so a test can pass
        // it to the tentacle and then read the damage through GetComponent<Health>().
        return ship->gameObject()->AddComponent<engine::SphereCollider>();
    }
};

TEST_F(TentacleTest, TheIntrudersBearingChoosesTheStrike) {
    struct Case {
        bool forward, sweep, spin;
        float bearing;
        float cone;  // 0: no attack
        const char* state;
    };
    // Each expected cone, centred on the forward axis, holds its bearing: 5 lies within 7.5
    // degrees of the axis, 25 within 75, and 150 only within the full circle. With the forward
    // strike off, bearing 5 falls to the sweep. With only the forward strike on, 30 is beyond 7.5,
    // so nothing is chosen.
    const Case cases[] = {
        {true, true, true, 5.0f, 15.0f, "Strike"},  {true, true, true, -25.0f, 150.0f, "Sweep"},
        {true, true, true, 150.0f, 360.0f, "Spin"}, {false, true, true, 5.0f, 150.0f, "Sweep"},
        {true, false, false, 30.0f, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        // Each case gets a fresh engine, and physics is registered again before any collider is
        // made.
        engine.Reset();
        engine::RegisterPhysicsModule();
        auto* tentacle = MakeTentacle(c.forward, c.sweep, c.spin);
        tentacle->Spawn(0.0f);
        // Waits past the first second of the rise, after which the colliders are on.
        engine.StepSeconds(1.1f);
        tentacle->OnTriggerEnter(*ShipAt(tentacle, c.bearing));
        auto* cone = tentacle->AttackCone.Get();
        if (c.cone == 0.0f) {
            EXPECT_FALSE(tentacle->HasTriggered) << "ignored, ready for the next one";
            continue;
        }
        EXPECT_TRUE(tentacle->HasTriggered);
        EXPECT_FLOAT_EQ(cone->_mainAngle, c.cone);
        // One vertex per 10 degrees but at least 10: a 15 degree cone gets 10, a 150 degree one 15
        // and the full circle 36.
        EXPECT_EQ(cone->VerticesX, engine::Mathf::RoundToInt(std::max(10.0f, c.cone / 10.0f)));
        EXPECT_FLOAT_EQ(cone->Color().g, 0.0f) << "red";
        engine.StepSeconds(1.1f);  // the warning drains
        EXPECT_FLOAT_EQ(cone->Fill, 0.0f);
        // Either answer will do, because the animator may still be blending into the strike's
        // state at this moment.
        EXPECT_TRUE(tentacle->animator()->GetCurrentAnimatorStateInfo(0).IsName(c.state) ||
                    tentacle->animator()->IsInTransition(0));
        // The sinking is already scheduled here, so the 2 s step below is enough to see it happen.
        EXPECT_TRUE(tentacle->IsInvoking("Despawn"));
        engine.StepSeconds(2.0f);
        EXPECT_TRUE(tentacle->StayDown()) << "sinks 2 s after the strike";
    }
}

TEST_F(TentacleTest, TriggersOnTheBossLayerOrOfTriggersAreIgnored) {
    auto* tentacle = MakeTentacle(true, true, true);
    engine::Collider* boss = ShipAt(tentacle, 5.0f);
    // The layer belongs to the object, so setting it after the collider was added still affects
    // what the tentacle sees through that collider.
    boss->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Boss"));
    tentacle->OnTriggerEnter(*boss);
    EXPECT_FALSE(tentacle->HasTriggered);
    // The first refusal must leave HasTriggered false, or this second check would fail as well,
    // whatever the tentacle made of the trigger.
    engine::Collider* trigger = ShipAt(tentacle, 5.0f);
    trigger->SetIsTrigger(true);
    tentacle->OnTriggerEnter(*trigger);
    EXPECT_FALSE(tentacle->HasTriggered);
}

TEST_F(TentacleTest, EachShipIsHitOncePerStrike) {
    auto* tentacle = MakeTentacle(true, false, false);
    engine::Collider* first = ShipAt(tentacle, 0.0f);
    // At 90 degrees this ship is outside the forward strike's cone and is still hurt: DetectHit,
    // called directly, does not weigh the bearing.
    engine::Collider* second = ShipAt(tentacle, 90.0f);
    tentacle->DetectHit(nullptr, first);
    tentacle->DetectHit(nullptr, first);
    tentacle->DetectHit(nullptr, second);
    // A hit costs 100, as the later drop from 900 to 800 shows, so the repeated call for this ship
    // took nothing. The second ship's hit counts separately.
    EXPECT_FLOAT_EQ(first->GetComponent<Health>()->CurrentHealth(), 900.0f);
    EXPECT_FLOAT_EQ(second->GetComponent<Health>()->CurrentHealth(), 900.0f);
    // Reset forgets which ships were hit, so the next DetectHit on the same ship hurts it again.
    tentacle->Reset();
    tentacle->DetectHit(nullptr, first);
    EXPECT_FLOAT_EQ(first->GetComponent<Health>()->CurrentHealth(), 800.0f) << "a new strike";
}

// The life time counts from the end of the one second rise. With a life of 5 the tentacle is still
// up 5.9 s after Spawn and down at 6.1 s, which puts the sinking at 1 + 5 = 6 s. A life of 0 means
// no timed sinking at all, not an immediate one.
TEST_F(TentacleTest, ARiseWithALifeTimeSinksAfterItAndWithoutOneStays) {
    for (float life : {0.0f, 5.0f}) {
        SCOPED_TRACE(life);
        engine.Reset();
        engine::RegisterPhysicsModule();
        auto* tentacle = MakeTentacle(true, true, true);
        auto* zone = tentacle->Collider();
        // Sinking first gives the rise a known start: the zone goes off at once, the object itself
        // only 5 s later.
        tentacle->Despawn();
        EXPECT_FALSE(zone->enabled());
        engine.StepSeconds(5.1f);
        EXPECT_FALSE(tentacle->gameObject()->activeSelf()) << "inactive 5 s after sinking";
        // The sunk tentacle has switched its object off, so the caller switches it on again before
        // Spawn.
        tentacle->gameObject()->SetActive(true);
        tentacle->Spawn(life);
        engine.StepSeconds(1.05f);
        EXPECT_TRUE(zone->enabled()) << "colliders on after 1 s";
        engine.StepSeconds(4.85f);
        EXPECT_FALSE(tentacle->StayDown());
        engine.StepSeconds(0.2f);
        EXPECT_EQ(tentacle->StayDown(), life > 0.0f);
        // A long wait shows that both results last: the one without a life time stays up, and the
        // sunk one does not rise by itself.
        engine.StepSeconds(20.0f);
        EXPECT_EQ(tentacle->StayDown(), life > 0.0f);
    }
}

TEST_F(TentacleTest, AWaveTentacleRisesAgainWhileAliveAndStaysDownAtZero) {
    for (float share : {0.3f, 0.0f}) {
        SCOPED_TRACE(share);
        engine.Reset();
        engine::RegisterPhysicsModule();
        auto* tentacle = MakeTentacle<KrakenTentacleEnemy>(true, true, true);
        auto* health = tentacle->GetComponent<BossHealth>();
        tentacle->tentacleHealth = engine::Ref<Health>(health);
        // tentacleHealth was set after MakeTentacle had already switched the object on. Switching
        // it off and on again lets the tentacle be enabled with the reference in place.
        tentacle->gameObject()->SetActive(false);
        tentacle->gameObject()->SetActive(true);
        engine.Step();
        // Leaves 30 or 0 of the 100 starting health.
        health->SetHealth(100.0f * share);
        // The second round shows that the cycle repeats. At zero health a direct Spawn still
        // raises the tentacle; only the rise it would make by itself is withheld.
        for (int cycle = 0; cycle < 2; ++cycle) {
            tentacle->Spawn();
            engine.StepSeconds(1.1f);
            EXPECT_TRUE(tentacle->animator()->GetBool("Active"));
            tentacle->Despawn();
            engine.StepSeconds(1.1f);
            EXPECT_FALSE(tentacle->animator()->GetBool("Active"));
            engine.StepSeconds(8.8f);  // 9.9 s after the sink
            EXPECT_FALSE(tentacle->animator()->GetBool("Active"));
            // Leaves 1.1 s after the latest possible rise at 14 s, the same wait that follows the
            // direct Spawn above.
            engine.StepSeconds(5.2f);  // 15.1 s: the rise came 10 to 14 s after the sink
            EXPECT_EQ(tentacle->animator()->GetBool("Active"), share > 0.0f);
        }
    }
}

}  // namespace

namespace {

using namespace Quorvale::Saltreign::Bosses;

// The key under which the fixture registers the template and both tests look it up.
constexpr const char* kChaser = "Test/Tentacles/Chaser";

class ChasingTest : public TentacleTest {
protected:
    ChasingTest() {
        // Registered once per fixture, before the tests call engine.Reset(), and still found after
        // it. Damage and the strike flags keep their defaults here, unlike in MakeTentacle.
        engine::Templates::Register(kChaser, [](engine::GameObject& root) {
            root.AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
            root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
                engine::Resources::Load<engine::AnimatorController>("anim/Tentacle"));
            auto* health = root.AddComponent<BossHealth>();
            health->StartHealth = 50.0f;
            health->HideStatusBar = true;
            auto* cone = engine::GameObject::Create("Cone", root.transform())
                             ->AddComponent<Quorvale::FX::AttackCone>();
            auto* tentacle = root.AddComponent<KrakenTentacleAttack>();
            tentacle->AttackCone = engine::Ref<Quorvale::FX::AttackCone>(cone);
            tentacle->CanSpawnOutsideNavmesh = true;
        });
    }
};

TEST_F(ChasingTest, AChasingTentacleStrikesAfterItsApproachByItsChance) {
    struct Case {
        int chance;
        bool strikes;
    };
    // Chances of 0 and 100 take the luck out of the strike, so each case has one certain outcome.
    for (const Case& c : {Case{0, false}, Case{100, true}}) {
        SCOPED_TRACE(c.chance);
        engine.Reset();
        engine::RegisterPhysicsModule();
        PlayerHealth* player = Player({0.0f, 0.0f, 0.0f});
        auto* pattern =
            engine::GameObject::Create("Chase")->AddComponent<BossAttackPatternChasingTentacle>();
        pattern->attackingTemplate = engine::Templates::Find(kChaser);
        pattern->attackChance = c.chance;
        int callbacks = 0;
        pattern->AttackTarget(player->gameObject(), 2, 6.0f, [&callbacks] { ++callbacks; });
        // The objects exist as soon as AttackTarget returns, before any engine step, sunk and with
        // their cones hidden.
        ASSERT_EQ(pattern->AttackObjects.size(), 2u);
        for (const auto& object : pattern->AttackObjects) {
            EXPECT_NEAR(object->transform()->position().z, -50.0f, 1e-3f) << "50 behind";
            EXPECT_TRUE(object->GetComponent<KrakenTentacleAttack>()->StayDown());
            EXPECT_FALSE(object->GetComponent<KrakenTentacleAttack>()
                             ->AttackCone->gameObject()
                             ->activeSelf());
        }
        engine.StepSeconds(2.1f);
        for (const auto& object : pattern->AttackObjects) {
            const engine::Vector3 p = object->transform()->position();
            EXPECT_NEAR(std::fabs(p.x), 20.0f, 1e-3f) << "beside the target";
            EXPECT_GE(p.z, 10.0f - 1e-3f);
            EXPECT_LE(p.z, 30.0f + 1e-3f);
            // The approach ends beside the target in both cases; the chance decides only whether
            // the tentacle then comes up.
            EXPECT_EQ(!object->GetComponent<KrakenTentacleAttack>()->StayDown(), c.strikes);
        }
        engine.StepSeconds(6.9f);  // 9 s: every tentacle sinks
        for (const auto& object : pattern->AttackObjects)
            EXPECT_TRUE(object->GetComponent<KrakenTentacleAttack>()->StayDown());
        EXPECT_EQ(callbacks, 0);
        // About 15 s after the start the pattern reports once and switches itself off, even when
        // no tentacle struck.
        engine.StepSeconds(6.1f);
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(pattern->gameObject()->activeSelf());
    }
}

TEST_F(ChasingTest, TheScenesChaserSpawnsAfterItsDelayUnlessClearedFirst) {
    for (bool clearFirst : {false, true}) {
        SCOPED_TRACE(clearFirst);
        engine.Reset();
        engine::RegisterPhysicsModule();
        Player({0.0f, 0.0f, 100.0f});
        auto* chaser = engine::GameObject::Create("Chaser")->AddComponent<ChasingTentacleAttack>();
        chaser->attackingTemplate = engine::Templates::Find(kChaser);
        chaser->amount = 2;
        engine.StepSeconds(3.0f);
        // At 3 s nothing has spawned yet, so ending the mission here cancels the pending spawn,
        // and the list is still empty at 5.2 s.
        if (clearFirst) EventManager::PreMissionComplete();
        engine.StepSeconds(2.2f);
        EXPECT_EQ(chaser->AttackObjects.size(), clearFirst ? 0u : 2u);
        if (clearFirst) continue;
        EXPECT_TRUE(chaser->spawned);
        EXPECT_TRUE(chaser->IsInvoking("Attack")) << "the next cycle";
        EventManager::PlayerKilled();
        // Without a name, IsInvoking covers every pending call, so the player's death must cancel
        // the next cycle too.
        EXPECT_FALSE(chaser->IsInvoking());
        for (const auto& object : chaser->AttackObjects) EXPECT_FALSE(object->activeSelf());
    }
}

}  // namespace
}  // namespace tentacle_test
