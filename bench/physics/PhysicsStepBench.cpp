// One physics step of a sea battle: ships held at sea level by their constraints and driven
// by a velocity servo, and shells in flight under gravity. Run with several sizes to see the
// step cost grow with the number of bodies.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

struct Battle {
    std::vector<Rigidbody*> ships;
    std::vector<Rigidbody*> shells;
};

// Ships on a grid 40 units apart, ten abreast; shells fired in every direction from above the
// fleet, so that the density of bodies stays the same for every size.
Battle MakeBattle(int shipCount, int shellCount) {
    Battle b;
    Random::InitState(7);
    const float depth = static_cast<float>((shipCount + 9) / 10) * 40.0f;
    for (int i = 0; i < shipCount; ++i) {
        GameObject* ship = GameObject::Create("Ship");
        ship->transform()->SetPosition({(i % 10) * 40.0f, 0.0f, (i / 10) * 40.0f});
        ship->AddComponent<BoxCollider>()->SetSize({3, 2, 10});
        auto* rb = ship->AddComponent<Rigidbody>();
        rb->SetMass(500.0f);
        rb->SetUseGravity(false);
        rb->SetConstraints(RigidbodyConstraints::FreezePositionY |
                           RigidbodyConstraints::FreezeRotationX |
                           RigidbodyConstraints::FreezeRotationZ);
        b.ships.push_back(rb);
    }
    for (int i = 0; i < shellCount; ++i) {
        GameObject* shell = GameObject::Create("Shell");
        shell->transform()->SetPosition(
            {Random::Range(0.0f, 360.0f), Random::Range(5.0f, 30.0f), Random::Range(0.0f, depth)});
        shell->AddComponent<SphereCollider>()->SetRadius(0.2f);
        auto* rb = shell->AddComponent<Rigidbody>();
        rb->SetMass(5.0f);
        rb->SetVelocity(Random::onUnitSphere() * 60.0f);
        b.shells.push_back(rb);
    }
    return b;
}

void BM_PhysicsStep(benchmark::State& state) {
    Engine::Reset();
    const int ships = static_cast<int>(state.range(0));
    const int shells = static_cast<int>(state.range(1));
    Battle b = MakeBattle(ships, shells);
    Physics::Simulate(0.02f);  // shapes built, bodies in the world
    int step = 0;
    for (auto _ : state) {
        for (Rigidbody* rb : b.ships) {
            rb->AddForce((rb->transform()->forward() * 8.0f - rb->velocity()) * 12000.0f);
            rb->AddTorque({0, 0.002f, 0}, ForceMode::Impulse);
        }
        // Shells that fell into the sea are fired again, as a battle keeps firing.
        if (++step % 50 == 0) {
            for (Rigidbody* rb : b.shells) {
                if (rb->transform()->position().y < -20.0f) {
                    rb->transform()->SetPosition(
                        {rb->transform()->position().x, 20.0f, rb->transform()->position().z});
                    rb->SetVelocity(Random::onUnitSphere() * 60.0f);
                }
            }
        }
        Physics::Simulate(0.02f);
    }
    state.counters["bodies"] = ships + shells;
    state.counters["us_per_body"] = benchmark::Counter(
        static_cast<double>(ships + shells),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Reset();
}

// The same battle in plain Bullet: same shapes, masses, factors, forces and step.
void BM_RawBulletBattleStep(benchmark::State& state) {
    const int shipCount = static_cast<int>(state.range(0));
    const int shellCount = static_cast<int>(state.range(1));
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, 0, 0));
    btBoxShape hull(btVector3(1.5f, 1.0f, 5.0f));
    btSphereShape ball(0.2f);
    std::vector<std::unique_ptr<btRigidBody>> ships, shells;
    Random::InitState(7);
    const float depth = static_cast<float>((shipCount + 9) / 10) * 40.0f;
    for (int i = 0; i < shipCount; ++i) {
        btVector3 inertia;
        hull.calculateLocalInertia(500.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(500.0f, nullptr, &hull, inertia);
        info.m_startWorldTransform.setOrigin(btVector3((i % 10) * 40.0f, 0.0f, (i / 10) * 40.0f));
        auto rb = std::make_unique<btRigidBody>(info);
        rb->setLinearFactor(btVector3(1, 0, 1));
        rb->setAngularFactor(btVector3(0, 1, 0));
        rb->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(rb.get());
        ships.push_back(std::move(rb));
    }
    for (int i = 0; i < shellCount; ++i) {
        btVector3 inertia;
        ball.calculateLocalInertia(5.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(5.0f, nullptr, &ball, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(
            Random::Range(0.0f, 360.0f), Random::Range(5.0f, 30.0f), Random::Range(0.0f, depth)));
        auto rb = std::make_unique<btRigidBody>(info);
        const Vector3 v = Random::onUnitSphere() * 60.0f;
        rb->setLinearVelocity(btVector3(v.x, v.y, v.z));
        rb->setSleepingThresholds(0.1f, 0.1f);
        rb->setCcdMotionThreshold(0.2f);
        rb->setCcdSweptSphereRadius(0.16f);
        world.addRigidBody(rb.get());
        rb->setGravity(btVector3(0, -9.81f, 0));
        shells.push_back(std::move(rb));
    }
    world.stepSimulation(0.02f, 0, 0.02f);
    int step = 0;
    for (auto _ : state) {
        for (auto& rb : ships) {
            const btVector3 forward = rb->getWorldTransform().getBasis().getColumn(2);
            rb->activate(true);
            rb->applyCentralForce((forward * 8.0f - rb->getLinearVelocity()) * 12000.0f);
            rb->applyTorqueImpulse(btVector3(0, 0.002f, 0));
        }
        if (++step % 50 == 0) {
            for (auto& rb : shells) {
                btTransform& t = rb->getWorldTransform();
                if (t.getOrigin().y() < -20.0f) {
                    t.getOrigin().setY(20.0f);
                    const Vector3 v = Random::onUnitSphere() * 60.0f;
                    rb->setLinearVelocity(btVector3(v.x, v.y, v.z));
                    rb->activate(true);
                }
            }
        }
        world.stepSimulation(0.02f, 0, 0.02f);
    }
    for (auto& rb : ships) world.removeRigidBody(rb.get());
    for (auto& rb : shells) world.removeRigidBody(rb.get());
    state.counters["bodies"] = shipCount + shellCount;
}

}  // namespace

BENCHMARK(BM_RawBulletBattleStep)
    ->Args({25, 250})
    ->Args({50, 500})
    ->Args({100, 1000})
    ->Args({200, 2000})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_PhysicsStep)
    ->Args({25, 250})
    ->Args({50, 500})
    ->Args({100, 1000})
    ->Args({200, 2000})
    ->Unit(benchmark::kMicrosecond);
