#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace contacts_test {

using namespace engine;
using physics_test::PhysicsFixture;
using physics_test::Recorder;

namespace {

// A trigger zone, and a ship (kinematic root with a recorder, hull collider on a child)
// moved through it by writing its transform.
class TriggerFixture : public PhysicsFixture {
protected:
    void SetUp() override {
        zone = GameObject::Create("Zone");
        auto* sphere = zone->AddComponent<SphereCollider>();
        sphere->SetRadius(2.0f);
        sphere->SetIsTrigger(true);
        zoneLog = zone->AddComponent<Recorder>();

        ship = GameObject::Create("Ship");
        ship->transform()->SetPosition({-10, 0, 0});
        Body(ship)->SetIsKinematic(true);
        shipLog = ship->AddComponent<Recorder>();
        hull = Box("Hull", {-10, 0, 0});
        hull->transform()->SetParent(ship->transform());
    }
    void SailInside() {
        ship->transform()->SetPosition({0, 0, 0});
        engine.Step();
    }

    GameObject* zone = nullptr;
    GameObject* ship = nullptr;
    GameObject* hull = nullptr;
    Recorder* zoneLog = nullptr;
    Recorder* shipLog = nullptr;
};

TEST_F(TriggerFixture, EnterStayExitReachTheTriggerAndTheBodyOfTheChildCollider) {
    engine.Step();
    EXPECT_TRUE(zoneLog->events.empty());
    SailInside();
    engine.Step(2);
    ship->transform()->SetPosition({10, 0, 0});
    engine.Step();
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter Hull", "TriggerStay Hull",
                                                         "TriggerStay Hull", "TriggerExit Hull"}));
    EXPECT_EQ(shipLog->events, (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone",
                                                         "TriggerStay Zone", "TriggerExit Zone"}));
}

struct EndCase {
    const char* name;
    void (*end)(GameObject* ship, GameObject* hull);
};

