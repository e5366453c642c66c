// The ships' effects: the wake that follows the hull, the sinking particles that outlive the
// ship, the flag cloth helpers and the speed-boost trails.
#include <gtest/gtest.h>

#include <memory>

#include "content/prefabs/Effects/Effects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Cloth.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/effects/FlagDirection.h"
#include "game/presentation/effects/FlagGlitchFix.h"
#include "game/presentation/effects/ShipSinkEffect.h"
#include "game/presentation/effects/ShipTrail.h"
#include "game/presentation/effects/SpeedBoostFX.h"
#include "game/ships/damage/Health.h"

namespace ship_effects_test {
namespace {

using engine::Vector3;
using Quorvale::FX::SpeedBoostFX;

class ShipEffectsTest : public ::testing::Test {
protected:
    // The time scale is global and one test sets it to 0; putting it back keeps later tests from
    // running with time stopped.
    ~ShipEffectsTest() override { engine::Time::SetTimeScale(1.0f); }

    static engine::GameObject* ShipWithHealth() {
        engine::GameObject* ship = engine::GameObject::Create("Ship");
        auto* health = ship->AddComponent<Health>();
        // Set before ResetHealth, so that the reset works from a start value of 100.
        health->StartHealth = 100.0f;
        health->ResetHealth();
        return ship;
    }

    engine::EngineTestHarness engine;
};

// ---- the wake ----

TEST_F(ShipEffectsTest, WakeFollowsAPointBehindTheHullAndStopsWhenTheShipIsGone) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition({10.0f, 0.0f, 10.0f});
    // The scale of 3 is there to expose an offset that is scaled by mistake: 4 behind and 1 above
    // would become 12 and 3, putting the wake at (10, 3, -2) instead of (10, 1, 6).
    ship->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    engine::GameObject* wake = engine::GameObject::Create("Wake", ship->transform());
    auto* trail = wake->AddComponent<engine::TrailRenderer>();
    // The trail needs a material of its own, because the wake scrolls that material's texture, 10
    // units for each second of game time.
    trail->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* shipTrail = wake->AddComponent<ShipTrail>();
    engine.Step();
    EXPECT_EQ(wake->transform()->parent(), nullptr) << "it leaves the ship's hierarchy";
    EXPECT_EQ(shipTrail->target.Get(), ship->transform());
    EXPECT_EQ(wake->transform()->position(), Vector3(10.0f, 1.0f, 6.0f))
        << "heading north: 4 behind and 1 above, not scaled";
    EXPECT_NEAR(trail->material()->GetTextureOffset("_MainTex").x, 10.0f * engine::Time::time(),
                1e-4f);

    // A quarter turn makes the ship face +x, so 4 behind is now x = 10 - 4 = 6, with z back at the
    // ship's 10.
    ship->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine.Step();
    const Vector3 p = wake->transform()->position();
    EXPECT_NEAR(p.x, 6.0f, 1e-4f) << "heading east, the source swings round behind";
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);

    // The wake has left the ship's hierarchy, so it survives this call. Some steps follow to let
    // the destruction take effect and the wake notice that its target is gone.
    engine::Object::Destroy(ship);
    engine.Step(3);
    EXPECT_FALSE(shipTrail->enabled());
    EXPECT_FALSE(trail->emitting());
    EXPECT_EQ(wake->transform()->position(), p) << "the wake stays where the ship went";
}

// ---- the sinking particles ----

