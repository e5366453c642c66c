#include <gtest/gtest.h>

#include "engine/anim/CameraBrain.h"
#include "engine/anim/TargetGroup.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        camera = main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        brain->m_DefaultBlend = {BlendDefinition::Style::Linear, 1.0f};
    }
    VirtualCamera* Shot(const char* name, Vector3 at, int priority) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return v;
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
    group->AddMember(s2->transform(), 9.0f, 1.0f);  // already a member
    EXPECT_EQ(group->m_Targets.size(), 2u);

    VirtualCamera* v = Shot("Chase", {}, 10);
    v->SetFollow(groupGo->transform());
    v->SetLookAt(groupGo->transform());
    v->followOffset = {0, 5, -10};
    engine.Step();
    EXPECT_TRUE(groupGo->transform()->position() == Vector3(3, 0, 0));
    EXPECT_TRUE(camera->transform()->position() == Vector3(3, 5, -10));
    EXPECT_TRUE(camera->transform()->forward() == Vector3(0, -5, 10).Normalized());

    Object::DestroyImmediate(s2);
    engine.Step();
    EXPECT_TRUE(groupGo->transform()->position() == Vector3(0, 0, 0));
    EXPECT_TRUE(group->BoundingBox().size() == Vector3(2, 2, 2));
}

}  // namespace
