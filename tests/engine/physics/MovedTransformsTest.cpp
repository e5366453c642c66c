#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"

namespace moved_transforms_test {

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// A transform of a kind of its own: adding it replaces the object's transform, as the
// interface's RectTransform does.
class MarkedTransform : public Transform {};

// The syncs between the steps look only at the transforms that moved since the last one.
// Each case builds a scene around (0, y, 10) that a ray along +z at (20, y) misses, lets it
// settle, and then carries one collider to (20, y, 10) in the ways a script, a parent, a body
// or the hierarchy may, with steps and queries between the changes as a game makes them. The
// ray must find that collider there, in the body named (or none).
TEST_F(PhysicsFixture, QueriesAndStepsSeeEveryChangeThatMovesACollider) {
    struct Case {
        const char* name;
        std::function<GameObject*(float y)> build;  // the collider's object
        std::function<void(GameObject*, float y)> change;
        const char* bodyOn;  // the object whose body the collider is in then
    };
    const auto step = [this](int frames = 1) { engine.Step(frames); };
    const auto crate = [this](float y) {
        GameObject* go = Box("Crate", {0, y, 10});
        Body(go);
        return go;
    };
    const std::vector<Case> cases = {
        {"a lone body the step moved, then moved by a script",
         [&](float y) {
             GameObject* go = crate(y);
             go->GetComponent<Rigidbody>()->SetVelocity({-50, 0, 0});  // 1 in one step
             return go;
         },
         [&](GameObject* go, float y) {
             step();  // the body writes its pose back
             go->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
             go->transform()->SetPosition({10, y, 10});
             step();
             go->transform()->SetPosition({20, y, 10});
         },
         "Crate"},
        {"a parent moved twice between two looks",
         [&](float y) {
             GameObject* parent = GameObject::Create("Parent");
             parent->transform()->SetPosition({0, y, 10});
             GameObject* child = Box("Child", {0, y, 10});
             child->transform()->SetParent(parent->transform());
             return child;
         },
         [&](GameObject* go, float y) {
             Transform* parent = go->transform()->parent();
             parent->SetPosition({10, y, 10});
             parent->SetPosition({20, y, 10});
             step();
             parent->SetPosition({30, y, 10});
             EXPECT_TRUE(Physics::Raycast({30, y, 0}, {0, 0, 1}, 100.0f));
             step();
             parent->SetPosition({20, y, 10});
         },
         nullptr},
        {"a part moved within its sleeping body",
         [&](float y) {
             GameObject* hull = crate(y);
             hull->SetName("Hull");
             GameObject* part = Box("Part", {0, y, 10});
             part->transform()->SetParent(hull->transform());
             return part;
         },
         [&](GameObject* go, float) {
             step(150);  // asleep
             go->transform()->SetLocalPosition({20, 0, 0});
         },
         "Hull"},
        {"a collider given to another body by its parent only",
         [&](float y) {
             GameObject* from = crate(y);
             from->SetName("From");
             GameObject* to = GameObject::Create("To");
             to->transform()->SetPosition({0, y, -20});
             Body(to)->SetIsKinematic(true);
             GameObject* part = Box("Part", {0, y, 10});
             part->transform()->SetParent(from->transform());
             return part;
         },
         [&](GameObject* go, float y) {
             Transform* to = GameObject::Find("To")->transform();
             go->transform()->SetParent(to);
             step();
             to->SetPosition({20, y, -20});
         },
         "To"},
        {"an object whose transform is replaced, then moved",
         [&](float y) {
             return Box("Marked", {0, y, 10});
         },
         [&](GameObject* go, float y) {
             go->AddComponent<MarkedTransform>();
             step();
             go->transform()->SetPosition({20, y, 10});
         },
         nullptr},
        {"a collider added under a body, which then moves",
         [&](float y) {
             GameObject* ship = GameObject::Create("Ship");
             ship->transform()->SetPosition({0, y, -20});
             Body(ship)->SetIsKinematic(true);
             GameObject* deck = GameObject::Create("Deck", ship->transform());
             deck->transform()->SetPosition({0, y, 10});
             return deck;
         },
         [&](GameObject* go, float y) {
             go->AddComponent<BoxCollider>();
             step();
             go->transform()->parent()->SetPosition({20, y, -20});
         },
         "Ship"},
        {"a collider moved while it was off",
         [&](float y) {
             return Box("Sleeper", {0, y, 10});
         },
         [&](GameObject* go, float y) {
             go->GetComponent<Collider>()->SetEnabled(false);
             step();
             go->transform()->SetPosition({20, y, 10});
             step();
             go->GetComponent<Collider>()->SetEnabled(true);
         },
         nullptr},
        {"a parent scaled out to it",
         [&](float y) {
             GameObject* parent = GameObject::Create("Frame");
             parent->transform()->SetPosition({0, y, 10});
             GameObject* child = Box("Beam", {2, y, 10});
             child->transform()->SetParent(parent->transform());
             return child;
         },
         [&](GameObject* go, float) {
             go->transform()->parent()->SetLocalScale({10, 1, 1});  // the beam spans 15..25
         },
         nullptr},
        {"a move asked for before a query of the same frame",
         [&](float y) {
             GameObject* go = crate(y);
             go->GetComponent<Rigidbody>()->SetIsKinematic(true);
             return go;
         },
         [&](GameObject* go, float y) {
             go->GetComponent<Rigidbody>()->MovePosition({20, y, 10});
             EXPECT_TRUE(Physics::Raycast({0, y, 0}, {0, 0, 1}, 100.0f));  // not moved yet
             step();
         },
         "Crate"},
    };
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        y += 5;
        GameObject* go = c.build(y);
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast({20, y, 0}, {0, 0, 1}, hit, 100.0f));
        step();  // a query syncs once a frame: the next one is the change's
        c.change(go, y);
        ASSERT_TRUE(Physics::Raycast({20, y, 0}, {0, 0, 1}, hit, 100.0f));
        EXPECT_EQ(hit.collider, go->GetComponent<Collider>());
        const Rigidbody* body = hit.collider->attachedRigidbody();
        EXPECT_EQ(body ? body->gameObject()->name() : std::string("none"),
                  c.bodyOn ? c.bodyOn : "none");
        // And the step after it finds it there too.
        step();
        EXPECT_TRUE(Physics::Raycast({20, y, 0}, {0, 0, 1}, hit, 100.0f));
    }
}

}  // namespace
}  // namespace moved_transforms_test