class TriggerEnds : public TriggerFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEnds, ExitIsDeliveredWhenTheColliderGoesAway) {
    SailInside();
    ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
    GetParam().end(ship, hull);
    engine.Step(2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    EXPECT_EQ(zoneLog->events.back(), "TriggerExit Hull");
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    AllWays, TriggerEnds,
    ::testing::Values(
        EndCase{"Destroyed", [](GameObject* ship, GameObject*) { Object::Destroy(ship); }},
        EndCase{"Deactivated", [](GameObject* ship, GameObject*) { ship->SetActive(false); }},
        EndCase{"ColliderDisabled",
                [](GameObject*, GameObject* hull) {
                    hull->GetComponent<BoxCollider>()->SetEnabled(false);
                }},
        EndCase{"ColliderDestroyed",
                [](GameObject*, GameObject* hull) {
                    Object::Destroy(hull->GetComponent<BoxCollider>());
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerFixture, ReactivatedColliderEntersAgain) {
    SailInside();
    ship->SetActive(false);
    engine.Step();
    ship->SetActive(true);
    engine.Step();
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
}

// Round triggers and hulls (upright capsules: neither sphere nor box) are told apart from
// touching by how far apart they stand, deep inside, just in, just out or further out, on their
// own or as a part of a ship's compound, and in whichever order the two are made. The hull
// stands off along the diagonal, so that even apart the two boxes around them overlap.
struct RoundCase {
    const char* name;
    float gap;       // between the surfaces (negative: overlapping by that much)
    bool hullFirst;  // the ship made before the trigger
    bool inCompound;
    bool meets;
};
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundTriggers : public PhysicsFixture, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundTriggers, MeetWhenTheyOverlapAndNotWhenApart) {
    const RoundCase& c = GetParam();
    constexpr float kRadius = 1.0f;
    auto makeTrigger = [&] {
        GameObject* zone = GameObject::Create("Zone");
        auto* capsule = zone->AddComponent<CapsuleCollider>();
        capsule->SetRadius(kRadius);
        capsule->SetHeight(4.0f);
        capsule->SetIsTrigger(true);
        return zone->AddComponent<Recorder>();
    };
    GameObject* ship = nullptr;
    auto makeShip = [&] {
        ship = GameObject::Create("Ship");
        Body(ship)->SetIsKinematic(true);
        GameObject* hull = GameObject::Create("Hull", ship->transform());
        hull->AddComponent<CapsuleCollider>()->SetRadius(kRadius);
        if (c.inCompound) {
            GameObject* mast = GameObject::Create("Mast", ship->transform());
            mast->transform()->SetLocalPosition({20, 0, 0});
            mast->AddComponent<CapsuleCollider>()->SetRadius(kRadius);
        }
        ship->transform()->SetPosition({40, 0, 0});
    };
    Recorder* zoneLog = nullptr;
    if (c.hullFirst) makeShip();
    zoneLog = makeTrigger();
    if (!c.hullFirst) makeShip();
    engine.Step();
    ASSERT_TRUE(zoneLog->events.empty());

    const float along = (2 * kRadius + c.gap) / std::sqrt(2.0f);
    ship->transform()->SetPosition({along, 0, along});
    engine.Step(2);
    if (c.meets) {
        EXPECT_EQ(zoneLog->events,
                  (std::vector<std::string>{"TriggerEnter Hull", "TriggerStay Hull"}));
    } else {
        EXPECT_TRUE(zoneLog->events.empty()) << zoneLog->events.front();
    }
    ship->transform()->SetPosition({-40, 0, 0});
    engine.Step();
    EXPECT_EQ(zoneLog->Count("TriggerExit"), c.meets ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gaps, RoundTriggers,
                         ::testing::Values(RoundCase{"Deep", -2.0f, false, false, true},
                                           RoundCase{"DeepInACompound", -2.0f, true, true, true},
                                           RoundCase{"JustIn", -0.05f, true, false, true},
                                           RoundCase{"JustInACompound", -0.05f, false, true, true},
                                           RoundCase{"JustOut", 0.2f, false, false, false},
                                           RoundCase{"FurtherOutInACompound", 0.6f, true, true,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ships resting in a zone are teleported far out one at a time, with nothing else moving
// afterwards: each leaves at once, whichever place its pair holds among the others.
TEST_F(PhysicsFixture, EveryShipTeleportedOutOfAZoneLeavesItAtOnce) {
    auto* zone = GameObject::Create("Zone");
    auto* sphere = zone->AddComponent<SphereCollider>();
    sphere->SetRadius(50.0f);
    sphere->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    std::vector<GameObject*> ships;
    for (int i = 0; i < 4; ++i) {
        GameObject* ship = Box("Ship", {-10.0f + 5.0f * static_cast<float>(i), 0, 0}, {3, 2, 10});
        Body(ship)->SetIsKinematic(true);
        ships.push_back(ship);
    }
    engine.Step(3);
    ASSERT_EQ(zoneLog->Count("TriggerEnter"), 4);
    for (std::size_t i = 0; i < ships.size(); ++i) {
        ships[i]->transform()->SetPosition({500.0f + 20.0f * static_cast<float>(i), 0, 0});
        engine.Step(2);
        EXPECT_EQ(zoneLog->Count("TriggerExit"), static_cast<int>(i) + 1) << "ship " << i;
        engine.Step(3);
    }
}

TEST_F(PhysicsFixture, CollisionHooksCarryTheOtherColliderPointsAndVelocity) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* groundLog = ground->AddComponent<Recorder>();
    GameObject* crate = Box("Crate", {0, 2, 0});
    Rigidbody* rb = Body(crate, 1.0f, true);
    rb->SetVelocity({0, -6, 0});
    auto* crateLog = crate->AddComponent<Recorder>();
    engine.Step(30);

    ASSERT_EQ(crateLog->Count("CollisionEnter"), 1);
    EXPECT_GT(crateLog->Count("CollisionStay"), 5);
    EXPECT_EQ(groundLog->Count("CollisionEnter"), 1);
    const Collision& hit = crateLog->collisions.front();
    EXPECT_EQ(hit.gameObject(), ground);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground towards the crate
    EXPECT_LT(hit.relativeVelocity.y, -5.0f);
    EXPECT_GT(hit.impulse.y, 0.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);  // resting on the ground
    EXPECT_LT(groundLog->collisions.front().impulse.y, 0.0f);
}

TEST_F(PhysicsFixture, CollisionMatrixFiltersContacts) {
    LayerMask::SetLayerName(8, "Hull");
    LayerMask::SetLayerName(9, "Shell");
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    ground->SetLayer(8);
    GameObject* shell = Box("Shell", {0, 2, 0});
    shell->SetLayer(9);
    Body(shell, 1.0f, true);
    auto* log = shell->AddComponent<Recorder>();

    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    engine.Step(50);
    EXPECT_TRUE(log->events.empty());
    EXPECT_LT(shell->transform()->position().y, -2.0f);  // fell through

    // Allowed again: the next fall lands.
    Physics::IgnoreLayerCollision(8, 9, false);
    shell->transform()->SetPosition({0, 2, 0});
    shell->GetComponent<Rigidbody>()->SetVelocity({});
    engine.Step(50);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_NEAR(shell->transform()->position().y, 0.5f, 0.05f);
    LayerMask::ResetNames();
}

// The matrix decides per pair of layers, both ways round, up to the last layer; a body whose
// colliders sit on several layers meets what any of them may meet (and only with that one).
TEST_F(PhysicsFixture, CollisionMatrixDecidesEveryLayerPair) {
    Physics::IgnoreLayerCollision(3, 7);
    Physics::IgnoreLayerCollision(7, 7);
    Physics::IgnoreLayerCollision(0, 31);
    struct Case {
        std::vector<int> bodyLayers;  // one collider per layer, side by side
        int groundLayer;
        const char* landsOn;  // the collider that meets the ground, or nullptr
    };
    const std::vector<Case> cases = {
        {{3}, 7, nullptr},    {{7}, 3, nullptr},    {{7}, 7, nullptr},    {{3}, 3, "Part3"},
        {{31}, 0, nullptr},   {{0}, 31, nullptr},   {{31}, 31, "Part31"}, {{0}, 7, "Part0"},
        {{3, 5}, 7, "Part5"}, {{7, 3}, 7, nullptr},
    };
    std::vector<Recorder*> logs;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const float x = static_cast<float>(i) * 10.0f;
        GameObject* ground = Box("Ground", {x, -0.5f, 0}, {4, 1, 4});
        ground->SetLayer(cases[i].groundLayer);
        logs.push_back(ground->AddComponent<Recorder>());
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetPosition({x, 1.0f, 0});
        Body(body, 1.0f, true);
        float offset = 0.0f;
        for (int layer : cases[i].bodyLayers) {
            GameObject* part = Box(("Part" + std::to_string(layer)).c_str(), {x + offset, 1.0f, 0});
            part->SetLayer(layer);
            part->transform()->SetParent(body->transform());
            offset += 1.2f;
        }
    }
    engine.Step(40);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const std::vector<std::string>& events = logs[i]->events;
        if (cases[i].landsOn) {
            EXPECT_EQ(logs[i]->Count("CollisionEnter"), 1);
            EXPECT_EQ(std::count(events.begin(), events.end(),
                                 std::string("CollisionEnter ") + cases[i].landsOn),
                      1);
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(PhysicsFixture, LayerChangeAtRunTimeEndsAForbiddenContact) {
    Physics::IgnoreLayerCollision(0, 9);
    GameObject* zone = GameObject::Create("Zone");
    auto* trigger = zone->AddComponent<SphereCollider>();
    trigger->SetRadius(3.0f);
    trigger->SetIsTrigger(true);
    GameObject* boat = Box("Boat", {0, 0, 0});
    Body(boat)->SetIsKinematic(true);
    auto* log = boat->AddComponent<Recorder>();
    engine.Step();
    ASSERT_EQ(log->Count("TriggerEnter"), 1);
    boat->SetLayer(9);
    engine.Step();
    EXPECT_EQ(log->Count("TriggerExit"), 1);
}

// A collider's exclude layers leave out its pairs with whatever is on them, whichever of the
// two excludes the other; a rule for other layers changes nothing, and queries still find an
// excluding collider.
TEST_F(PhysicsFixture, ExcludeLayersLeaveOutPairsWhicheverSideExcludes) {
    struct Case {
        const char* name;
        int boatLayer;
        int zoneExcludes;
        int boatExcludes;
        bool meet;
    };
    const Case cases[] = {
        {"no rule", 9, 0, 0, true},
        {"zone leaves out the boat's layer", 9, 1 << 9, 0, false},
        {"zone leaves out another layer", 10, 1 << 9, 0, true},
        {"boat leaves out the zone's layer", 9, 0, 1 << 0, false},
        {"boat leaves out another layer", 9, 0, 1 << 3, true},
        {"zone leaves out every layer", 9, ~0, 0, false},
    };
    std::vector<Recorder*> zoneLogs, boatLogs;
    std::vector<Collider*> zones;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vector3 at{static_cast<float>(i) * 10.0f, 0, 0};
        GameObject* zone = GameObject::Create("Zone");
        zone->transform()->SetPosition(at);
        auto* sphere = zone->AddComponent<SphereCollider>();
        sphere->SetRadius(2.0f);
        sphere->SetIsTrigger(true);
        sphere->SetExcludeLayers(cases[i].zoneExcludes);
        zones.push_back(sphere);
        zoneLogs.push_back(zone->AddComponent<Recorder>());
        GameObject* boat = Box("Boat", at);
        boat->SetLayer(cases[i].boatLayer);
        boat->GetComponent<Collider>()->SetExcludeLayers(cases[i].boatExcludes);
        Body(boat)->SetIsKinematic(true);
        boatLogs.push_back(boat->AddComponent<Recorder>());
    }
    engine.Step(2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(zoneLogs[i]->Count("TriggerEnter"), cases[i].meet ? 1 : 0);
        EXPECT_EQ(boatLogs[i]->Count("TriggerEnter"), cases[i].meet ? 1 : 0);
        EXPECT_EQ(zoneLogs[i]->Count("TriggerStay"), cases[i].meet ? 1 : 0);
        const std::vector<Collider*> found =
            Physics::OverlapSphere({static_cast<float>(i) * 10.0f, 0, 1.5f}, 0.1f);
        EXPECT_NE(std::find(found.begin(), found.end(), zones[i]), found.end());
    }
}

// The rule holds for a solid body's collider and for its copies, and a change at run time
// ends a contact it forbids and lets an allowed one begin.
TEST_F(PhysicsFixture, ExcludeLayersHoldForSolidsAndCopiesAndChangeAtRunTime) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 20});
    ground->SetLayer(8);
    GameObject* shell = Box("Shell", {0, 2, 0});
    shell->SetLayer(9);
    Body(shell, 1.0f, true);
    shell->GetComponent<Collider>()->SetExcludeLayers(1 << 8);
    GameObject* copy = Object::Instantiate(shell, Vector3{5, 2, 0}, Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Collider>()->excludeLayers(), 1 << 8);
    auto* log = shell->AddComponent<Recorder>();
    engine.Step(50);
    EXPECT_TRUE(log->events.empty());
    EXPECT_LT(shell->transform()->position().y, -2.0f);
    EXPECT_LT(copy->transform()->position().y, -2.0f);

    // Allowed again: the next fall lands.
    shell->GetComponent<Collider>()->SetExcludeLayers(0);
    shell->transform()->SetPosition({0, 2, 0});
    shell->GetComponent<Rigidbody>()->SetVelocity({});
    engine.Step(50);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_NEAR(shell->transform()->position().y, 0.5f, 0.05f);

    // A trigger that starts leaving out the boat's layer ends the overlap.
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0, 5, 10});
    auto* sphere = zone->AddComponent<SphereCollider>();
    sphere->SetRadius(3.0f);
    sphere->SetIsTrigger(true);
    GameObject* boat = Box("Boat", {0, 5, 10});
    boat->SetLayer(10);
    Body(boat)->SetIsKinematic(true);
    auto* boatLog = boat->AddComponent<Recorder>();
    engine.Step();
    ASSERT_EQ(boatLog->Count("TriggerEnter"), 1);
    sphere->SetExcludeLayers(1 << 10);
    engine.Step();
    EXPECT_EQ(boatLog->Count("TriggerExit"), 1);
}

}  // namespace