TEST_F(ShipEffectsTest, SinkingParticlesOutliveTheShipAndStopTwentySecondsAfterItsDeath) {
    // The effect is moved under this pool object, so the pool has to exist before the first step.
    engine::GameObject* pool =
        engine::Object::Instantiate(engine::Templates::Find(content::Effects::kParticlePool));
    ASSERT_NE(pool, nullptr);
    engine::GameObject* ship = ShipWithHealth();
    engine::GameObject* holder = engine::GameObject::Create("Sink", ship->transform());
    holder->transform()->SetLocalPosition({0.0f, -1.0f, 2.0f});
    engine::GameObject* effect = engine::GameObject::Create("Particles", holder->transform());
    auto* ps = engine::GameObject::Create("Bubbles", effect->transform())
                   ->AddComponent<engine::ParticleSystem>();
    auto* sink = holder->AddComponent<ShipSinkEffect>();
    sink->sinkEffectTransform = effect->transform();
    // The first step moves the effect out of the ship and hides it; without that it would be
    // destroyed along with the ship.
    engine.Step();
    EXPECT_EQ(effect->transform()->parent(), pool->transform());
    EXPECT_FALSE(effect->activeSelf());
    ASSERT_EQ(sink->sinkEffect.size(), 1u);

    ship->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    // 500 damage against 100 health kills the ship. The effect must show within this call, as no
    // step comes before the checks.
    ship->GetComponent<Health>()->TakeDamage(500.0f, ProjectileType::MortarBall, {}, nullptr,
                                             nullptr);
    EXPECT_TRUE(effect->activeSelf());
    // The effect no longer hangs under the ship, so it has to be placed when the ship dies: (30,
    // 0, 0) plus the holder's local (0, -1, 2).
    EXPECT_EQ(effect->transform()->position(), Vector3(30.0f, -1.0f, 2.0f));
    EXPECT_TRUE(ps->isPlaying());

    engine.StepSeconds(10.0f);
    engine::Object::Destroy(ship);
    // Brings the time since death to 19.8 s; the next 0.4 s makes it 20.2 s and crosses the limit.
    engine.StepSeconds(9.8f);
    EXPECT_TRUE(ps->isPlaying()) << "the ship went at 10 s; its particles play on";
    engine.StepSeconds(0.4f);
    // Tests emission and not isPlaying, since particles already in the air may live on after
    // emission has stopped.
    EXPECT_FALSE(ps->isEmitting()) << "stopped 20 s after the death";
}

TEST_F(ShipEffectsTest, SinkingEffectOfAShipWithoutHealthStaysHidden) {
    engine::GameObject* ship = engine::GameObject::Create("Wreck");
    engine::GameObject* holder = engine::GameObject::Create("Sink", ship->transform());
    engine::GameObject* effect = engine::GameObject::Create("Particles", holder->transform());
    // There is no Health to listen to, so the effect must be hidden and stay under its holder even
    // after several steps.
    holder->AddComponent<ShipSinkEffect>()->sinkEffectTransform = effect->transform();
    engine.Step(5);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->parent(), holder->transform());
}

// ---- flags ----

TEST_F(ShipEffectsTest, FlagWindTurnsWithTheShip) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    engine::GameObject* flag = engine::GameObject::Create("Flag", ship->transform());
    auto* cloth = flag->AddComponent<engine::Cloth>();
    // Set before FlagDirection is added, so these values are in place as the base that it turns.
    cloth->SetExternalAcceleration({0.0f, 0.0f, -6.0f});
    cloth->SetRandomAcceleration({0.0f, 0.0f, 2.0f});
    flag->AddComponent<FlagDirection>();
    ship->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine.Step();
    const Vector3 wind = cloth->externalAcceleration();
    // A quarter turn about the vertical axis carries z into x, so (0, 0, -6) becomes (-6, 0, 0),
    // and the random part (0, 0, 2) becomes (2, 0, 0).
    EXPECT_NEAR(wind.x, -6.0f, 1e-4f);
    EXPECT_NEAR(wind.z, 0.0f, 1e-4f);
    EXPECT_NEAR(cloth->randomAcceleration().x, 2.0f, 1e-4f);
    // A second step with the same heading must change nothing. Turning the already turned vector
    // again would give (0, 0, 6), with x at 0.
    engine.Step();
    EXPECT_NEAR(cloth->externalAcceleration().x, -6.0f, 1e-4f) << "turned from the base, once";

    flag->GetComponent<FlagDirection>()->SetEnabled(false);
    EXPECT_FALSE(cloth->enabled());
}

TEST_F(ShipEffectsTest, ClothRestartTakesHalfASecondOfRealTimeAlsoWhilePaused) {
    engine::GameObject* flag = engine::GameObject::Create("Flag");
    auto* cloth = flag->AddComponent<engine::Cloth>();
    auto* fix = flag->AddComponent<FlagGlitchFix>();
    engine.StepSeconds(1.5f);  // the creation's own restart has settled
    ASSERT_TRUE(cloth->enabled());

    // Game time now stands still, so the cloth can come back only if the wait runs on real time.
    engine::Time::SetTimeScale(0.0f);
    fix->SetEnabled(false);
    fix->SetEnabled(true);
    EXPECT_FALSE(cloth->enabled());
    // The cloth goes off at once, is still off after 0.4 s and must be back by 0.6 s, which
    // brackets the half second.
    engine.StepSeconds(0.4f);
    EXPECT_FALSE(cloth->enabled());
    engine.StepSeconds(0.2f);
    EXPECT_TRUE(cloth->enabled());
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(cloth->enabled()) << "one restart";
}

