// One physics step of a sea battle: ships held at sea level by their constraints and driven
// by a velocity servo, and shells fired at them in volleys under gravity, so that the step
// times shells meeting hulls as a battle has them. Run with several sizes to see the step cost
// grow with the number of bodies. Both sides report "hits", the shells that a hull turned
// back, counted the same way at every volley: equal work shows as (nearly) equal counts.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "bench/physics/RawWorld.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kVolleyEvery = 50;  // steps between volleys: each shell is fired again
constexpr float kRange = 25.0f;   // a shell starts this far from the hull it is fired at
constexpr float kShellSpeed = 50.0f;
constexpr float kGravity = 9.81f;

// Where every ship starts and, for every shell, the ship it is fired at and from which side.
struct Plan {
    std::vector<Vector3> ships;
    std::vector<int> target;
    std::vector<Vector3> toTarget;  // the shell's flat direction of fire
};

// Ships on a grid 40 units apart, ten abreast; each shell fired at one of them from a random
// bearing, so that the density of bodies and of hits stays the same for every size.
Plan MakePlan(int shipCount, int shellCount) {
    Plan p;
    Random::InitState(7);
    for (int i = 0; i < shipCount; ++i)
        p.ships.push_back({(i % 10) * 40.0f, 0.0f, (i / 10) * 40.0f});
    for (int i = 0; i < shellCount; ++i) {
        p.target.push_back(Random::Range(0, shipCount));
        const float a = Random::Range(0.0f, 6.2831853f);
        p.toTarget.push_back({-std::cos(a), 0.0f, -std::sin(a)});
    }
    return p;
}

// A shell's start beside the ship now at `ship`, and its velocity: aimed at the hull's middle,
// lifted to fall back to the start's height when it gets there.
Vector3 VolleyStart(const Plan& p, int shell, const Vector3& ship) {
    return ship - p.toTarget[static_cast<std::size_t>(shell)] * kRange + Vector3(0, 0.5f, 0);
}
Vector3 VolleyVelocity(const Plan& p, int shell) {
    const float flight = kRange / kShellSpeed;
    return p.toTarget[static_cast<std::size_t>(shell)] * kShellSpeed +
           Vector3(0, kGravity * flight * 0.5f, 0);
}
// A shell counts as a hit when, at the next volley, it no longer goes on at half its speed
// towards where it was fired.
bool TurnedBack(const Plan& p, int shell, const Vector3& velocity) {
    return Vector3::Dot(velocity, p.toTarget[static_cast<std::size_t>(shell)]) < kShellSpeed * 0.5f;
}

