/*
 * Checks what rays, lines, shape casts and overlaps report in scenes simple enough for the right
 * answer to be worked out by hand. The QueryFixture tests share a row of colliders that SetUp
 * builds anew for each test, and pick among them by layer mask and trigger handling. The other
 * tests build their own scenes on the plain PhysicsFixture. Where a table of cases runs in one
 * world, nothing is cleared between cases, so spacing and masks keep the colliders of one case out
 * of the rays of another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace queries_test {

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Along +z from the origin: a trigger at 3, a box on layer 0 at 5, layer 8 at 10, layer 9 at 15
// (the last is a body's child collider).
class QueryFixture : public PhysicsFixture {
protected:
    void SetUp() override {
        trigger = GameObject::Create("Trigger");
        trigger->transform()->SetPosition({0, 0, 3});
        auto* s = trigger->AddComponent<SphereCollider>();
        s->SetRadius(0.5f);
        s->SetIsTrigger(true);
        near0 = Box("Near", {0, 0, 5});
        mid8 = Box("Mid", {0, 0, 10});
        mid8->SetLayer(8);
        GameObject* ship = GameObject::Create("Ship");
        ship->transform()->SetPosition({0, 0, 15});
        Body(ship)->SetIsKinematic(true);
        far9 = Box("Far", {0, 0, 15});
        // The box is placed in world space before it gets its parent, and the tests expect its
        // face at 14.5, so SetParent has to keep the world position. Were the 15 taken as local,
        // the box would sit at 30.
        far9->transform()->SetParent(ship->transform());
        far9->SetLayer(9);
    }
    GameObject* trigger = nullptr;
    GameObject* near0 = nullptr;
    GameObject* mid8 = nullptr;
    GameObject* far9 = nullptr;
};

TEST_F(QueryFixture, RayHitsTheFirstColliderInItsMask) {
    // Each distance is the centre's z less the half size of 0.5: the trigger at 3 is met at 2.5,
    // the box at 5 at 4.5. The first two cases differ only in trigger handling, so the first also
    // needs the global setting to let queries hit triggers.
    struct Case {
        int mask;
        QueryTriggerInteraction q;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Trigger", 2.5f},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Near", 4.5f},
        {(1 << 8) | (1 << 9), QueryTriggerInteraction::UseGlobal, "Mid", 9.5f},
        {1 << 9, QueryTriggerInteraction::UseGlobal, "Far", 14.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // An assert rather than an expect, because the lines below read through hit.collider,
        // which a miss gives no reason to rely on.
        ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f, c.mask, c.q))
            << c.expected;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.expected;
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.expected;
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 12));
    // Near's face is at 4.5, beyond the length of 4. The trigger at 2.5 is within reach, so the
    // ray misses only because triggers are ignored.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f, 1 << 0,
                                  QueryTriggerInteraction::Ignore));  // too short
    RaycastHit bodyHit;
    // The box that is hit has no body of its own; the hit must name the one on its parent.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, bodyHit, 100.0f, 1 << 9));
    EXPECT_EQ(bodyHit.rigidbody(),
              far9->transform()->parent()->gameObject()->GetComponent<Rigidbody>());
}

TEST_F(QueryFixture, RaycastAllIsNearestFirstAndLinecastStopsAtItsEnd) {
    const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100.0f);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Near", "Mid", "Far"}));
    RaycastHit hit;
    // Both lines start at 6, behind Near, whose back is at 5.5. Mid's face is at 9.5, so a line
    // ending at 9 stops short of it and one ending at 12 goes through.
    EXPECT_FALSE(Physics::Linecast({0, 0, 6}, {0, 0, 9}, hit));
    EXPECT_TRUE(Physics::Linecast({0, 0, 6}, {0, 0, 12}, hit));
    EXPECT_EQ(hit.collider->gameObject(), mid8);
}

TEST_F(QueryFixture, ShapeCastsAndOverlapsRespectMasks) {
    RaycastHit hit;
    // Passes beside the boxes as a ray, hits them as a fat sphere or box.
    EXPECT_FALSE(Physics::Raycast({0.9f, 0, 0}, {0, 0, 1}, 100.0f, 1 << 8));
    // The box reaches x = 0.5, which is 0.4 from the path, and the radius is 0.5. The sphere
    // touches the box's front edge, so the contact point is at z = 9.5 although the sphere's
    // centre has only come to about 9.2.
    ASSERT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, {0, 0, 1}, hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject(), mid8);
    EXPECT_NEAR(hit.point.z, 9.5f, 0.1f);
    // The second argument holds half sizes: the moving box spans x from 0.4 to 1.4 and overlaps
    // Far's side by 0.1. Its front runs 0.5 ahead of its centre, so it travels 14.5 - 0.5 = 14
    // before they touch.
    ASSERT_TRUE(Physics::BoxCast({0.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit,
                                 Quaternion::Identity(), 100.0f, 1 << 9));
    EXPECT_EQ(hit.collider->gameObject(), far9);
    EXPECT_NEAR(hit.distance, 14.0f, 0.05f);

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        return out;
    };
    // The lists are compared in order, so Trigger has to come before Near and not merely be
    // present.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.6f)),
              (std::vector<std::string>{"Trigger", "Near"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.6f, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Near"}));
    // The sphere spans z from 10.3 to 14.7 and so also reaches Mid, which ends at 10.5. The mask
    // alone keeps Mid out of the result.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 12.5f}, 2.2f, 1 << 9)),
              (std::vector<std::string>{"Far"}));
}

TEST_F(QueryFixture, QueriesSeeTransformsMovedThisFrame) {
    // No step runs between this move and the rays, so the queries themselves have to pick up the
    // new position.
    mid8->transform()->SetPosition({50, 0, 0});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 8));
    EXPECT_TRUE(Physics::Raycast({50, 0, -5}, {0, 0, 1}, hit, 100.0f, 1 << 8));
    // Comes after both rays, so neither result depends on an explicit sync.
    Physics::SyncTransforms();
}

// Once a step has written its bodies back, a query sees each collider where it now is,
// whichever transform put it there: a parent's, its body's in the step, or its own.
TEST_F(PhysicsFixture, AQueryAfterAStepSeesEachColliderWhereItNowIs) {
    struct Case {
        const char* name;
        // Builds the scene around (0, y, 10); what `move` does before the next step (a body's
        // velocity) or after it carries the collider to (20, y, 10).
        std::function<GameObject*(float y)> build;
        std::function<void(GameObject*)> move;
        bool beforeTheStep;
    };
    // Puts the body on the outer object and the trigger either on it or on a child, so the step
    // has to carry the collider along in both arrangements. Being a trigger, it is found only by a
    // query that asks for triggers.
    const auto rider = [this](const char* name, float y, bool onChild) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, y, 10});
        Body(go);
        GameObject* holder = go;
        if (onChild) {
            holder = GameObject::Create("Lookout");
            holder->transform()->SetParent(go->transform());
            // The child was created before it had a parent; zeroing its local position puts it
            // exactly on the body, whatever offset the parenting left.
            holder->transform()->SetLocalPosition({0, 0, 0});
        }
        auto* s = holder->AddComponent<SphereCollider>();
        s->SetRadius(0.5f);
        s->SetIsTrigger(true);
        return go;
    };
    const auto speed = [](GameObject* go) {
        go->GetComponent<Rigidbody>()->SetVelocity({1000, 0, 0});  // 20 in one step
    };
    const auto to20 = [](GameObject* go) {
        go->transform()->SetPosition({20, go->transform()->position().y, 10});
    };
    const std::vector<Case> cases = {
        {"a collider whose parent moves",
         [&](float y) {
             GameObject* parent = GameObject::Create("Parent");
             parent->transform()->SetPosition({0, y, 10});
             Box("Child", {0, y, 10})->transform()->SetParent(parent->transform());
             return parent;
         },
         to20, false},
        {"a trigger riding the body the step moves",
         [&](float y) { return rider("Rider", y, false); }, speed, true},
        {"a trigger on a child of the body the step moves",
         [&](float y) { return rider("Hull", y, true); }, speed, true},
        {"a body moved by a script",
         [&](float y) {
             GameObject* go = Box("Crate", {0, y, 10});
             Body(go);
             return go;
         },
         to20, false},
        {"a collider scaled out to it",
         [&](float y) {
             return Box("Wall", {16, y, 10});
         },
         [](GameObject* go) {
             // The wall spans x from 15.5 to 16.5 at first. Nine times as wide it spans 11.5 to
             // 20.5 and covers the ray at x = 20 without its centre moving.
             go->transform()->SetLocalScale({9, 1, 1});
         },
         false},
    };
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier scenes stay in the world. A height of its own for each case, 5 apart, keeps
        // their colliders, which reach 0.5 up and down, away from this case's ray.
        y += 5;
        GameObject* go = c.build(y);
        engine.Step();  // in the world
        const auto seen = [y] {
            return Physics::Raycast({20, y, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers,
                                    QueryTriggerInteraction::Collide);
        };
        // Shows that the ray's path is empty before the move; without this, a hit at the end would
        // not prove that the query followed the collider.
        EXPECT_FALSE(seen());
        // A velocity acts only through a step, so it is set before one. A transform is changed
        // after the step instead, leaving no further step to bring the collider up to date before
        // the query.
        if (c.beforeTheStep) c.move(go);
        engine.Step();
        if (!c.beforeTheStep) c.move(go);
        EXPECT_TRUE(seen());
    }
}

TEST_F(PhysicsFixture, MeshAndCapsuleCollidersAnswerRays) {
    GameObject* wall = GameObject::Create("Wall");
    // Two triangles sharing the diagonal from corner 0 to corner 2 make a 10 by 10 wall at z = 8.
    wall->AddComponent<MeshCollider>()->SetMesh({{-5, -5, 8}, {5, -5, 8}, {5, 5, 8}, {-5, 5, 8}},
                                                {0, 1, 2, 0, 2, 3});
    GameObject* post = GameObject::Create("Post");
    post->transform()->SetPosition({3, 0, 0});
    auto* capsule = post->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    // The height includes both caps: the top is at y = 2 and the upper cap begins at 1.5. A ray at
    // 1.8 therefore meets the cap, while one at 2.2 passes over it.
    capsule->SetHeight(4.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({3, 1.8f, -5}, {0, 0, 1}, hit));  // inside the upper cap
    EXPECT_EQ(hit.collider->gameObject(), post);
    // The length of 7 ends the ray at z = 2. A longer one would go on to the wall at z = 8, which
    // also covers this height, and report a hit.
    EXPECT_FALSE(Physics::Raycast({3, 2.2f, -5}, {0, 0, 1}, 7.0f));  // above it

    LogCapture log;
    // Indices 1 and 2 have no vertex to refer to. The collider must log the refusal and end up
    // empty rather than keep its former wall.
    wall->GetComponent<MeshCollider>()->SetMesh({{0, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(log.Contains("MeshCollider"));
    EXPECT_TRUE(wall->GetComponent<MeshCollider>()->vertices().empty());
}

}  // namespace

namespace {

// A ray on a turned box or a sphere meets its surface where the geometry says, and a ray that
// passes wide of a box never hits it (the steep rays below pass metres wide of a long low box).
TEST_F(PhysicsFixture, RaysMeetBoxesAndSpheresWhereTheirSurfacesAre) {
    GameObject* pier = Box("Pier", {0, 0, 20}, {4, 2, 2});
    pier->transform()->SetRotation(Quaternion::AngleAxis(30.0f, {0, 1, 0}));
    GameObject* buoy = GameObject::Create("Buoy");
    buoy->transform()->SetPosition({10, 1, 0});
    buoy->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Body(buoy)->SetIsKinematic(true);
    struct Case {
        const char* name;
        Vector3 from, to;
        const char* expected;  // null for none
        float distance;
        Vector3 normal;
    };
    // The pier's face towards -z: 1 from its centre along its turned forward.
    const Vector3 faceNormal = Quaternion::AngleAxis(30.0f, {0, 1, 0}) * Vector3(0, 0, -1);
    // The ray meets the tilted face plane 1 / cos(30°), about 1.155, before the centre, so at
    // about 18.845. That point is about 0.58 along the face from its middle, well within the half
    // width of 2.
    const float faceDistance = 20.0f - 1.0f / std::cos(30.0f * 3.14159265f / 180.0f);
    // The near misses clear the surface by only 0.02, so a shape padded by more than that would
    // fail them. On the buoy, a ray 0.3 above the centre meets the radius of 0.5 at 0.4 before the
    // centre, which gives the distance 4.6 and the normal (0, 0.3, -0.4) / 0.5.
    const Case cases[] = {
        {"onto the turned face", {0, 0, 0}, {0, 0, 40}, "Pier", faceDistance, faceNormal},
        {"just over the top", {0, 1.02f, 0}, {0, 1.02f, 40}, nullptr, 0, {}},
        {"from inside, out", {0, 0, 20}, {0, 0, 40}, nullptr, 0, {}},
        {"onto the buoy's side",
         {10, 1.3f, -5},
         {10, 1.3f, 5},
         "Buoy",
         5.0f - 0.4f,
         {0, 0.6f, -0.8f}},
        {"beside the buoy", {10.52f, 1, -5}, {10.52f, 1, 5}, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool seen = Physics::Linecast(c.from, c.to, hit);
        ASSERT_EQ(seen, c.expected != nullptr);
        if (!seen) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR((hit.normal - c.normal).Magnitude(), 0.0f, 1e-3f);
        // The direction is not normalised, being 40 long for the pier, yet the distance must still
        // come out in world units. Exactly one hit is allowed, so the far side the ray leaves by
        // must not be reported too.
        const auto all = Physics::RaycastAll(c.from, c.to - c.from, (c.to - c.from).Magnitude());
        ASSERT_EQ(all.size(), 1u);
        EXPECT_NEAR(all[0].distance, c.distance, 1e-3f);
    }

    struct Wide {
        float yawRadians;
        Vector3 at, from, to;
    };
    const Wide wide[] = {
        {1.83201134f,
         {121.498634f, -0.4f, 116.932678f},
         {184.074631f, 56.3912544f, 78.2052765f},
         {-272.718018f, -275.399994f, 423.147675f}},
        {2.58399773f,
         {42.421936f, -0.4f, 31.2780609f},
         {95.5033417f, 55.2100334f, 76.7479782f},
         {-308.247009f, -275.399994f, -139.169861f}},
        {-1.90577173f,
         {-29.9662113f, -0.4f, -82.6049652f},
         {-68.5418625f, 56.7069626f, -45.3902092f},
         {233.605103f, -275.399994f, -159.817474f}},
    };
    GameObject* reef = Box("Reef", {0, 0, 0}, {61, 4, 30});
    // A layer of its own lets the mask below leave out the pier and the buoy, which are still in
    // the world.
    reef->SetLayer(4);
    for (const Wide& w : wide) {
        reef->transform()->SetPositionAndRotation(
            w.at, Quaternion::AngleAxis(w.yawRadians * 180.0f / 3.14159265f, {0, 1, 0}));
        // The one reef is reused for all the poses, and the step runs with it in its new place
        // before the line is cast.
        engine.Step();
        RaycastHit hit;
        // The message is built only when the expectation fails, that is, after a hit, so
        // hit.collider is not read on a miss.
        EXPECT_FALSE(Physics::Linecast(w.from, w.to, hit, 1 << 4))
            << hit.collider->gameObject()->name() << " at " << hit.distance;
    }
}

}  // namespace
}  // namespace queries_test
