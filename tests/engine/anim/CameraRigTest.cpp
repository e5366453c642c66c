/*
 * Checks where the main camera ends up when virtual cameras compete for it and when they follow a
 * weighted group of targets. The fixture puts a Camera and a CameraBrain on one object; tests add
 * shots with a position and a priority, step the engine and read the camera's transform and field
 * of view. A step lets the brain pick a shot and blend or cut to it, so changes to shots and
 * targets are made before the step that should show them. Group centre and radius are also checked
 * against values worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/CameraBrain.h"
#include "engine/anim/TargetGroup.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "tests/engine/anim/ShotTestSupport.h"

namespace camera_rig_test {

using namespace engine;

namespace {

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        // With frames of 0.25 s, this linear blend of 1 s takes four steps, which the half-way
        // checks rely on.
        brain->m_DefaultBlend = {BlendDefinition::Style::Linear, 1.0f};
    }
    VirtualCamera* Shot(const char* name, Vector3 at, int priority) {
        return testing_support::MakeShot(name, at, priority);
    }
    EngineTestHarness engine{0.25f};
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityLiveShotWinsAndTheBrainBlendsToIt) {
    VirtualCamera* wide = Shot("Wide", {0, 10, 0}, 10);
    wide->m_Lens.FieldOfView = 40.0f;
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
    EXPECT_TRUE(camera->transform()->position() == Vector3(0, 10, 0));  // the first shot cuts
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);

    VirtualCamera* close = Shot("Close", {4, 2, 0}, 20);
    close->m_Lens.FieldOfView = 80.0f;
    engine.Step(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), close);
    EXPECT_TRUE(brain->IsBlending());
    // Two of four frames are half way: (0, 10, 0) and (4, 2, 0) average to (2, 6, 0), and the view
    // angles 40 and 80 to 60.
    EXPECT_TRUE(camera->transform()->position() == Vector3(2, 6, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    engine.Step(2);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(camera->transform()->position() == Vector3(4, 2, 0));

    // Switching the winner off falls back to the other one; a cut blend jumps.
    brain->m_DefaultBlend.m_Style = BlendDefinition::Style::Cut;
    close->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
    EXPECT_TRUE(camera->transform()->position() == Vector3(0, 10, 0));
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheMostRecentlyEnabled) {
    VirtualCamera* a = Shot("A", {1, 0, 0}, 10);
    VirtualCamera* b = Shot("B", {2, 0, 0}, 10);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Switching off and on makes A the latest to be enabled, though it was created first. Just the
    // chosen shot is compared, as the camera itself is still blending towards it.
    a->SetEnabled(false);
    a->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraRigTest, FollowsAndLooksAtAWeightedGroup) {
    GameObject* groupGo = GameObject::Create("Group");
    auto* group = groupGo->AddComponent<TargetGroup>();
    GameObject* s1 = GameObject::Create("Ship1");
    GameObject* s2 = GameObject::Create("Ship2");
    s1->transform()->SetPosition({0, 0, 0});
    s2->transform()->SetPosition({4, 0, 0});
    group->AddMember(s1->transform(), 1.0f, 1.0f);
    group->AddMember(s2->transform(), 3.0f, 1.0f);
    // Ignored, and the first weight of 3 stands: the centre is (0 * 1 + 4 * 3) / 4 = 3. Taking
    // over the weight of 9 would give 3.6.
    group->AddMember(s2->transform(), 9.0f, 1.0f);  // already a member
    EXPECT_EQ(group->m_Targets.size(), 2u);

    VirtualCamera* v = Shot("Chase", {}, 10);
    v->SetFollow(groupGo->transform());
    v->SetLookAt(groupGo->transform());
    v->followOffset = {0, 5, -10};
    engine.Step();
    EXPECT_TRUE(groupGo->transform()->position() == Vector3(3, 0, 0));
    // The group's centre plus the follow offset. It comes out right within the same step that
    // moved the group, so the camera sees the new centre and not last frame's.
    EXPECT_TRUE(camera->transform()->position() == Vector3(3, 5, -10));
    EXPECT_TRUE(camera->transform()->forward() == Vector3(0, -5, 10).Normalized());

    Object::DestroyImmediate(s2);
    engine.Step();
    // A destroyed member no longer counts. The centre falls back to the first ship, and its radius
    // of 1 gives a box 2 wide on each axis.
    EXPECT_TRUE(groupGo->transform()->position() == Vector3(0, 0, 0));
    EXPECT_TRUE(group->BoundingBox().size() == Vector3(2, 2, 2));
}

TEST_F(CameraRigTest, AGroupsRadiusCoversItsMembersByWeight) {
    struct Member {
        Vector3 at;
        float weight;
        float radius;
    };
    struct Case {
        const char* what;
        std::vector<Member> members;
        float radius;
    };
    // In the light case the heavy member decides: it lies 20/3 from the centre and adds its full
    // radius of 2. The light one lies 40/3 away, but at half weight it reaches just 20/3 + 1.
    const std::vector<Case> cases = {
        {"no members", {}, 0.0f},
        {"one member is its own radius", {{{5, 0, 0}, 1.0f, 3.0f}}, 3.0f},
        {"equal weights reach the far edge", {{{-10, 0, 0}, 1, 2}, {{10, 0, 0}, 1, 2}}, 12.0f},
        // Centre -10/3; the light member counts half way in with half its radius.
        {"a light member is drawn in",
         {{{-10, 0, 0}, 1, 2}, {{10, 0, 0}, 0.5f, 2}},
         20.0f / 3.0f + 2.0f},
        {"a weightless member is left out", {{{0, 0, 0}, 1, 1}, {{50, 0, 0}, 0, 9}}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new group for each case, so no members carry over. The radius is read without a step,
        // straight from the positions just set.
        auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
        for (const Member& m : c.members) {
            GameObject* ship = GameObject::Create("Ship");
            ship->transform()->SetPosition(m.at);
            group->AddMember(ship->transform(), m.weight, m.radius);
        }
        EXPECT_NEAR(group->Radius(), c.radius, 1e-4f);
    }
}

TEST_F(CameraRigTest, AFramingCameraBacksOffToKeepEveryMemberInView) {
    auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
    std::vector<Transform*> ships;
    for (float x : {-10.0f, 10.0f}) {
        GameObject* ship = GameObject::Create("Ship");
        ship->transform()->SetPosition({x, 0, 0});
        group->AddMember(ship->transform(), 1.0f, 2.0f);
        ships.push_back(ship->transform());
    }
    VirtualCamera* v = Shot("Battle", {}, 10);
    v->SetFollow(group->transform());
    v->SetLookAt(group->transform());
    v->followOffset = {0, 0, -10};
    v->frameGroup = true;
    v->groupFramingSize = 1.0f;
    // A square view has the same angle across as up and down, so the distance worked out below
    // also holds for ships spread along x.
    camera->SetAspect(1.0f);
    engine.Step();
    // A sphere of radius 12 fills a 60 degree view from 12 / sin(30 degrees) away.
    EXPECT_NEAR(camera->transform()->position().z, -24.0f, 1e-3f);
    for (Transform* ship : ships) {
        for (float dx : {-2.0f, 2.0f}) {
            // Tests the outer edges of each ship, its centre plus or minus its radius of 2.
            // Viewport coordinates run from 0 to 1 across the picture, so a value outside that
            // range would be out of view.
            const Vector3 p = camera->WorldToViewportPoint(ship->position() + Vector3(dx, 0, 0));
            EXPECT_GT(p.x, 0.0f);
            EXPECT_LT(p.x, 1.0f);
        }
    }
    // Close together, the authored offset stands.
    ships[0]->SetPosition({-1, 0, 0});
    ships[1]->SetPosition({1, 0, 0});
    engine.Step();
    EXPECT_TRUE(camera->transform()->position() == Vector3(0, 0, -10));
}

}  // namespace
}  // namespace camera_rig_test
