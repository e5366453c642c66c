// A contact-heavy scene: crates at rest on a floor, turned by random yaws, with balls falling
// on them and bouncing off (thrown up again every 75 steps), every body reporting its contacts.
// The same scene is built once through the engine and in plain Bullet twice, with Bullet's
// defaults and set up as the engine sets up its world (the raw side reads the same contacts
// from its manifolds), so that the engine's cost can be read as a ratio to the library's; a
// further case runs the engine's scene with no contact receivers at all. Every case settles for
// the same steps untimed and then times the same fixed number of steps, so that all of them
// time the same window of the same scene. Each reports "contacts", the contact points its
// bodies were told of in the timed steps (a crate or ball hears of each of its own), so that
// equal work shows as (nearly) equal counts.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "bench/physics/RawWorld.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 150;  // the crates settle, the pair cache is warm
constexpr int kTimedSteps = 200;   // timed, one step per iteration
// Steps between the balls' throws: thrown up at 6 units a second, a ball is about 61 steps in
// the air, so it lands (and its contacts start and end) before the next throw.
constexpr int kThrowEvery = 75;

struct Placement {
    Vector3 position;
    float yaw = 0;
};

// Crates on a grid two units apart, one ball for every four crates above them.
std::vector<Placement> Crates(int count) {
    std::vector<Placement> out;
    Random::InitState(11);
    const int side = 20;
    for (int i = 0; i < count; ++i) {
        out.push_back({{(i % side) * 2.0f, 0.5f, (i / side) * 2.0f}, Random::Range(0.0f, 360.0f)});
    }
    return out;
}

std::vector<Vector3> Balls(int crates) {
    std::vector<Vector3> out;
    Random::InitState(12);
    const float depth = static_cast<float>((crates + 19) / 20) * 2.0f;
    for (int i = 0; i < crates / 4; ++i) {
        out.push_back(
            {Random::Range(0.0f, 38.0f), Random::Range(2.0f, 8.0f), Random::Range(0.0f, depth)});
    }
    return out;
}

struct ContactCounter : Behaviour {
    int contacts = 0;
    void OnCollisionEnter(const Collision& c) override { contacts += c.contactCount(); }
    void OnCollisionStay(const Collision& c) override { contacts += c.contactCount(); }
};

void EngineContacts(benchmark::State& state, bool receivers) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({20, -0.5f, 20});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 400});
    for (const Placement& p : Crates(count)) {
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition(p.position);
        crate->transform()->SetEulerAngles({0, p.yaw, 0});
        crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        crate->AddComponent<Rigidbody>()->SetMass(10.0f);
        if (receivers) crate->AddComponent<ContactCounter>();
    }
    std::vector<Rigidbody*> balls;
    for (const Vector3& at : Balls(count)) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition(at);
        ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
        auto* rb = ball->AddComponent<Rigidbody>();
        rb->SetMass(2.0f);
        if (receivers) ball->AddComponent<ContactCounter>();
        balls.push_back(rb);
    }
    int step = 0;
    std::vector<ContactCounter*> counters;
    if (receivers) counters = Object::FindObjectsOfType<ContactCounter>();
    auto simulate = [&] {
        // Balls that came to rest are thrown up again, so that contacts keep starting and ending.
        if (++step % kThrowEvery == 0) {
            for (Rigidbody* rb : balls) rb->SetVelocity({0, 6, 0});
        }
        Physics::Simulate(kStep);
    };
    for (int i = 0; i < kSettleSteps; ++i) simulate();
    for (ContactCounter* c : counters) c->contacts = 0;
    for (auto _ : state) simulate();
    double contacts = 0;
    for (ContactCounter* c : counters) contacts += c->contacts;
    if (receivers) state.counters["contacts"] = contacts;
    int awake = 0;
    for (Rigidbody* rb : Object::FindObjectsOfType<Rigidbody>()) awake += rb->IsSleeping() ? 0 : 1;
    state.counters["awake"] = awake;
    state.SetComplexityN(count);
    state.counters["bodies"] = static_cast<double>(count + balls.size());
    Engine::Reset();
}

