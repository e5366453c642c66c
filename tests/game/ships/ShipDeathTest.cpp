// A dead ship leaves play: the base death switches the ship off and completes at once, the
// ship's death rolls the hull over and sinks it, a structure's death swaps its look.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/Death.h"
#include "game/ships/core/IsShipVisibleListener.h"
#include "game/ships/core/ShipDeath.h"
#include "game/ships/core/StructureDeath.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Fireable.h"

namespace ship_death_test {
namespace {

// Each test builds a ship through MakeShip, kills it with Kill and then looks at the death
// component; only the death type differs from test to test.
class ShipDeathTest : public ::testing::Test {
protected:
    ShipDeathTest() { engine::RegisterPhysicsModule(); }
    // Runs before the harness is destroyed. The listeners added to static events refer to locals
    // of a test that has already ended.
    ~ShipDeathTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }

    // A ship of `size` with a Health, a hull collider, a weapon group and a death of type D.
    template <class D>
    D* MakeShip(float size) {
        engine::GameObject* go = engine::GameObject::Create("Ship");
        // The height of 2 is the starting level that the sinking tests measure their depth from.
        go->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        auto* health = go->AddComponent<Health>();
        health->StartHealth = 100.0f;
        health->ResetHealth();
        auto* ship = go->AddComponent<CharacterShip>();
        ship->SetShipSizeValue(size);
        // One collider on the root and one on a child, so a death that looked only at its own
        // object would miss the second.
        go->AddComponent<engine::BoxCollider>();
        engine::GameObject::Create("Mast", go->transform())->AddComponent<engine::BoxCollider>();
        go->AddComponent<Fireable>();
        D* death = go->AddComponent<D>();
        engine.Step(2);  // Start and the death's one-frame wait
        return death;
    }

    static void Kill(Death* death) {
        // 1000 damage against 100 health kills in one blow. The death isn't called directly; it
        // has to learn of the kill from the Health.
        death->GetComponent<Health>()->TakeDamage(1000.0f, ProjectileType::MortarBall, {}, nullptr,
                                                  nullptr);
    }

