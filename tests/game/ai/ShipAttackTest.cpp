// The tree's attack action: which target it hands to the ship's listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/BehaviorEventListener.h"
#include "game/ai/ships/ShipAttack.h"

namespace ship_attack_test {
namespace {

using engine::Vector3;

// Runs a one-task behaviour tree on a ship at the origin and records every transform the task
// hands to the ship's listener. A test places its candidates first and then calls Run, which
// builds the ship, loads the tree from JSON and takes the first engine step. Tags, layers and
// colliders must therefore be in place before Run, because that step already searches and attacks.
// Results are read from `attacks`, from the task's own fields or from the log lines caught by the
// sink.
class ShipAttackTest : public ::testing::Test {
protected:
    ShipAttackTest() {
        // The JSON names the task by its type, so the AI tasks are registered before any tree is
        // parsed.
        RegisterAiTasks();
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view m) { logs.emplace_back(m); });
    }
    // The sink writes into `logs`, which is destroyed before `engine`. Removing it here keeps a
    // line logged during the engine's teardown from reaching a dead vector.
    ~ShipAttackTest() override { engine::Log::RemoveSink(sink); }

    static engine::GameObject* At(const char* name, Vector3 p, const char* tag = "") {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(p);
        // Only the first character is read, so an empty string means no tag, and `tag` must not be
        // null.
        if (*tag) go->SetTag(tag);
        return go;
    }

    // A ship at the origin with (optionally) a listener, running one ShipAttack with `fields`
    // and its "Target" variable set to `target`.
    ShipAttack* Run(const std::string& fields, engine::GameObject* target,
                    bool withListener = true) {
        ship = engine::GameObject::Create("Ship");
        if (withListener) {
            auto* listener = ship->AddComponent<BehaviorEventListener>();
            // Subscribed before the first step, so the attack made in that step is recorded as
            // well.
            listener->OnShipAttack.Add(this,
                                       [this](engine::Transform* t) { attacks.push_back(t); });
        }
        auto* tree = ship->AddComponent<engine::bt::BehaviorTree>();
        // `fields` is pasted in as the value of "fields", so it must be a complete JSON object
        // with its own braces; otherwise parse throws.
        tree->SetExternalBehavior(engine::bt::ExternalBehavior::FromJson(
            nlohmann::json::parse(R"({"variables": [{"name": "Target", "type": "SharedGameObject"}],
                "root": {"type": "ShipAttack", "fields": )" +
                                  fields + "}}"),
            "attack"));
        // The loaded tree declares "Target", so the value is set after loading and before the step
        // that first reads it.
        tree->SetVariableValue("Target", target);
        engine.Step();
        return tree->FindTask<ShipAttack>();
    }

    engine::EngineTestHarness engine;
    engine::GameObject* ship = nullptr;
    std::vector<engine::Transform*> attacks;
    std::vector<std::string> logs;
    int sink = 0;
};

TEST_F(ShipAttackTest, FixedTargetIsAttackedEveryTick) {
    auto* target = At("Target", {0, 0, 50});
    ShipAttack* task = Run(R"({"target": {"variable": "Target"}})", target);
    ASSERT_NE(task, nullptr);
    engine.Step(2);
    // One tick inside Run and two from Step(2) make three attacks.
    ASSERT_EQ(attacks.size(), 3u);
    for (auto* t : attacks) EXPECT_EQ(t, target->transform());
    EXPECT_EQ(task->Status(), engine::bt::TaskStatus::Running);
}

TEST_F(ShipAttackTest, WithoutATargetNothingIsFiredAndTheTaskKeepsRunning) {
    ShipAttack* task = Run(R"({"target": {"variable": "Target"}})", nullptr);
    engine.Step(2);
    EXPECT_TRUE(attacks.empty());
    EXPECT_EQ(task->Status(), engine::bt::TaskStatus::Running);
}

TEST_F(ShipAttackTest, NearestTaggedObjectWinsAndTiesKeepTheTarget) {
    auto* target = At("Target", {0, 0, 20});
    At("Far", {0, 0, 60}, "Foe");
    auto* tied = At("Tied", {20, 0, 0}, "Foe");
    ShipAttack* task =
        Run(R"({"useTagsAndTarget": true, "targetTag": "Foe", "target": {"variable": "Target"}})",
            target);
    // The untagged target and the two "Foe" objects make three.
    ASSERT_EQ(task->objects.size(), 3u);
    EXPECT_EQ(task->objects.front().Get(), target) << "the target is put first";
    EXPECT_TRUE(task->useTags.Value());
    ASSERT_FALSE(attacks.empty());
    // Target and Tied both lie 20 units from the ship and Far lies at 60, so the order in the list
    // decides.
    EXPECT_EQ(attacks.back(), target->transform()) << "an equal distance keeps the earlier one";
    EXPECT_EQ(task->returnedObject.Value().Get(), target);

    tied->transform()->SetPosition({10, 0, 0});
    engine.Step();
    EXPECT_EQ(attacks.back(), tied->transform()) << "a strictly nearer one takes over";
    // The distance is kept squared: 10 units gives 100.
    EXPECT_FLOAT_EQ(task->lastDistance, 100.0f);

    engine::Object::DestroyImmediate(tied);
    engine.Step();
    // The choice is made afresh each tick, so Target at 20 wins again although the nearer Tied had
    // been chosen before.
    EXPECT_EQ(attacks.back(), target->transform()) << "a destroyed candidate is skipped";
    EXPECT_EQ(task->objects.size(), 3u) << "the found list is never pruned";
}

TEST_F(ShipAttackTest, LayerSearchFindsCollidersWithinTheRadius) {
    engine::RegisterPhysicsModule();
    constexpr int kLayer = 11;
    std::vector<engine::GameObject*> found;
    for (float z : {25.0f, 10.0f, 80.0f}) {
        auto* go = At("Ship", {0, 0, z});
        go->SetLayer(kLayer);
        go->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
        found.push_back(go);
    }
    // At 5 units this would be the nearest of all, so it would win if the mask were ignored.
    auto* other = At("OtherLayer", {0, 0, 5});
    other->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    // 2048 is 1 << 11, the bit of kLayer. With a radius of 30 the ships at 25 and 10 are found and
    // the one at 80 is not.
    ShipAttack* task =
        Run(R"({"useTags": true, "magnitude": 30, "objectLayerMask": 2048})", nullptr);
    ASSERT_EQ(task->objects.size(), 2u) << "only colliders on the mask within the radius";
    ASSERT_FALSE(attacks.empty());
    // found[1] is the ship at z = 10, the nearer of the two although it was created second.
    EXPECT_EQ(attacks.back(), found[1]->transform());
}

TEST_F(ShipAttackTest, MissingListenerIsReportedAndNeverFires) {
    auto* target = At("Target", {0, 0, 50});
    Run(R"({"target": {"variable": "Target"}})", target, false);
    engine.Step(3);
    int reports = 0;
    for (const auto& line : logs) {
        if (line.find("There is no BehaviorEventListener attached to the BehaviorAgent") !=
            std::string::npos)
            ++reports;
    }
    // Four ticks have run, one in Run and three here, so a single report shows that it is not
    // repeated each tick.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(attacks.empty());
}

}  // namespace
}  // namespace ship_attack_test
