/*
 * Tests path finding, mesh queries and agents on the TestSea map. NavFixture bakes the mesh once,
 * and each test adds it to the global NavMesh and removes it again, so no test sees another's
 * data. Agents act when the engine steps: a test creates them, steps once so that they find the
 * mesh, sets a destination and steps on. The last test swaps the fixture's mesh for the one the
 * scene brings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/scenes/TestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace nav_test {

using namespace engine;
using content::TestSea;

namespace {

// Leaves out y, so that a difference in height between the mesh and the point asked for does not
// count.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The test map's navigation mesh, baked once for the whole suite.
class NavFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { mesh_ = NavMeshBuilder::Bake(TestSea::NavSource()); }
    static void TearDownTestSuite() { mesh_.reset(); }
    // The harness is a member, so it is already built when this body runs and still alive when the
    // destructor's body clears the mesh data.
    NavFixture() {
        RegisterNavModule();
        NavMesh::AddNavMeshData(mesh_);
    }
    ~NavFixture() override { NavMesh::RemoveAllNavMeshData(); }

    // With moves false the agent only plans: it works out a path and a desired velocity but leaves
    // the transform to others. The position is set before the component is added, so the agent
    // starts out at the given place.
    NavMeshAgent* Agent(const char* name, const Vector3& at, bool moves = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->SetRadius(TestSea::kShipRadius);
        agent->SetSpeed(5.0f);
        agent->SetAcceleration(20.0f);
        agent->SetUpdatePosition(moves);
        agent->SetUpdateRotation(moves);
        return agent;
    }

    static inline std::shared_ptr<NavMeshData> mesh_;
    EngineTestHarness engine;
};

TEST_F(NavFixture, PathGoesAroundTheIsland) {
    ASSERT_TRUE(mesh_);
    NavMeshPath path;
    const Vector3 from(-120, 0, 0), to(0, 0, 0);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The straight line between the two points is 120 long and crosses the island, so a path
    // around it needs at least one corner between its ends and must be longer than 120.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(FlatDistance(path.corners().front(), from), 0.0f, 0.5f);
    EXPECT_NEAR(FlatDistance(path.corners().back(), to), 0.0f, 0.5f);
    for (const Vector3& c : path.corners()) {
        EXPECT_GT(FlatDistance(c, TestSea::IslandWestCenter()), TestSea::IslandWestRadius());
    }
    EXPECT_GT(path.Length(), 120.0f);
}

TEST_F(NavFixture, PathIntoTheClosedLagoonIsPartialAndFromLandInvalid) {
    NavMeshPath path;
    // A goal that cannot be reached still answers true, with a path that stops short of it. The
    // start on land further down answers false and must also empty the path object, which still
    // holds the corners of this first call.
    ASSERT_TRUE(
        NavMesh::CalculatePath({0, 0, -100}, TestSea::LagoonCenter(), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    const Vector3 end = path.corners().back();
    EXPECT_FALSE(end.x > 70 && end.x < 130 && end.z > 70 && end.z < 130);  // outside the atoll

    EXPECT_FALSE(
        NavMesh::CalculatePath(TestSea::IslandWestCenter(), {0, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavFixture, SamplePositionAndClosestEdgeAnswerOnTheTestMap) {
    NavMeshHit hit;
    // The point lies 3 above the sea, within the search range of 5.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 3, -100}, hit, 5.0f, NavMesh::AllAreas));
    EXPECT_NEAR(FlatDistance(hit.position, {0, 0, -100}), 0.0f, 0.5f);
    // From the middle of the island: the shore is about 32 units away.
    EXPECT_FALSE(
        NavMesh::SamplePosition(TestSea::IslandWestCenter(), hit, 10.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(
        NavMesh::SamplePosition(TestSea::IslandWestCenter(), hit, 50.0f, NavMesh::AllAreas));
    EXPECT_NEAR(FlatDistance(hit.position, TestSea::IslandWestCenter()), 32.0f, 2.0f);

    // The island spans about 32 units either side of x = -60, so its east shore is near x = -28,
    // which is 8 away from x = -20.
    ASSERT_TRUE(NavMesh::FindClosestEdge({-20, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -28.0f, 1.5f);
    EXPECT_NEAR(hit.position.z, 0.0f, 1.5f);
    EXPECT_NEAR(hit.distance, 8.0f, 1.5f);
    EXPECT_GT(hit.normal.x, 0.9f);  // into the open sea
}

TEST_F(NavFixture, MeshRaycastStopsAtTheShore) {
    NavMeshHit hit;
    // True means that the ray was blocked: it meets the west shore near -60 - 32 = -92. The second
    // ray runs along z = -100, clear of the island, and answers false.
    EXPECT_TRUE(NavMesh::Raycast({-120, 0, 0}, {0, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -92.0f, 1.5f);
    EXPECT_FALSE(NavMesh::Raycast({-120, 0, -100}, {0, 0, -100}, hit, NavMesh::AllAreas));
}

TEST_F(NavFixture, PlanningAgentsDesiredVelocityPointsAlongItsPath) {
    NavMeshAgent* agent = Agent("Planner", {-120, 0, 0}, false);
    engine.Step();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    // The path is not worked out inside SetDestination but by the next step; until then the
    // remaining distance is infinite, so a check for arrival cannot succeed too early.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    engine.Step();
    ASSERT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    const NavMeshPath path = agent->path();
    ASSERT_GE(path.corners().size(), 3u);
    // The agent still stands at its start, so its desired velocity must follow the first leg of
    // the path at the full speed of 5.
    const Vector3 along = (path.corners()[1] - path.corners()[0]).Normalized();
    const Vector3 desired = agent->desiredVelocity();
    EXPECT_NEAR(desired.Magnitude(), 5.0f, 1e-3f);
    EXPECT_GT(Vector3::Dot(desired.Normalized(), along), 0.999f);
    EXPECT_NEAR(agent->remainingDistance(), path.Length(), 1e-2f);
    // It only plans: the transform stays, and when the ship moves it the agent follows.
    EXPECT_EQ(agent->transform()->position(), Vector3(-120, 0, 0));
    agent->transform()->SetPosition({-120, 0, -10});
    engine.Step();
    EXPECT_NEAR(FlatDistance(agent->nextPosition(), {-120, 0, -10}), 0.0f, 0.1f);
}

TEST_F(NavFixture, MovingAgentArrivesWithinStoppingDistance) {
    NavMeshAgent* agent = Agent("Mover", {-120, 0, 0});
    agent->SetStoppingDistance(3.0f);
    engine.Step();
    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    // The bound makes an agent that never arrives fail the test rather than hang it. The 30 steps
    // afterwards give it time to brake, and the 3.5 below leaves half a unit of slack on the
    // stopping distance.
    const bool arrived = engine.StepUntil(
        [&] { return !agent->pathPending() && agent->remainingDistance() <= 3.0f; }, 30 * 60);
    ASSERT_TRUE(arrived);
    engine.Step(30);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {0, 0, 0}), 3.5f);
    EXPECT_LT(agent->velocity().Magnitude(), 0.5f);
}

struct PriorityCase {
    int left, right;  // priorities of the agents sailing from the left and from the right
};

class AvoidancePriority : public NavFixture, public ::testing::WithParamInterface<PriorityCase> {};

// The two agents sail head-on along z = -100 and swap places. Each one's swerve is its largest
// distance from that line at any step: the agent with the lower value may stray less than 0.5, the
// other has to give way by more than 2.
TEST_P(AvoidancePriority, TheLowerPriorityValueKeepsItsCourse) {
    NavMeshAgent* a = Agent("Left", {-30, 0, -100});
    NavMeshAgent* b = Agent("Right", {30, 0, -100});
    a->SetAvoidancePriority(GetParam().left);
    b->SetAvoidancePriority(GetParam().right);
    engine.Step();
    ASSERT_TRUE(a->SetDestination({30, 0, -100}));
    ASSERT_TRUE(b->SetDestination({-30, 0, -100}));
    float swerveA = 0.0f, swerveB = 0.0f;
    for (int i = 0; i < 30 * 16; ++i) {
        engine.Step();
        swerveA = std::max(swerveA, std::fabs(a->transform()->position().z + 100.0f));
        swerveB = std::max(swerveB, std::fabs(b->transform()->position().z + 100.0f));
    }
    // For the case {10, 90} the left agent has the lower value, so swerveA is the winner's; for
    // {90, 10} it is swerveB.
    const float winner = GetParam().left < GetParam().right ? swerveA : swerveB;
    const float loser = GetParam().left < GetParam().right ? swerveB : swerveA;
    EXPECT_LT(winner, 0.5f);
    EXPECT_GT(loser, 2.0f);
    // Both still get where they were going.
    EXPECT_LT(FlatDistance(a->transform()->position(), {30, 0, -100}), 1.0f);
    EXPECT_LT(FlatDistance(b->transform()->position(), {-30, 0, -100}), 1.0f);
}

// Running the mirrored pair shows that the priority decides, not the side or the order in which
// the agents were made.
INSTANTIATE_TEST_SUITE_P(BothWays, AvoidancePriority,
                         ::testing::Values(PriorityCase{10, 90}, PriorityCase{90, 10}));

TEST_F(NavFixture, SetDestinationOffTheMeshAnswersFalse) {
    NavMeshAgent* agent = Agent("Off", {0, 0, 500});  // outside the sea
    engine.Step();
    EXPECT_FALSE(agent->isOnNavMesh());
    LogCapture log;
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_TRUE(log.Contains("SetDestination"));
    // Warp puts the agent on the mesh at once: isOnNavMesh is true with no step in between.
    EXPECT_TRUE(agent->Warp({0, 0, -100}));
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavFixture, TestSeaSceneHasShipsWithBodiesAndPlanningAgents) {
    // Without this the count of 1 checked below would include the fixture's own mesh.
    NavMesh::RemoveAllNavMeshData();  // the scene brings its own
    RegisterPhysicsModule();
    SceneManager::LoadScene(TestSea::kSceneName);
    engine.Step();
    EXPECT_EQ(NavMesh::navMeshDataCount(), 1);
    for (const char* name : TestSea::kShipNames) {
        GameObject* ship = GameObject::Find(name);
        ASSERT_NE(ship, nullptr) << name;
        EXPECT_NE(ship->GetComponent<Rigidbody>(), nullptr);
        EXPECT_NE(ship->GetComponent<BoxCollider>(), nullptr);
        auto* agent = ship->GetComponentInChildren<NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        // The search in children may also find a component on the ship itself, so this makes sure
        // that the agent sits on an object of its own. Together with updatePosition being off,
        // that leaves the ship's movement to something other than the agent.
        EXPECT_NE(agent->gameObject(), ship);
        EXPECT_TRUE(agent->isOnNavMesh());
        EXPECT_FALSE(agent->updatePosition());
    }
    RaycastHit hit;
    // Rays straight down from a height of 50 show that the colliders are in the physics world
    // under the expected objects: a ship here, the island at x = -60 next.
    ASSERT_TRUE(Physics::Raycast({-150, 50, -20}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "ShipA");
    ASSERT_TRUE(Physics::Raycast({-60, 50, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "IslandWest");
}

}  // namespace
}  // namespace nav_test