namespace {

// Crates turned by a yaw rest on a floor until they sleep; the pose of a turned body read back
// through its transform must not count as a move (that would rebuild it and keep it awake),
// and a solid collider moved into a sleeping crate must still meet it.
TEST_F(PhysicsFixture, TurnedBodiesRestAndSleepAndAMovedWallStillMeetsThem) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 4; ++i) {
        GameObject* crate = Box("Crate", {i * 3.0f, 0.5f, 0});
        crate->transform()->SetEulerAngles({0, 17.0f + 31.0f * i, 0});
        crates.push_back(Body(crate, 10.0f, true));
    }
    auto* log = crates[0]->gameObject()->AddComponent<Recorder>();
    engine.Step(200);
    for (Rigidbody* rb : crates) EXPECT_TRUE(rb->IsSleeping());
    EXPECT_GT(log->Count("CollisionStay"), 0);  // resting on the floor is a contact
    GameObject* wall = Box("Wall", {-5, 0.5f, 0}, {1, 1, 1});
    engine.Step();
    wall->transform()->SetPosition({0, 0.5f, 0});
    engine.Step(2);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "CollisionEnter Wall"), 1);
}

// A sleeping body is left alone by the step's sync until something moves it: a teleport by
// its transform and a new center of its collider both reach the world while it sleeps.
TEST_F(PhysicsFixture, ASleepingBodyFollowsItsTransformAndItsColliderCenter) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Rigidbody* rb = Body(crate, 10.0f, true);
    engine.Step(200);
    ASSERT_TRUE(rb->IsSleeping());
    crate->transform()->SetPosition({10, 0.5f, 0});
    engine.Step();
    EXPECT_NEAR(crate->transform()->position().x, 10.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject(), crate);
    engine.Step(200);
    ASSERT_TRUE(rb->IsSleeping());
    crate->GetComponent<BoxCollider>()->SetCenter({0, 0, 3});
    engine.Step();
    ASSERT_TRUE(Physics::Raycast({10, 5, 3}, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject(), crate);
}