TEST_F(ShipEffectsTest, ClothIsLeftAloneOnTheWorldMap) {
    // The scene is made active before the flag is created. Toggling the component as in the test
    // above must leave the cloth on here, both at once and after the wait.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("MissionMap"));
    engine::GameObject* flag = engine::GameObject::Create("Flag");
    auto* cloth = flag->AddComponent<engine::Cloth>();
    auto* fix = flag->AddComponent<FlagGlitchFix>();
    fix->SetEnabled(false);
    fix->SetEnabled(true);
    EXPECT_TRUE(cloth->enabled());
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(cloth->enabled());
}

// ---- speed-boost trails ----

class SpeedBoostTest : public ShipEffectsTest {
protected:
    // Builds the effect from its template and hangs an extra trail one level too deep. Its alpha
    // of 0.5 is a marker: the effect writes other values to its own trails, so a change here would
    // mean it had searched below its direct children.
    SpeedBoostTest() {
        root = engine::Object::Instantiate(engine::Templates::Find(content::Effects::kSpeedBoost));
        fx = root->GetComponent<SpeedBoostFX>();
        // A trail on a grandchild is not the effect's.
        engine::GameObject* nested =
            engine::GameObject::Create("Nested", root->transform()->GetChild(0));
        grandchild = nested->AddComponent<engine::TrailRenderer>();
        grandchild->SetStartColor(engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    }
    // Reads the first trail only, so the trail list must not be empty; the tests call it after
    // PlaySpeedBoostFx.
    float Alpha() const { return fx->_speedBoostTrail.front()->startColor().a; }

    engine::GameObject* root = nullptr;
    SpeedBoostFX* fx = nullptr;
    engine::TrailRenderer* grandchild = nullptr;
};

TEST_F(SpeedBoostTest, TrailsShowAtOnceAndFadeOutAfterTheBoost) {
    fx->PlaySpeedBoostFx(3.0f);
    ASSERT_EQ(fx->_speedBoostTrail.size(), 2u) << "the direct children's trails";
    engine.Step();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "full brightness at once";
    // Checked just before 3 s, then at about 3.5 s inside the one-second fade, then past 4 s, when
    // the root has been switched off.
    engine.StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    engine.StepSeconds(0.6f);
    EXPECT_LT(Alpha(), 1.0f) << "fading from 3 s";
    EXPECT_TRUE(root->activeSelf());
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(root->activeSelf()) << "hidden 4 s after the call";
    EXPECT_FLOAT_EQ(grandchild->startColor().a, 0.5f);

    // The root is inactive at this point, so the call itself has to switch it on again before
    // anything can fade in.
    fx->PlaySpeedBoostFx(3.0f);
    EXPECT_TRUE(root->activeSelf());
    engine.StepSeconds(0.5f);
    // Half a second into the fade the alpha is near 0.5; the wide bounds leave room for the length
    // of a frame.
    EXPECT_GT(Alpha(), 0.2f) << "a later boost fades in from 0 over 1 s";
    EXPECT_LT(Alpha(), 0.95f);
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(SpeedBoostTest, ANewBoostIsNotEndedByTheEarlierOnesFadeOut) {
    fx->PlaySpeedBoostFx(3.0f);
    engine.StepSeconds(2.0f);
    // Called at 2 s, so the fade moves from 3-4 s to 5-6 s after the first call. At 4.5 s the
    // first call's fade would already have hidden the root.
    fx->PlaySpeedBoostFx(3.0f);
    engine.StepSeconds(2.5f);  // 4.5 s after the first call
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the first call's fade-out was replaced";
    engine.StepSeconds(1.5f);  // 1 s into the second fade-out
    // The total is now 6.2 s, a little past the end of the second fade at 6 s, so the check does
    // not hang on the exact frame.
    engine.StepSeconds(0.2f);
    EXPECT_FALSE(root->activeSelf()) << "hidden 4 s after the second call";
}

}  // namespace
}  // namespace ship_effects_test
