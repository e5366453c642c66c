/*
 * Lets a physics test build a small scene, run it step by step and check which contact hooks
 * fired. PhysicsFixture owns the engine and registers physics in its constructor, so both are
 * ready before a test body creates its first object. Box makes an object with a collider and no
 * body; Body then turns an object into a moving one. A Recorder added to such an object as a
 * component turns each hook call into a line of text, which Count searches afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Writes down every contact hook it receives, as "<Hook> <other object>".
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string> events;
    // Filled on enter only, so entry n belongs to the nth CollisionEnter event.
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider& c) override { Add("TriggerEnter", c); }
    void OnTriggerStay(engine::Collider& c) override { Add("TriggerStay", c); }
    void OnTriggerExit(engine::Collider& c) override { Add("TriggerExit", c); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", *c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", *c.collider); }

    int Count(const std::string& hook) const {
        int n = 0;
        // Searching at position 0 only tests the start of the entry, and the added space ends the
        // hook name, so an object named after a hook is not counted.
        for (const auto& e : events) n += e.rfind(hook + " ", 0) == 0 ? 1 : 0;
        return n;
    }

private:
    void Add(const char* hook, engine::Collider& other) {
        events.push_back(std::string(hook) + " " + other.gameObject()->name());
    }
};

// A headless engine stepping one physics step (0.02 s) per frame.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() : engine(0.02f) {
        // The same float as the frame time, so that every frame runs exactly one step.
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::RegisterPhysicsModule();
    }

    engine::GameObject* Box(const char* name, const engine::Vector3& at,
                            const engine::Vector3& size = {1, 1, 1}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // Gravity is off unless asked for, so a body stays at the height where the test put it.
    engine::Rigidbody* Body(engine::GameObject* go, float mass = 1.0f, bool gravity = false) {
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        rb->SetUseGravity(gravity);
        return rb;
    }

    engine::EngineTestHarness engine;
};

}  // namespace physics_test