// A crate sleeps on the floor while a ball falls far away, so that every step writes back a
// pose and nothing else changes: whatever is then changed between two steps reaches the world
// in the next one.
TEST_F(PhysicsFixture, ChangesBetweenTheStepsOfASettledSceneReachTheWorld) {
    struct Case {
        const char* name;
        void (*change)(GameObject* floor, GameObject* crate);
        bool leavesTheFloor;
    };
    const Case cases[] = {
        {"crate to a layer the floor ignores", [](GameObject*, GameObject* c) { c->SetLayer(9); },
         true},
        {"crate made a trigger",
         [](GameObject*, GameObject* c) { c->GetComponent<BoxCollider>()->SetIsTrigger(true); },
         true},
        {"floor moved away",
         [](GameObject* f, GameObject*) {
             f->transform()->SetPosition({0, -20, 0});
         },
         true},
        {"crate moved by its body",
         [](GameObject*, GameObject* c) {
             c->GetComponent<Rigidbody>()->MovePosition({5, 0.5f, 0});
         },
         false},
    };
    Physics::IgnoreLayerCollision(0, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        GameObject* crate = Box("Crate", {0, 0.5f, 0});
        Rigidbody* rb = Body(crate, 10.0f, true);
        auto* log = crate->AddComponent<Recorder>();
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({100, 500, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
        Body(ball, 1.0f, true);
        engine.Step(200);
        ASSERT_TRUE(rb->IsSleeping());
        ASSERT_EQ(log->Count("CollisionExit"), 0);
        engine.Step(3);
        const float ballHeight = ball->transform()->position().y;
        c.change(floor, crate);
        engine.Step();
        EXPECT_LT(ball->transform()->position().y, ballHeight);
        if (c.leavesTheFloor) {
            EXPECT_EQ(log->Count("CollisionExit"), 1);
        } else {
            EXPECT_NEAR(crate->transform()->position().x, 5.0f, 1e-3f);
        }
        Object::DestroyImmediate(crate);
        Object::DestroyImmediate(floor);
        Object::DestroyImmediate(ball);
        engine.Step();
    }
}

// A trigger on a falling body's own object goes where the body goes and meets what is below.
TEST_F(PhysicsFixture, ATriggerRidingOnAFallingBodyMeetsWhatItFallsOnto) {
    Box("Ledge", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 6, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* sense = ball->AddComponent<SphereCollider>();
    sense->SetRadius(1.5f);
    sense->SetIsTrigger(true);
    Body(ball, 1.0f, true);
    auto* log = ball->AddComponent<Recorder>();
    for (int i = 0; i < 100 && log->Count("TriggerEnter") == 0; ++i) engine.Step();
    ASSERT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_EQ(log->Count("CollisionEnter"), 0);  // the trigger reaches the ledge first
    EXPECT_GT(ball->transform()->position().y, 0.3f);
    EXPECT_LT(ball->transform()->position().y, 1.5f + 0.5f);
}

// A sleeping ship whose part moves on it (a child collider of its compound shape) is still
// found by rays where the part went, before and after a step, and keeps sleeping.
TEST_F(PhysicsFixture, ASleepingShipsMovedPartIsFoundWhereItWent) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* ship = GameObject::Create("Ship");
    ship->transform()->SetPosition({0, 0.5f, 0});
    Rigidbody* rb = Body(ship, 10.0f, true);
    GameObject* hull = Box("Hull", {0, 0.5f, 0}, {2, 1, 2});
    hull->transform()->SetParent(ship->transform());
    GameObject* mast = Box("Mast", {0, 2.0f, 0}, {0.2f, 2, 0.2f});
    mast->transform()->SetParent(ship->transform());
    engine.Step(200);
    ASSERT_TRUE(rb->IsSleeping());
    mast->transform()->SetLocalPosition({6, 1.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({6, 5, 0}, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject(), mast);
    engine.Step();
    ASSERT_TRUE(Physics::Raycast({6, 5, 0}, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject(), mast);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 2.9f));  // the mast left
    EXPECT_TRUE(rb->IsSleeping());
}

// The last stay a crate heard.
struct StayLog : Behaviour {
    Collision last;
    int stays = 0;
    void OnCollisionStay(const Collision& c) override {
        last = c;
        ++stays;
    }
};

// A sleeping crate's contacts are reported as they stand: while nothing moves, step after
// step the same; when the ground it sleeps on is lowered a little, the next reports show the
// gap, though the crate sleeps on.
TEST_F(PhysicsFixture, ASleepingCratesContactsFollowAMovedGround) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    Rigidbody* rb = Body(crate, 10.0f, true);
    auto* log = crate->AddComponent<StayLog>();
    engine.Step(200);
    ASSERT_TRUE(rb->IsSleeping());
    ASSERT_GT(log->last.contactCount(), 0);
    const ContactPoint resting = log->last.GetContact(0);
    const int points = log->last.contactCount();
    const int stays = log->stays;
    engine.Step(3);
    EXPECT_EQ(log->stays, stays + 3);
    ASSERT_EQ(log->last.contactCount(), points);
    EXPECT_EQ(log->last.GetContact(0).point, resting.point);
    EXPECT_EQ(log->last.GetContact(0).separation, resting.separation);
    floor->transform()->SetPosition({0, -0.51f, 0});
    engine.Step();
    ASSERT_TRUE(rb->IsSleeping());
    ASSERT_GT(log->last.contactCount(), 0);
    EXPECT_NEAR(log->last.GetContact(0).separation - resting.separation, 0.01f, 2e-3f);
    engine.Step(2);
    ASSERT_GT(log->last.contactCount(), 0);
    EXPECT_NEAR(log->last.GetContact(0).separation - resting.separation, 0.01f, 2e-3f);
}

// A sleeping crate that is moved on (teleported, pushed, or sliding when it is sent to sleep)
// reports the contacts of where it then rests, while it sleeps there, not those of where it
// slept before.
TEST_F(PhysicsFixture, ACrateSleepingAgainReportsTheContactsOfItsNewPlace) {
    enum class Move { Teleport, Push, SleepWhileSliding };
    for (const Move move : {Move::Teleport, Move::Push, Move::SleepWhileSliding}) {
        SCOPED_TRACE(static_cast<int>(move));
        GameObject* floor = Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        GameObject* crate = Box("Crate", {0, 0.5f, 0});
        Rigidbody* rb = Body(crate, 10.0f, true);
        auto* log = crate->AddComponent<StayLog>();
        engine.Step(200);
        ASSERT_TRUE(rb->IsSleeping());
        ASSERT_GT(log->last.contactCount(), 0);
        EXPECT_NEAR(log->last.GetContact(0).point.x, 0.0f, 0.6f);
        switch (move) {
            case Move::Teleport:
                crate->transform()->SetPosition({10, 0.5f, 0});
                break;
            case Move::Push:
                rb->AddForce({0, 0, 8}, ForceMode::VelocityChange);
                break;
            case Move::SleepWhileSliding:
                rb->SetVelocity({8, 0, 0});
                engine.Step(10);
                ASSERT_FALSE(rb->IsSleeping());
                rb->Sleep();
                break;
        }
        engine.Step();
        for (int i = 0; i < 600 && !rb->IsSleeping(); ++i) engine.Step();
        ASSERT_TRUE(rb->IsSleeping());
        const Vector3 at = crate->transform()->position();
        ASSERT_GT(at.SqrMagnitude(), 1.0f);  // it went somewhere else
        for (int i = 0; i < 3; ++i) {
            engine.Step();
            ASSERT_GT(log->last.contactCount(), 0);
            for (int p = 0; p < log->last.contactCount(); ++p) {
                const Vector3 point = log->last.GetContact(p).point;
                EXPECT_LT(std::fabs(point.x - at.x), 0.8f) << "step " << i << " point " << p;
                EXPECT_LT(std::fabs(point.z - at.z), 0.8f) << "step " << i << " point " << p;
            }
        }
        Object::DestroyImmediate(crate);
        Object::DestroyImmediate(floor);
        engine.Step();
    }
}

// Every stay a crate of a row heard, in the order they came: its place in the row and what
// it was told.
struct RowLog : Behaviour {
    std::vector<std::pair<int, Collision>>* heard = nullptr;
    int place = 0;
    void OnCollisionStay(const Collision& c) override { heard->push_back({place, c}); }
};

// A row of crates asleep on one floor: while one is lifted off and lands, another is pushed
// along, and the first is put back, every crate hears its own contacts, in the order the
// crates were made, and those left asleep hear them as they stood. A body asleep all through
// a step holds the pose Bullet's own prediction gives it.
TEST_F(PhysicsFixture, ARowOfSleepingCratesHearsItsOwnContactsInOrderWhileSomeMove) {
    Box("Floor", {10, -0.5f, 0}, {60, 1, 30});
    constexpr int kCrates = 8;
    std::vector<GameObject*> crates;
    std::vector<Rigidbody*> bodies;
    std::vector<std::pair<int, Collision>> heard;
    for (int i = 0; i < kCrates; ++i) {
        GameObject* crate = Box("Crate", {i * 2.5f, 0.5f, 0});
        bodies.push_back(Body(crate, 10.0f, true));
        auto* log = crate->AddComponent<RowLog>();
        log->heard = &heard;
        log->place = i;
        crates.push_back(crate);
    }
    engine.Step(200);
    heard.clear();
    engine.Step();
    std::vector<Collision> resting(kCrates);
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(kCrates));
    for (int i = 0; i < kCrates; ++i) {
        ASSERT_TRUE(bodies[i]->IsSleeping());
        ASSERT_EQ(heard[i].first, i);
        resting[i] = heard[i].second;
    }

    struct Change {
        const char* what;
        std::function<void()> change;
        int moved;  // the crate it moves
    };
    const Change changes[] = {
        {"crate 2 lifted off",
         [&] {
             crates[2]->transform()->SetPosition({5, 3, 0});
         },
         2},
        {"crate 5 pushed",
         [&] {
             bodies[5]->AddForce({0, 0, 3}, ForceMode::VelocityChange);
         },
         5},
        {"crate 2 put back",
         [&] {
             crates[2]->transform()->SetPosition({5, 0.5f, 0});
         },
         2},
    };
    std::vector<bool> moved(kCrates, false);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        moved[c.moved] = true;
        for (int step = 0; step < 150; ++step) {  // long enough to fall asleep again
            std::vector<bool> asleep(kCrates);
            for (int i = 0; i < kCrates; ++i) asleep[i] = bodies[i]->IsSleeping();
            heard.clear();
            engine.Step();
            for (std::size_t k = 1; k < heard.size(); ++k)
                ASSERT_LT(heard[k - 1].first, heard[k].first) << "step " << step;
            for (const auto& [i, collision] : heard) {
                const Vector3 at = crates[i]->transform()->position();
                ASSERT_GT(collision.contactCount(), 0);
                for (const ContactPoint& p : collision.contacts) {
                    EXPECT_LT(std::fabs(p.point.x - at.x), 0.8f) << "crate " << i;
                    EXPECT_LT(std::fabs(p.point.z - at.z), 0.8f) << "crate " << i;
                    EXPECT_EQ(p.thisCollider, crates[i]->GetComponent<Collider>());
                }
                if (moved[i]) continue;
                ASSERT_EQ(collision.contactCount(), resting[i].contactCount()) << "crate " << i;
                for (int p = 0; p < collision.contactCount(); ++p) {
                    EXPECT_EQ(collision.GetContact(p).point, resting[i].GetContact(p).point);
                    EXPECT_EQ(collision.GetContact(p).normal, resting[i].GetContact(p).normal);
                }
            }
            for (int i = 0; i < kCrates; ++i) {
                EXPECT_TRUE(moved[i] || bodies[i]->IsSleeping()) << "crate " << i;
                if (!asleep[i] || !bodies[i]->IsSleeping()) continue;
                btRigidBody& body = *bodies[i]->state()->body;
                btTransform predicted;
                body.predictIntegratedTransform(0.02f, predicted);
                EXPECT_EQ(std::memcmp(&predicted, &body.getInterpolationWorldTransform(),
                                      sizeof predicted),
                          0)
                    << "crate " << i << " step " << step;
            }
        }
    }
    for (int i : {2, 5}) EXPECT_TRUE(bodies[i]->IsSleeping()) << "crate " << i;
}

