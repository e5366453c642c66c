#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsTestSupport.h"
#include "engine/core/Quaternion.h"

namespace rigidbody_test {

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

constexpr float kDt = 0.02f;

// The sea-battle ship's drive: a stiff velocity servo (gain 12,000 on 500 kg) and an impulse
// torque built from the inertia tensor and its rotation.
class ServoDrive : public Behaviour {
public:
    float targetSpeed = 8.0f;
    float desiredRotation = 1.0f;  // degrees per second
    Rigidbody* rb = nullptr;

    void FixedUpdate() override {
        const Vector3 forward = transform()->forward();
        rb->AddForce((forward * targetSpeed - rb->velocity()) * 12000.0f);
        const Vector3 aim(0.0f, desiredRotation * Time::fixedDeltaTime() * 0.1f, 0.0f);
        const Quaternion q = transform()->rotation() * rb->inertiaTensorRotation();
        const Vector3 local = Quaternion::Inverse(q) * aim;
        const Vector3 inertia = rb->inertiaTensor();
        const Vector3 torque =
            q * Vector3(inertia.x * local.x, inertia.y * local.y, inertia.z * local.z) -
            rb->angularVelocity();
        rb->AddTorque(torque, ForceMode::Impulse);
        // Someone also shoves the hull up and rolls it: the constraints must hold.
        rb->AddForce({0.0f, 40000.0f, 0.0f});
        rb->AddTorque({5000.0f, 0.0f, 5000.0f});
    }
};

TEST_F(PhysicsFixture, ConstrainedShipStaysUprightAtSeaLevelWhilePushedAndTurned) {
    GameObject* ship = Box("Ship", {0, 0, 0}, {3, 2, 10});
    Rigidbody* rb = Body(ship, 500.0f, true);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationZ);
    auto* drive = ship->AddComponent<ServoDrive>();
    drive->rb = rb;
    // A crate rams the hull from the side and from below the waterline.
    GameObject* crate = Box("Crate", {4.0f, -0.5f, 3.0f});
    Body(crate, 200.0f)->SetVelocity({-20, 3, 0});
    auto* log = ship->AddComponent<physics_test::Recorder>();

    float maxHeight = 0.0f, maxTilt = 0.0f;
    for (int i = 0; i < 150; ++i) {
        engine.Step();
        maxHeight = std::max(maxHeight, std::fabs(ship->transform()->position().y));
        const Vector3 up = ship->transform()->up();
        maxTilt = std::max(maxTilt, Vector3::Angle(up, Vector3::Up()));
    }
    EXPECT_GE(log->Count("CollisionEnter"), 1);
    EXPECT_LT(maxHeight, 1e-4f);
    EXPECT_LT(maxTilt, 0.01f);
    // The servo holds the speed along the (turning) bow without running away.
    const Vector3 v = rb->velocity();
    EXPECT_NEAR(Vector3::Dot(v, ship->transform()->forward()), 8.0f, 0.1f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), ship->transform()->rotation()), 5.0f);
}

struct ModeCase {
    ForceMode mode;
    float expectedDelta;  // for a push of 4 on mass 2 / inertia 2
    bool atOnce;
};

class ForceModes : public PhysicsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ChangeVelocityByTheExpectedAmountInOneStep) {
    const ModeCase c = GetParam();
    GameObject* go = Box("Body", {0, 0, 0});
    Rigidbody* rb = Body(go, 2.0f);
    rb->SetDrag(0.0f);
    rb->SetAngularDrag(0.0f);
    rb->SetInertiaTensor({2, 2, 2});
    engine.Step();  // in the world, at rest

    rb->AddForce({4, 0, 0}, c.mode);
    rb->AddTorque({0, 4, 0}, c.mode);
    EXPECT_NEAR(rb->velocity().x, c.atOnce ? c.expectedDelta : 0.0f, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity().y, c.atOnce ? c.expectedDelta : 0.0f, 1e-5f);
    engine.Step();
    EXPECT_NEAR(rb->velocity().x, c.expectedDelta, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity().y, c.expectedDelta, 1e-5f);
    // Continuous modes do not carry into the next step.
    engine.Step();
    EXPECT_NEAR(rb->velocity().x, c.expectedDelta, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(AllModes, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 4.0f / 2.0f * kDt, false},
                                           ModeCase{ForceMode::Acceleration, 4.0f * kDt, false},
                                           ModeCase{ForceMode::Impulse, 4.0f / 2.0f, true},
                                           ModeCase{ForceMode::VelocityChange, 4.0f, true}));

