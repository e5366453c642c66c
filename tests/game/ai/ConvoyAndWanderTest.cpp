// Formation sailing behind a leader and its re-election, wandering, and the destination probe,
// on Wanderers in the test sea.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/tasks/Convoy.h"
#include "tests/game/ai/AiTestSupport.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;

class ConvoyAndWanderTest : public aitest::SeaTest {
protected:
    ConvoyAndWanderTest() {
        RegisterAiTasks();
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view m) {
            logs.push_back({level, std::string(m)});
        });
    }
    ~ConvoyAndWanderTest() override { engine::Log::RemoveSink(sink); }

    // A convoy task on `owner` steering `ships` behind `leader`; the list is the tree's
    // "Agents" variable.
    Convoy* RunConvoy(engine::GameObject* owner, engine::GameObject* leader,
                      const std::vector<engine::GameObject*>& ships,
                      const std::string& extra = "") {
        list = std::make_shared<engine::bt::GameObjectList>();
        for (auto* s : ships) list->emplace_back(s);
        return RunTask<Convoy>(
            owner, "Convoy",
            R"({"setAgents": {"variable": "Agents"}, "leader": {"variable": "Leader"})" + extra +
                "}",
            R"([{"name": "Agents", "type": "SharedGameObjectList"},
                {"name": "Leader", "type": "SharedGameObject"}])",
            [&](engine::bt::BehaviorTree& tree) {
                tree.SetVariableValue("Agents", list);
                tree.SetVariableValue("Leader", engine::Ref<engine::GameObject>(leader));
            });
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> logs;
    int sink = 0;
    engine::bt::GameObjectListPtr list;
};

TEST_F(ConvoyAndWanderTest, FormationPointLiesBehindTheLeaderAgainstItsVelocity) {
    struct Case {
        Vector3 velocity;
        float distance;
        Vector3 expected;
    };
    const Vector3 leader{10, 0, 10};
    for (const Case& c : {Case{{0, 0, 5}, 2, {10, 0, 8}},    // north at speed 5: 2 south
                          Case{{-3, 0, 0}, 4, {14, 0, 10}},  // west: east of it
                          Case{{}, 2, leader}}) {            // at rest: on the leader
        const Vector3 p = Convoy::Behind(leader, c.velocity, c.distance);
        EXPECT_NEAR((p - c.expected).Magnitude(), 0.0f, 1e-4f) << c.velocity.x << c.velocity.z;
    }
}

TEST_F(ConvoyAndWanderTest, SeparationPushesAwayFromNeighboursWithinTheSquaredDistance) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-20, 0, -150});
    Enemy* b = Wanderer({20, 0, -150});
    auto* owner = Marker({0, 0, -200});
    Convoy* task = RunConvoy(owner, leader->gameObject(), {a->gameObject(), b->gameObject()});
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->SlotCount(), 2);
    struct Case {
        float apart;
        Vector3 push;  // of slot 0, which lies west of slot 1
    };
    for (const Case& c : {Case{3, {-2, 0, 0}}, Case{4, {}}, Case{0.5f, {-2, 0, 0}}}) {
        a->transform()->SetPosition({-c.apart, 0, -150});
        b->transform()->SetPosition({0, 0, -150});
        const Vector3 push = task->Separation(0);
        EXPECT_NEAR((push - c.push).Magnitude(), 0.0f, 1e-4f) << c.apart << " apart";
    }
}

TEST_F(ConvoyAndWanderTest, ShipsHeadForTheLeaderAndStepAsideWhenFacingItUpClose) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-30, 0, -150});
    auto* owner = Marker({0, 0, -200});
    Convoy* task =
        RunConvoy(owner, leader->gameObject(), {a->gameObject()}, R"(, "aheadDistance": 40)");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    EXPECT_LT(Vector3::Distance(a->Navigator->destination(), {0, 0, -60}), 1.0f)
        << "a leader at rest: the point behind it is its own position";

    // Facing against the leader's heading (+z), 30 units astern of it and so within 40: it steps
    // away from the leader along the line between them.
    a->transform()->SetPosition({0, 0, -90});
    a->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    engine.Step();
    EXPECT_LT(Vector3::Distance(a->Navigator->destination(), {0, 0, -130}), 1.5f);
}

// The shortened list used to keep the slots built at start, so the remaining ship was steered
// with the agent of the new leader.
TEST_F(ConvoyAndWanderTest, LostLeaderIsReplacedByTheFirstShipWhichLeavesTheSharedList) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-30, 0, -150});
    Enemy* b = Wanderer({30, 0, -150});
    auto* owner = Marker({0, 0, -200});
    Convoy* task = RunConvoy(owner, leader->gameObject(), {a->gameObject(), b->gameObject()},
                             R"(, "leaderBehindDistance": 0)");
    ASSERT_NE(task, nullptr);
    engine::Object::DestroyImmediate(leader->gameObject());
    logs.clear();
    engine.Step();
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    EXPECT_EQ(task->leader.Value().Get(), a->gameObject());
    ASSERT_EQ(list->size(), 1u) << "the tree's own list lost the new leader";
    EXPECT_EQ((*list)[0].Get(), b->gameObject());
    ASSERT_EQ(task->SlotCount(), 1);
    EXPECT_EQ(task->SlotAgent(0), b->Navigator.Get()) << "slot 0 steers its own ship";
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0].text, "GetNewLeader");

    engine.Step();
    EXPECT_EQ(task->Status(), TaskStatus::Running);
    EXPECT_LT(Vector3::Distance(b->Navigator->destination(), a->transform()->position()), 1.0f)
        << "the other ship follows the new leader";

    engine::Object::DestroyImmediate(a->gameObject());
    engine.Step();
    EXPECT_EQ(task->Status(), TaskStatus::Failure) << "one ship left: no new leader";
}

TEST_F(ConvoyAndWanderTest, ConvoyOnTheLeaderItselfFails) {
    Enemy* leader = Wanderer({0, 0, -60});
    Enemy* a = Wanderer({-30, 0, -150});
    Convoy* task = RunConvoy(leader->gameObject(), leader->gameObject(), {a->gameObject()});
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
}

}  // namespace