// A shell (a 0.3 sphere on a body without gravity, as the guns fire them) flying from open
// water at a hull thinner than a tenth of itself, at speeds around the edge where it starts
// moving more than its swept-collision threshold (its radius, 15 units a second at 50 steps a
// second) up to several hull widths per step: it meets the hull every time and never ends up
// on the far side, whether the hull stands still or is a ship's body.
TEST_F(PhysicsFixture, FastShellsMeetAThinHullAtEverySpeed) {
    const float kEdge = 0.3f / 0.02f;
    for (const bool shipHull : {false, true}) {
        for (const float speed : {kEdge * 0.95f, kEdge * 1.02f, kEdge * 1.5f, 60.0f, 300.0f}) {
            SCOPED_TRACE(std::string(shipHull ? "ship hull" : "still hull") + " at " +
                         std::to_string(speed));
            GameObject* hull = Box("Hull", {0, 0, 0}, {6, 6, 0.02f});
            if (shipHull) {
                Rigidbody* ship = Body(hull, 1000.0f);
                ship->SetConstraints(RigidbodyConstraints::FreezeAll);
            }
            GameObject* shell = GameObject::Create("Shell");
            shell->transform()->SetPosition({0.4f, -0.2f, -12.0f});
            shell->AddComponent<SphereCollider>()->SetRadius(0.3f);
            Rigidbody* rb = Body(shell);
            rb->SetVelocity({0, 0, speed});
            auto* log = shell->AddComponent<Recorder>();
            const int steps = static_cast<int>(14.0f / (speed * 0.02f)) + 5;
            float farthest = -12.0f;
            for (int i = 0; i < steps; ++i) {
                engine.Step();
                farthest = std::max(farthest, shell->transform()->position().z);
            }
            EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "CollisionEnter Hull"), 1);
            EXPECT_LT(farthest, 0.0f);
            Object::DestroyImmediate(shell);
            Object::DestroyImmediate(hull);
        }
    }
}

