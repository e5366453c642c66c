#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Object.h"
#include "engine/physics/ConfigurableJoint.h"

namespace configurable_joint_test {

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class JointTest : public PhysicsFixture {
protected:
    // A kinematic hook at the origin with `links` bodies hanging below it one unit apart, each
    // joined to the one above.
    void Hang(int links) {
        hook = GameObject::Create("Hook");
        hook->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Rigidbody* above = hook->GetComponent<Rigidbody>();
        for (int i = 1; i <= links; ++i) {
            GameObject* link = GameObject::Create("Link");
            link->transform()->SetPosition({0.0f, -static_cast<float>(i), 0.0f});
            Rigidbody* rb = Body(link, 1.0f, true);
            rb->SetDrag(1.0f);  // so that a swing dies down
            link->AddComponent<ConfigurableJoint>()->SetConnectedBody(above);
            chain.push_back(link);
            above = rb;
        }
    }
    float Depth(int link) const {
        return chain[static_cast<std::size_t>(link)]->transform()->position().y;
    }

    GameObject* hook = nullptr;
    std::vector<GameObject*> chain;
};

TEST_F(JointTest, ChainHangsFromKinematicHookAndFollowsItWhenItMoves) {
    Hang(4);
    GameObject* loose = GameObject::Create("Loose");
    Body(loose, 1.0f, true);
    engine.Step(100);  // two seconds
    EXPECT_LT(loose->transform()->position().y, -15.0f) << "a body without a joint falls";
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Depth(i), -(i + 1.0f), 0.05f) << "link " << i << " hangs where it was made";
        EXPECT_TRUE(
            chain[static_cast<std::size_t>(i)]->GetComponent<ConfigurableJoint>()->IsActing());
    }
    // The links rest and may sleep: moving the hook sideways still drags the chain along.
    hook->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    engine.Step(250);
    EXPECT_NEAR(chain.back()->transform()->position().x, 3.0f, 0.3f);
    EXPECT_NEAR(Depth(3), -4.0f, 0.3f);
}

TEST_F(JointTest, ConnectedAnchorIsWorkedOutWhereTheJointStandsAndAfterTheAnchorChanges) {
    Hang(1);
    auto* joint = chain[0]->GetComponent<ConfigurableJoint>();
    engine.Step(1);
    // The link's origin, seen from the hook one unit above it.
    EXPECT_NEAR(joint->connectedAnchor().y, -1.0f, 1e-4f);
    // A point two units above the link becomes the held point, where it stands when the joint
    // is built again: one unit above the hook.
    joint->SetAnchor({0.0f, 2.0f, 0.0f});
    engine.Step(1);
    EXPECT_NEAR(joint->connectedAnchor().y, 1.0f, 0.05f);
    engine.Step(50);
    EXPECT_NEAR(Depth(0), -1.0f, 0.1f) << "the link stays put: the new points meet already";
    // A connected anchor given by hand is kept: the link's point is pulled to one unit below
    // the hook, so the link hangs three units below it.
    joint->SetConnectedAnchor({0.0f, -1.0f, 0.0f});
    engine.Step(150);
    EXPECT_NEAR(Depth(0), -3.0f, 0.2f);
}

TEST_F(JointTest, BodiesLeavingTheWorldTakeTheirJointsWithThemAndComeBack) {
    Hang(2);
    engine.Step(10);
    auto* lower = chain[1]->GetComponent<ConfigurableJoint>();
    ASSERT_TRUE(lower->IsActing());
    // The upper link goes: the lower one falls free.
    Object::DestroyImmediate(chain[0]);
    chain.erase(chain.begin());
    EXPECT_FALSE(lower->IsActing());
    engine.Step(50);
    EXPECT_LT(Depth(0), -3.0f);
    // Joined again to the hook, which is switched off and on.
    lower->SetConnectedBody(hook->GetComponent<Rigidbody>());
    chain[0]->transform()->SetPosition({0.0f, -1.0f, 0.0f});
    chain[0]->GetComponent<Rigidbody>()->SetVelocity(Vector3::Zero());
    engine.Step(1);
    EXPECT_TRUE(lower->IsActing());
    hook->SetActive(false);
    EXPECT_FALSE(lower->IsActing());
    hook->SetActive(true);
    engine.Step(50);
    EXPECT_TRUE(lower->IsActing());
    EXPECT_NEAR(Depth(0), -1.0f, 0.1f);
}

TEST_F(JointTest, JointWithoutDynamicBodyHoldsNothing) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* joint = a->AddComponent<ConfigurableJoint>();
    engine.Step(2);
    EXPECT_FALSE(joint->IsActing());
    // Without a connected body, a dynamic body is held at a point in the world.
    GameObject* b = GameObject::Create("B");
    Body(b, 1.0f, true);
    auto* pinned = b->AddComponent<ConfigurableJoint>();
    pinned->SetAnchor({0.0f, 1.0f, 0.0f});
    engine.Step(100);
    EXPECT_TRUE(pinned->IsActing());
    EXPECT_NEAR(b->transform()->position().y, 0.0f, 0.1f);
}

}  // namespace
}  // namespace configurable_joint_test