void BM_PhysicsStep(benchmark::State& state) {
    Engine::Reset();
    const Plan plan = MakePlan(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<Rigidbody*> ships, shells;
    for (const Vector3& at : plan.ships) {
        GameObject* ship = GameObject::Create("Ship");
        ship->transform()->SetPosition(at);
        ship->AddComponent<BoxCollider>()->SetSize({3, 2, 10});
        auto* rb = ship->AddComponent<Rigidbody>();
        rb->SetMass(500.0f);
        rb->SetUseGravity(false);
        rb->SetConstraints(RigidbodyConstraints::FreezePositionY |
                           RigidbodyConstraints::FreezeRotationX |
                           RigidbodyConstraints::FreezeRotationZ);
        ships.push_back(rb);
    }
    for (std::size_t i = 0; i < plan.target.size(); ++i) {
        GameObject* shell = GameObject::Create("Shell");
        shell->transform()->SetPosition(plan.ships[static_cast<std::size_t>(plan.target[i])] +
                                        Vector3(0, 50.0f, 0));
        shell->AddComponent<SphereCollider>()->SetRadius(0.2f);
        auto* rb = shell->AddComponent<Rigidbody>();
        rb->SetMass(5.0f);
        shells.push_back(rb);
    }
    Physics::Simulate(kStep);  // shapes built, bodies in the world
    int step = 0;
    long long hits = 0;
    auto volley = [&](bool count) {
        for (std::size_t i = 0; i < shells.size(); ++i) {
            const int s = static_cast<int>(i);
            Rigidbody* rb = shells[i];
            if (count && TurnedBack(plan, s, rb->velocity())) ++hits;
            const Transform* ship = ships[static_cast<std::size_t>(plan.target[i])]->transform();
            rb->transform()->SetPosition(VolleyStart(plan, s, ship->position()));
            rb->SetVelocity(VolleyVelocity(plan, s));
        }
    };
    volley(false);
    for (auto _ : state) {
        for (Rigidbody* rb : ships) {
            rb->AddForce((rb->transform()->forward() * 8.0f - rb->velocity()) * 12000.0f);
            rb->AddTorque({0, 0.002f, 0}, ForceMode::Impulse);
        }
        if (++step % kVolleyEvery == 0) volley(true);
        Physics::Simulate(kStep);
    }
    const auto bodies = static_cast<double>(ships.size() + shells.size());
    state.counters["bodies"] = bodies;
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["us_per_body"] = benchmark::Counter(
        bodies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Reset();
}

// The same battle in plain Bullet set up as the engine sets up its world: same shapes,
// masses, factors, forces, volleys and step.
void BM_RawBulletBattleStep(benchmark::State& state) {
    const Plan plan = MakePlan(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bench::RawWorld w(bench::RawSettings::LikeTheEngine);
    w.world.setGravity(btVector3(0, 0, 0));
    btBoxShape hull(btVector3(1.5f, 1.0f, 5.0f));
    btSphereShape ball(0.2f);
    std::vector<std::unique_ptr<btRigidBody>> ships, shells;
    for (const Vector3& at : plan.ships) {
        btVector3 inertia;
        hull.calculateLocalInertia(500.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(500.0f, nullptr, &hull, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        auto rb = std::make_unique<btRigidBody>(info);
        rb->setLinearFactor(btVector3(1, 0, 1));
        rb->setAngularFactor(btVector3(0, 1, 0));
        w.Prepare(*rb);
        w.world.addRigidBody(rb.get());
        ships.push_back(std::move(rb));
    }
    for (const int target : plan.target) {
        btVector3 inertia;
        ball.calculateLocalInertia(5.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(5.0f, nullptr, &ball, inertia);
        const Vector3& at = plan.ships[static_cast<std::size_t>(target)];
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y + 50.0f, at.z));
        auto rb = std::make_unique<btRigidBody>(info);
        w.Prepare(*rb);
        w.world.addRigidBody(rb.get());
        rb->setGravity(btVector3(0, -kGravity, 0));
        shells.push_back(std::move(rb));
    }
    w.world.stepSimulation(kStep, 0, kStep);
    int step = 0;
    long long hits = 0;
    auto volley = [&](bool count) {
        for (std::size_t i = 0; i < shells.size(); ++i) {
            const int s = static_cast<int>(i);
            btRigidBody& rb = *shells[i];
            const btVector3& v = rb.getLinearVelocity();
            if (count && TurnedBack(plan, s, Vector3(v.x(), v.y(), v.z()))) ++hits;
            const btVector3& o =
                ships[static_cast<std::size_t>(plan.target[i])]->getWorldTransform().getOrigin();
            const Vector3 at = VolleyStart(plan, s, Vector3(o.x(), o.y(), o.z()));
            const Vector3 fire = VolleyVelocity(plan, s);
            rb.getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
            rb.setLinearVelocity(btVector3(fire.x, fire.y, fire.z));
            rb.activate(true);
        }
    };
    volley(false);
    for (auto _ : state) {
        for (auto& rb : ships) {
            const btVector3 forward = rb->getWorldTransform().getBasis().getColumn(2);
            rb->activate(true);
            rb->applyCentralForce((forward * 8.0f - rb->getLinearVelocity()) * 12000.0f);
            rb->applyTorqueImpulse(btVector3(0, 0.002f, 0));
        }
        if (++step % kVolleyEvery == 0) volley(true);
        w.world.stepSimulation(kStep, 0, kStep);
    }
    for (auto& rb : ships) w.world.removeRigidBody(rb.get());
    for (auto& rb : shells) w.world.removeRigidBody(rb.get());
    state.counters["bodies"] = static_cast<double>(ships.size() + shells.size());
    state.counters["hits"] = static_cast<double>(hits);
}

// Every size runs the same steps (ten volleys), so that the hits compare between the sides.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int ships : {25, 50, 100, 200}) b->Args({ships, ships * 10});
    b->Iterations(kVolleyEvery * 10)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_RawBulletBattleStep)->Apply(Sizes);
BENCHMARK(BM_PhysicsStep)->Apply(Sizes);