// The same shell on layer 9 among other things: solid objects on layers it ignores lying all
// along its path (its own layer and another), many solid objects on the hull's layer away
// from the path, and a hull that comes onto a layer the shell meets only once the shell is on
// its way; or the hull is a long wall, one that reaches far out to one side (a breakwater) or
// that begins far off to the side of the path. It meets the hull every time, whatever else
// lies around it.
TEST_F(PhysicsFixture, FastShellsMeetAThinHullAmongOtherThings) {
    const float kEdge = 0.3f / 0.02f;
    struct Case {
        const char* name;
        int ignoredAlongPath;  // solid boxes on layer 9 and 10, around the shell's path
        int awayOnHullLayer;   // solid boxes on the hull's layer, far off the path
        bool hullLayerLate;    // the hull starts on layer 10 and moves to 8 after one step
        float hullWidth = 6.0f;
        float hullCentreX = 0.0f;
    };
    const Case cases[] = {
        {"ignored things along the path", 40, 0, false},
        {"many things on the hull's layer", 0, 70, false},
        {"hull onto a met layer late", 20, 0, true},
        {"all of it", 40, 70, true},
        {"a breakwater", 0, 70, false, 400.0f, 150.0f},
        {"a long wall that begins far to the side", 0, 70, false, 90.0f, -44.0f},
    };
    Physics::IgnoreLayerCollision(9, 9);
    Physics::IgnoreLayerCollision(9, 10);
    for (const Case& c : cases) {
        for (const float speed : {kEdge * 1.02f, 60.0f, 300.0f}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(speed));
            std::vector<GameObject*> made;
            GameObject* hull = Box("Hull", {c.hullCentreX, 0, 0}, {c.hullWidth, 6, 0.02f});
            hull->SetLayer(c.hullLayerLate ? 10 : 8);
            made.push_back(hull);
            for (int i = 0; i < c.ignoredAlongPath; ++i) {
                const float z =
                    -11.0f + 10.5f * static_cast<float>(i) / static_cast<float>(c.ignoredAlongPath);
                GameObject* thing =
                    Box("Ignored", {0.4f + (i % 2 ? 0.3f : -0.3f), -0.2f, z}, {0.4f, 0.4f, 0.4f});
                thing->SetLayer(9 + i % 2);
                made.push_back(thing);
            }
            for (int i = 0; i < c.awayOnHullLayer; ++i) {
                GameObject* thing = Box("Away", {30.0f + 2.0f * static_cast<float>(i), 0, 0});
                thing->SetLayer(8);
                made.push_back(thing);
            }
            GameObject* shell = GameObject::Create("Shell");
            shell->SetLayer(9);
            shell->transform()->SetPosition({0.4f, -0.2f, -12.0f});
            shell->AddComponent<SphereCollider>()->SetRadius(0.3f);
            Rigidbody* rb = Body(shell);
            rb->SetVelocity({0, 0, speed});
            auto* log = shell->AddComponent<Recorder>();
            const int steps = static_cast<int>(14.0f / (speed * 0.02f)) + 5;
            float farthest = -12.0f;
            for (int i = 0; i < steps; ++i) {
                engine.Step();
                if (i == 0) hull->SetLayer(8);
                farthest = std::max(farthest, shell->transform()->position().z);
            }
            EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "CollisionEnter Hull"), 1);
            EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "CollisionEnter Ignored"),
                      0);
            EXPECT_LT(farthest, 0.0f);
            Object::DestroyImmediate(shell);
            for (GameObject* go : made) Object::DestroyImmediate(go);
        }
    }
}

}  // namespace

