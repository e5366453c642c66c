// One physics step of a sea battle: ships held at sea level by their constraints and driven
// by a velocity servo, and shells in flight under gravity. Run with several sizes to see the
// step cost grow with the number of bodies.

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(BM_PhysicsStep)
    ->Args({25, 250})
    ->Args({50, 500})
    ->Args({100, 1000})
    ->Args({200, 2000})
    ->Unit(benchmark::kMicrosecond);