TEST_F(PhysicsFixture, DragDividesVelocityByOnePlusDragTimesStep) {
    Rigidbody* rb = Body(Box("Body", {0, 0, 0}), 1.0f);
    rb->SetDrag(2.0f);
    rb->SetAngularDrag(0.0f);
    engine.Step();
    rb->SetVelocity({10, 0, 0});
    engine.Step();
    EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + 2.0f * kDt), 1e-4f);
}

TEST_F(PhysicsFixture, DynamicPoseIsWrittenBackAndTimeScaleZeroRunsNoStep) {
    GameObject* go = Box("Body", {0, 0, 0});
    Rigidbody* rb = Body(go, 1.0f);
    rb->SetVelocity({5, 0, 0});
    engine.Step(10);
    EXPECT_NEAR(go->transform()->position().x, 5.0f * 10 * kDt, 1e-3f);

    Time::SetTimeScale(0.0f);
    const float x = go->transform()->position().x;
    engine.Step(10);
    EXPECT_EQ(go->transform()->position().x, x);
    Time::SetTimeScale(1.0f);
}

TEST_F(PhysicsFixture, KinematicMovePositionPushesDynamicBodies) {
    GameObject* pusher = Box("Pusher", {0, 0, 0});
    Rigidbody* k = Body(pusher);
    k->SetIsKinematic(true);
    GameObject* crate = Box("Crate", {1.5f, 0, 0});
    Rigidbody* rb = Body(crate);
    for (int i = 0; i < 20; ++i) {
        k->MovePosition(pusher->transform()->position() + Vector3(0.1f, 0, 0));
        engine.Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_GT(crate->transform()->position().x, 2.4f);
    EXPECT_GT(rb->velocity().x, 0.0f);
}

void DestroyBody(GameObject* go) {
    Object::DestroyImmediate(go->GetComponent<Rigidbody>());
}

// A body that comes or goes on an object changes the body of the colliders on it and below it,
// the nearest body above a collider being its own; a body elsewhere changes nobody else's.
TEST_F(PhysicsFixture, CollidersFollowTheBodiesThatComeAndGoAboveThem) {
    struct Ship {
        GameObject* root;
        GameObject* deck;
        GameObject* mast;   // a collider two levels down
        GameObject* other;  // a boat of its own, elsewhere
    };
    struct Case {
        const char* name;
        bool rootBody, deckBody;  // bodies at the start
        void (*change)(Ship& s);  // after a step
        const char* mastBodyOn;   // then: the object whose body the mast's collider is in
        const char* otherBodyOn;  // and the other boat's
    };
    const Case cases[] = {
        {"body added on the root", false, false, [](Ship& s) { s.root->AddComponent<Rigidbody>(); },
         "Root", "Other"},
        {"the root's body destroyed", true, false, [](Ship& s) { DestroyBody(s.root); }, nullptr,
         "Other"},
        {"body added on the deck", true, false, [](Ship& s) { s.deck->AddComponent<Rigidbody>(); },
         "Deck", "Other"},
        {"the deck's body destroyed", true, true, [](Ship& s) { DestroyBody(s.deck); }, "Root",
         "Other"},
        {"the deck's body off and on", true, true,
         [](Ship& s) {
             s.deck->SetActive(false);
             s.deck->SetActive(true);
         },
         "Deck", "Other"},
        {"the other boat's body destroyed", true, false, [](Ship& s) { DestroyBody(s.other); },
         "Root", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ship s{};
        s.root = GameObject::Create("Root");
        s.deck = GameObject::Create("Deck", s.root->transform());
        s.mast = Box("Mast", {0, 2, 0});
        s.mast->transform()->SetParent(s.deck->transform());
        s.other = Box("Other", {20, 0, 0});
        Body(s.other);
        if (c.rootBody) Body(s.root);
        if (c.deckBody) Body(s.deck);
        engine.Step();
        c.change(s);
        engine.Step();
        const auto bodyOf = [](GameObject* go) {
            Rigidbody* rb = go->GetComponent<Collider>()->attachedRigidbody();
            return rb ? rb->gameObject()->name() : std::string("none");
        };
        EXPECT_EQ(bodyOf(s.mast), c.mastBodyOn ? c.mastBodyOn : "none");
        EXPECT_EQ(bodyOf(s.other), c.otherBodyOn ? c.otherBodyOn : "none");
        Object::DestroyImmediate(s.root);
        Object::DestroyImmediate(s.other);
    }
}

}  // namespace
}  // namespace rigidbody_test