    engine::EngineTestHarness engine;
};

TEST_F(ShipDeathTest, BaseDeathSwitchesTheShipOffAndCompletesAtOnce) {
    auto* death = MakeShip<Death>(10.0f);
    engine::GameObject* go = death->gameObject();
    auto* placeholder = go->AddComponent<IsShipVisibleListener>();
    engine::GameObject* model = engine::GameObject::Create("Model");
    // The model is a separate object, so the check below can tell that the recycle event carries
    // this transform and not the ship's own.
    placeholder->Currentship = model->transform();
    std::vector<engine::Transform*> recycled;
    EventManager::OnShipRecycle.Add([&](engine::Transform* t) { recycled.push_back(t); });
    int completed = 0;
    death->OnComplete.Add([&] { ++completed; });

    Kill(death);
    // Everything up to the Ref is checked without a step, which is what completing at once means
    // here.
    EXPECT_FALSE(go->GetComponent<CharacterShip>()->enabled());
    EXPECT_FALSE(go->GetComponent<Fireable>()->enabled());
    EXPECT_EQ(death->_shipColliders.size(), 2u) << "every collider of the hierarchy";
    for (const auto& c : death->_shipColliders) EXPECT_FALSE(c->enabled());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(recycled, std::vector<engine::Transform*>{model->transform()});
    EXPECT_TRUE(death->OnComplete.Empty()) << "listeners are dropped after completion";
    // The raw pointer would dangle after the step; the Ref turns false once its object is
    // destroyed.
    engine::Ref<engine::GameObject> ref(go);
    engine.Step();
    EXPECT_FALSE(ref) << "destroyed at the end of the frame";
}

TEST_F(ShipDeathTest, StructureDeathSwapsTheLookAndStays) {
    auto* death = MakeShip<StructureDeath>(0.0f);
    engine::GameObject* go = death->gameObject();
    death->AliveState = engine::GameObject::Create("Alive", go->transform());
    death->DestroyedState = engine::GameObject::Create("Ruin", go->transform());
    death->DestroyedState->SetActive(false);
    int completed = 0;
    death->OnComplete.Add([&] { ++completed; });
    Kill(death);
    // A frame passes before the checks, so an object marked for destruction would be gone and its
    // state could not be read.
    engine.Step();
    EXPECT_FALSE(death->AliveState->activeSelf());
    EXPECT_TRUE(death->DestroyedState->activeSelf());
    EXPECT_FALSE(go->GetComponent<engine::BoxCollider>()->enabled());
    // The ruin stays in the scene, so this death does not report completion.
    EXPECT_EQ(completed, 0);
}

TEST_F(ShipDeathTest, SinkingDrawsCoverTheirWholeRanges) {
    auto* death = MakeShip<ShipDeath>(20.0f);
    death->Ship = death->transform();
    std::set<int> sides, pitches;
    std::set<float> pitchedThreshold, flatThreshold, pitchedRate, flatRate;
    for (int seed = 0; seed < 3000; ++seed) {
        // Seeding with the loop index makes the draws the same on every run, while 3000 seeds are
        // enough for both ends of each range to turn up.
        engine::Random::InitState(seed);
        death->SinkShip();
        sides.insert(death->SinkOnSide);
        pitches.insert(death->SinkForwardsOrBackwards);
        EXPECT_EQ(death->desiredSideBank, death->SinkOnSide == 2 ? 180.0f : -180.0f);
        // The pitch draw selects the ranges: a hull sinking flat waits for a larger roll (100 to
        // 129) and turns at 5 to 7, a pitched one waits for 80 to 109 and turns at 5 to 10.
        if (death->SinkForwardsOrBackwards == 0) {
            flatThreshold.insert(death->sinkWhenReachedRotation);
            flatRate.insert(death->rotationSpeed);
        } else {
            pitchedThreshold.insert(death->sinkWhenReachedRotation);
            pitchedRate.insert(death->rotationSpeed);
            EXPECT_EQ(death->sinkSide, death->SinkForwardsOrBackwards == 1 ? -0.2f : 0.2f);
        }
    }
    EXPECT_EQ(sides, (std::set<int>{1, 2}));
    EXPECT_EQ(pitches, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(*pitchedThreshold.begin(), 80.0f);
    EXPECT_EQ(*pitchedThreshold.rbegin(), 109.0f);
    // All whole numbers from 80 to 109 occur, which makes 30; the upper bound of 110 is never
    // drawn.
    EXPECT_EQ(pitchedThreshold.size(), 30u);
    EXPECT_EQ(*flatThreshold.begin(), 100.0f);
    EXPECT_EQ(*flatThreshold.rbegin(), 129.0f);
    EXPECT_EQ(pitchedRate, (std::set<float>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(flatRate, (std::set<float>{5, 6, 7}));
}

TEST_F(ShipDeathTest, AHullRollsOverThenGoesDownAndCompletesOnce) {
    struct Case {
        const char* name;
        float size;
        int pitch;
        float sinkSpeed;
        float depth;  // below the start where the death completes
    };
    // The depth is 1.2 times the size: 20 x 1.2 = 24, and a size of 0 is taken as 100, giving 120.
    const Case cases[] = {
        {"size 20 on its side", 20.0f, 0, 1.0f, 24.0f},
        {"size 0 counts as 100", 0.0f, 1, 25.0f, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* death = MakeShip<ShipDeath>(c.size);
        // Keeps the object after completion; otherwise the position and flags read after the loop
        // would belong to a destroyed ship.
        death->CanDestroyObject = false;
        int completed = 0;
        death->OnComplete.Add([&] { ++completed; });
        engine::Transform* t = death->transform();
        // Has to come before the assignments below, because the kill draws random values for the
        // same fields and would overwrite them.
        Kill(death);
        ASSERT_TRUE(death->startSink);
        // Side 2, threshold 110 at 5 degrees per second, pitched as the case says.
        death->SinkOnSide = 2;
        death->desiredSideBank = 180.0f;
        death->SinkForwardsOrBackwards = c.pitch;
        death->sinkSide = -0.2f;
        death->sinkWhenReachedRotation = 110.0f;
        death->rotationSpeed = 5.0f;
        death->SinkSpeed = c.sinkSpeed;
        const float startY = death->startY;
        EXPECT_FLOAT_EQ(startY, 2.0f);
        if (c.pitch == 0) {
            // Ten seconds at 5 degrees per second make 50 degrees, still short of 110, so the hull
            // is only settling: 1/20 x 10 s = 0.5 units.
            engine.StepSeconds(10.0f);
            EXPECT_NEAR(t->position().y, startY - 0.5f, 0.01f) << "settles at 1/20 per second";
            EXPECT_NEAR(death->currentSideBank, 50.0f, 0.5f);
            EXPECT_TRUE(death->rotate);
        }
        // The limit of 3000 steps makes a death that never completes fail here instead of hanging
        // the run.
        EXPECT_TRUE(engine.StepUntil([&] { return completed > 0; }, 3000));
        if (c.pitch == 0) {
            EXPECT_FALSE(death->rotate) << "it went down fast after the roll";
        }
        // Completion is noticed only after a frame has moved the hull, so it may lie deeper than
        // the limit by at most one frame's drop. For size 20 the limit is 2 - 24 = -22.
        const float frameDrop = death->shipYside + death->shipYfrontandBack;
        EXPECT_LT(t->position().y, startY - c.depth);
        EXPECT_GE(t->position().y, startY - c.depth - frameDrop - 1e-3f);
        EXPECT_TRUE(death->isSubmerged);
        // Gives a repeated completion 30 frames in which to show itself.
        engine.Step(30);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(death->gameObject()->IsDestroyed()) << "the ship stays when told to";

        Kill(death);  // a second report does not restart the sinking
        // A restart would draw the threshold afresh, so finding 110 still in place shows that the
        // sinking was left alone.
        EXPECT_EQ(death->sinkWhenReachedRotation, 110.0f);
        // Removed at once, so the sunken ship is no longer there when the next case builds its
        // own.
        engine::Object::DestroyImmediate(death->gameObject());
    }
}

TEST_F(ShipDeathTest, TheRollAfterTheThresholdGoesDownAtTheShipsSize) {
    auto* death = MakeShip<ShipDeath>(20.0f);
    death->CanDestroyObject = false;
    Kill(death);
    // Side 1 rolls towards -180, the opposite way to the test above, so the threshold has to be
    // compared with the size of the bank and not its signed value.
    death->SinkOnSide = 1;
    death->desiredSideBank = -180.0f;
    death->SinkForwardsOrBackwards = 0;
    death->sinkWhenReachedRotation = 100.0f;
    death->rotationSpeed = 10.0f;
    // At 10 degrees per second the 100 degrees take about 10 s; rotate turning false marks the
    // change from slow settling to the fast descent.
    EXPECT_TRUE(engine.StepUntil([&] { return !death->rotate; }, 600));
    // Measured from here, so the slow settling during the roll doesn't count towards the 2 units
    // expected after 2 s.
    const float y = death->transform()->position().y;
    engine.StepSeconds(2.0f);
    EXPECT_NEAR(death->transform()->position().y, y - 2.0f, 0.05f) << "1 unit per second";
    EXPECT_LT(death->currentSideBank, -100.0f);
}

}  // namespace
}  // namespace ship_death_test