namespace {

// Writes "<tag> <hook>" into a log shared by several of them; once, on its first stay, runs
// `onFirstStay`.
class Tagged : public Behaviour {
public:
    std::string tag;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onFirstStay;

    void OnCollisionEnter(const Collision&) override { Write("Enter"); }
    void OnCollisionStay(const Collision&) override {
        Write("Stay");
        if (onFirstStay) std::exchange(onFirstStay, nullptr)();
    }

private:
    void Write(const char* hook) { log->push_back(tag + " " + hook); }
};

}  // namespace

// The hooks of a collider go to the behaviours its object and its body's object hold at the
// delivery: the collider's object first, one added between the steps or by a hook of the same
// delivery is heard, a destroyed one is not.
TEST_F(PhysicsFixture, ContactHooksReachTheBehavioursTheObjectsHoldWhenTheyAreDelivered) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 0.5f, 0});
    Body(crate, 1.0f, true);
    GameObject* hull = Box("Hull", {0, 0.5f, 0});
    hull->transform()->SetParent(crate->transform());
    std::vector<std::string> log;
    auto tagged = [&](GameObject* go, const char* tag) {
        auto* t = go->AddComponent<Tagged>();
        t->tag = tag;
        t->log = &log;
        return t;
    };
    Tagged* onHull = tagged(hull, "hull");
    tagged(crate, "crate");
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"hull Enter", "crate Enter"}));

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> heard;  // in the step after the change
    };
    Tagged* late = nullptr;
    const Case cases[] = {
        {"as they were", [] {}, {"hull Stay", "crate Stay"}},
        {"one added to the body's object between the steps",
         [&] { late = tagged(crate, "late"); },
         {"hull Stay", "crate Stay", "late Stay"}},
        {"one destroyed", [&] { Object::DestroyImmediate(late); }, {"hull Stay", "crate Stay"}},
        {"one added by a hook of the collider's object",
         [&] {
             onHull = tagged(hull, "first");
             onHull->onFirstStay = [&] { tagged(crate, "added"); };
         },
         {"hull Stay", "first Stay", "crate Stay", "added Stay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        log.clear();
        engine.Step();
        EXPECT_EQ(log, c.heard);
    }
}

}  // namespace contacts_test
