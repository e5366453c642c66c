// The detection volume: the weakest living ship inside is announced every 0.5 s.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/ships/EnemyDetection.h"
#include "game/ships/damage/Health.h"

namespace detection_test {
namespace {

using engine::Vector3;

class DetectionTest : public ::testing::Test {
protected:
    DetectionTest() {
        engine::RegisterPhysicsModule();
        auto* go = engine::GameObject::Create("Detection");
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(50.0f);
        sphere->SetIsTrigger(true);
        detection = go->AddComponent<EnemyDetection>();
        detection->FireOnEnemy.Add(this, [this](engine::Transform* t) { announced.push_back(t); });
    }
    // The scene goes first: its last exits still announce.
    ~DetectionTest() override { engine.Reset(); }

    // A ship root with a kinematic body, a hull collider and a Health; `hull` 0 is dead.
    Health* ShipAt(Vector3 at, float hull) {
        auto* go = engine::GameObject::Create("Ship");
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 2.0f, 10.0f});
        auto* h = go->AddComponent<Health>();
        h->StartHealth = 100.0f;
        h->ResetHealth();
        if (hull < 100.0f)
            h->TakeDamage(100.0f - hull, ProjectileType::Cannonball, {}, nullptr, nullptr);
        return h;
    }

    // Announcements made during `seconds` of frames.
    std::vector<engine::Transform*> During(float seconds) {
        announced.clear();
        engine.StepSeconds(seconds);
        return announced;
    }

    engine::EngineTestHarness engine{0.05f};
    EnemyDetection* detection = nullptr;
    std::vector<engine::Transform*> announced;
};

TEST_F(DetectionTest, WeakestLivingShipIsAnnouncedEveryHalfSecond) {
    ShipAt({10, 0, 0}, 50.0f);
    Health* weak = ShipAt({-10, 0, 0}, 30.0f);
    Health* dead = ShipAt({0, 0, 10}, 0.0f);
    ASSERT_FALSE(dead->IsAlive());
    // The first scan starts with the first entry; the next one ranks all three.
    engine.StepSeconds(0.6f);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), weak->transform());
    EXPECT_EQ(detection->targets.size(), 2u) << "the dead ship is dropped";
    const auto later = During(1.5f);
    EXPECT_GE(later.size(), 3u);
    for (engine::Transform* t : later) EXPECT_EQ(t, weak->transform());
    EXPECT_EQ(detection->curTarget.Get(), weak->transform());
}

TEST_F(DetectionTest, ALoneShipThatDiesIsAnnouncedAsNoneUntilItLeaves) {
    Health* ship = ShipAt({10, 0, 0}, 100.0f);
    engine.Step(2);
    ASSERT_EQ(announced.back(), ship->transform());
    ship->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    const auto later = During(1.2f);
    ASSERT_FALSE(later.empty());
    for (engine::Transform* t : later) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(detection->targets.size(), 1u) << "it stays listed";
    ship->transform()->SetPosition({500, 0, 0});
    engine.Step(2);
    EXPECT_TRUE(detection->targets.empty());
    EXPECT_TRUE(During(1.0f).empty()) << "the scan stopped with the empty list";
}

TEST_F(DetectionTest, CurrentTargetLeavingIsAnnouncedAsNoneAtOnce) {
    Health* weak = ShipAt({-10, 0, 0}, 30.0f);
    Health* strong = ShipAt({10, 0, 0}, 50.0f);
    engine.StepSeconds(0.6f);
    ASSERT_EQ(announced.back(), weak->transform());
    announced.clear();
    weak->transform()->SetPosition({500, 0, 0});
    engine.Step(2);  // the physics step ends the overlap
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front(), nullptr);
    EXPECT_EQ(detection->curTarget.Get(), nullptr);
    const auto later = During(0.6f);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.back(), strong->transform());
}

// A ship destroyed inside the volume without an exit (held here by handle only) is dropped
// before the ranking reads any health.
TEST_F(DetectionTest, ShipDestroyedInsideIsDroppedBeforeRanking) {
    Health* strong = ShipAt({10, 0, 0}, 50.0f);
    Health* weak = ShipAt({-10, 0, 0}, 40.0f);
    engine.StepSeconds(0.6f);
    Health* gone = ShipAt({300, 0, 0}, 10.0f);  // outside: no exit will come for it
    detection->targets.push_back({gone->transform(), gone});
    engine::Object::Destroy(gone->gameObject());
    engine.Step();
    const auto later = During(0.6f);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.back(), weak->transform());
    EXPECT_EQ(detection->targets.size(), 2u);
    (void)strong;
}

}  // namespace
}  // namespace detection_test