void BM_EngineContacts(benchmark::State& state) {
    EngineContacts(state, true);
}

// The same scene with nobody listening: what the contact bookkeeping costs by itself.
void BM_EngineContactsNoReceivers(benchmark::State& state) {
    EngineContacts(state, false);
}

// The plain library: same shapes, masses, gravity and step, contacts read from the manifolds.
struct RawScene {
    bench::RawWorld raw;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit RawScene(bench::RawSettings settings) : raw(settings) {}
    btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, const btTransform& at,
                     float sweep = 0.0f) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = at;
        auto body = std::make_unique<btRigidBody>(info);
        if (mass > 0) raw.Prepare(*body, sweep);
        raw.world.addRigidBody(body.get());
        shapes.push_back(std::move(shape));
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }
    ~RawScene() {
        for (auto& b : bodies) raw.world.removeRigidBody(b.get());
    }
    // Each moving body hears of each contact point of its own (the floor has no receiver).
    int ReadContacts() {
        int n = 0;
        for (int m = 0; m < raw.dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* man = raw.dispatcher.getManifoldByIndexInternal(m);
            const int sides = (man->getBody0()->isStaticObject() ? 0 : 1) +
                              (man->getBody1()->isStaticObject() ? 0 : 1);
            for (int p = 0; p < man->getNumContacts(); ++p) {
                benchmark::DoNotOptimize(man->getContactPoint(p).getAppliedImpulse());
                n += sides;
            }
        }
        return n;
    }
};

btTransform At(const Vector3& p, float yawDegrees = 0) {
    btQuaternion q(btVector3(0, 1, 0), yawDegrees * SIMD_RADS_PER_DEG);
    return btTransform(q, btVector3(p.x, p.y, p.z));
}

void RawContacts(benchmark::State& state, bench::RawSettings settings) {
    const int count = static_cast<int>(state.range(0));
    RawScene w(settings);
    w.raw.world.setGravity(btVector3(0, -9.81f, 0));
    w.Add(std::make_unique<btBoxShape>(btVector3(100, 0.5f, 200)), 0, At({20, -0.5f, 20}));
    for (const Placement& p : Crates(count)) {
        w.Add(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), 10.0f,
              At(p.position, p.yaw));
    }
    std::vector<btRigidBody*> balls;
    for (const Vector3& at : Balls(count)) {
        balls.push_back(w.Add(std::make_unique<btSphereShape>(0.3f), 2.0f, At(at), 0.3f));
    }
    int contacts = 0;
    int step = 0;
    auto simulate = [&] {
        if (++step % kThrowEvery == 0) {
            for (btRigidBody* rb : balls) {
                rb->activate(true);
                rb->setLinearVelocity(btVector3(0, 6, 0));
            }
        }
        w.raw.world.stepSimulation(kStep, 0, kStep);
        contacts += w.ReadContacts();
    };
    for (int i = 0; i < kSettleSteps; ++i) simulate();
    contacts = 0;
    for (auto _ : state) simulate();
    state.counters["contacts"] = contacts;
    int awake = 0;
    for (auto& b : w.bodies) awake += b->isActive() ? 1 : 0;
    state.counters["awake"] = awake;
    state.SetComplexityN(count);
    state.counters["bodies"] = static_cast<double>(count + balls.size());
}

void BM_RawBulletContacts(benchmark::State& state) {
    RawContacts(state, bench::RawSettings::BulletDefaults);
}

// The raw world set up as the engine's: the anchor the engine's own cost is read against.
void BM_RawBulletContactsEngineSettings(benchmark::State& state) {
    RawContacts(state, bench::RawSettings::LikeTheEngine);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int crates : {200, 500, 1000, 2000}) b->Arg(crates);
    b->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK(BM_EngineContacts)->Apply(Sizes);
BENCHMARK(BM_EngineContactsNoReceivers)->Apply(Sizes);
BENCHMARK(BM_RawBulletContacts)->Apply(Sizes);
BENCHMARK(BM_RawBulletContactsEngineSettings)->Apply(Sizes);
