// The staged territory defence: spawns by weight and difficulty, the occupation timer, and the
// clear event once the defence is over.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/objectives/DefendTerritoryObjective.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/damage/Health.h"

namespace defend_territory_test {
namespace {

using engine::Vector3;

constexpr const char* kAttacker = "Tests/DefendTerritory/Attacker";

// An AI ship that stays the box it is: no hull, no tree, no drive.
class BoxAiShip : public ::Enemy {
protected:
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

// A ship-sized box that takes part in triggers, on the AI ships' layer as the battle's are.
const engine::RegisterTemplate kAttackerTemplate(kAttacker, [](engine::GameObject& root) {
    root.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    root.AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    root.AddComponent<Health>();
    root.AddComponent<BoxAiShip>();
});

class DefendTerritoryTest : public ::testing::Test {
protected:
    DefendTerritoryTest() {
        engine::RegisterPhysicsModule();
        BattleLayers::Ensure();  // the battle's layers, whatever ran before
        MissionEvents::OnExternalFailMission.Add(this, [this] { ++fails; });
        MissionEvents::OnClearEnableSceneObjectsCondition.Add(this, [this] { ++clears; });
    }
    ~DefendTerritoryTest() override { engine.Reset(); }

    // The defence with four spawn points 100 units apart, one territory zone of radius 20 at
    // the origin and two target points; `difficulty` < 0 leaves the scene loader out.
    DefendTerritoryObjective* Defence(int difficulty, std::vector<int> weights) {
        if (difficulty >= 0) {
            auto* loader = engine::GameObject::Create("SceneLoader")->AddComponent<LoadInScenes>();
            loader->Difficulty = difficulty;
        }
        engine::GameObject* go = engine::GameObject::Create("Defence");
        go->SetActive(false);
        auto* defence = go->AddComponent<DefendTerritoryObjective>();
        defence->EnemyTemplate = engine::Templates::Find(kAttacker);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            defence->EnemySpawns.push_back({static_cast<ShipType>(i), weights[i]});
        }
        engine::Transform* spawns = engine::GameObject::Create("Spawns")->transform();
        for (int i = 0; i < 4; ++i) {
            auto* point = engine::GameObject::Create("Spawn", spawns);
            point->transform()->SetPosition({300.0f + 100.0f * i, 0.0f, 0.0f});
        }
        engine::Transform* zones = engine::GameObject::Create("Territory")->transform();
        engine::GameObject* zone = engine::GameObject::Create("Zone", zones);
        zone->AddComponent<engine::SphereCollider>()->SetRadius(20.0f);
        engine::Transform* targets = engine::GameObject::Create("Targets")->transform();
        engine::GameObject::Create("A", targets);
        engine::GameObject::Create("B", targets);
        defence->SpawnLocationsParent = spawns;
        defence->TerritoryTriggersParent = zones;
        defence->EnemyTargetPositionsParent = targets;
        go->SetActive(true);
        return defence;
    }

    // Steps `seconds` and lists every spawn as (game time, weight).
    std::vector<std::pair<float, int>> Run(DefendTerritoryObjective* defence, float seconds) {
        std::vector<std::pair<float, int>> spawns;
        std::size_t seen = defence->spawnedEnemyData.size();
        const int frames = static_cast<int>(seconds / engine.FrameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            while (seen < defence->spawnedEnemyData.size()) {
                spawns.emplace_back(engine::Time::time(),
                                    defence->spawnedEnemyData[seen++].EnemyWeight);
            }
        }
        return spawns;
    }

    static void Kill(engine::Transform* ship) {
        EventManager::EnemyKilled(ship);
        engine::Object::Destroy(ship->gameObject());
    }

    engine::EngineTestHarness engine;
    int fails = 0;
    int clears = 0;
};

// Each spawn takes the heaviest kind that still fits the budget, one per spawn interval.
TEST_F(DefendTerritoryTest, SpawnsFollowTheWeightBudgetOfTheDifficulty) {
    struct Case {
        int difficulty;
        std::vector<int> weights;
        std::vector<std::pair<float, int>> spawns;  // (about when, weight)
    };
    const Case cases[] = {
        {0, {1, 3}, {{12, 3}}},                   // easy: 12 s, budget 3
        {1, {1, 3}, {{10, 3}, {20, 1}}},          // normal: 10 s, budget 4
        {2, {3, 1}, {{6, 3}, {12, 1}, {18, 1}}},  // hard: 6 s, budget 5
        {1, {5}, {}},                             // nothing fits
        {-1, {2, 2}, {{12, 2}}},                  // no scene loader: the easy values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        DefendTerritoryObjective* defence = Defence(c.difficulty, c.weights);
        const auto spawns = Run(defence, 40.0f);
        ASSERT_EQ(spawns.size(), c.spawns.size());
        for (std::size_t i = 0; i < spawns.size(); ++i) {
            EXPECT_NEAR(spawns[i].first, c.spawns[i].first, 0.05f) << i;
            EXPECT_EQ(spawns[i].second, c.spawns[i].second) << i;
            const auto& spawned = defence->spawnedEnemyData[i];
            EXPECT_EQ(spawned.EnemyTransform->parent(), nullptr);
            // The new ship has the kind of the spawn type it was picked as.
            const auto* ship = spawned.EnemyTransform->GetComponent<::Enemy>();
            ASSERT_NE(ship, nullptr);
            const auto kind = static_cast<std::size_t>(ship->ShipType);
            ASSERT_LT(kind, c.weights.size()) << i;
            EXPECT_EQ(c.weights[kind], spawned.EnemyWeight) << i;
        }
        EXPECT_EQ(defence->currentWeight, static_cast<float>([&] {
                      int sum = 0;
                      for (const auto& s : c.spawns) sum += s.second;
                      return sum;
                  }()));
        engine.Reset();  // the fixture's listener stays
    }
}

// A kill frees its weight (a kill after a quiet spell restarts the interval); a kill of a ship
// the defence did not spawn changes nothing. The spawn point stays taken while its ship is in
// its sphere.
TEST_F(DefendTerritoryTest, KillsFreeWeightAndSpawnPointsWaitForTheirShip) {
    DefendTerritoryObjective* defence = Defence(1, {1, 3});
    Run(defence, 25.0f);
    ASSERT_EQ(defence->spawnedEnemyData.size(), 2u);
    std::vector<TriggerObject*> taken;
    for (const auto& point : defence->spawnLocations) {
        if (!point.SpawnTrigger->IsEmpty) taken.push_back(point.SpawnTrigger.Get());
    }
    EXPECT_EQ(taken.size(), 2u) << "each ship sits in its spawn point's sphere";

    engine::Transform* stranger = engine::GameObject::Create("Stranger")->transform();
    EventManager::EnemyKilled(stranger);
    EXPECT_EQ(defence->currentWeight, 4.0f);
    EXPECT_TRUE(Run(defence, 20.0f).empty()) << "the budget is full";

    Kill(defence->spawnedEnemyData[0].EnemyTransform.Get());  // the weight-3 ship
    EXPECT_EQ(defence->currentWeight, 1.0f);
    const float killedAt = engine::Time::time();
    const auto spawns = Run(defence, 12.0f);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_NEAR(spawns[0].first - killedAt, 10.0f, 0.05f) << "the kill restarted the interval";
    EXPECT_EQ(spawns[0].second, 3);
}

// Attackers holding the territory for more than 15 s fail the mission; leaving resets it.
TEST_F(DefendTerritoryTest, HoldingTheTerritoryTooLongFailsTheMission) {
    DefendTerritoryObjective* defence = Defence(1, {4});
    Run(defence, 10.5f);
    ASSERT_EQ(defence->spawnedEnemyData.size(), 1u);
    engine::Transform* attacker = defence->spawnedEnemyData[0].EnemyTransform.Get();
    attacker->SetPosition({5.0f, 0.0f, 0.0f});
    Run(defence, 10.0f);
    EXPECT_TRUE(defence->territoryOccupied);
    EXPECT_EQ(defence->enteredShips().size(), 1u);
    attacker->SetPosition({100.0f, 0.0f, 0.0f});
    Run(defence, 1.0f);
    EXPECT_FALSE(defence->territoryOccupied) << "leaving clears the occupation";
    attacker->SetPosition({5.0f, 0.0f, 0.0f});
    Run(defence, 14.5f);
    EXPECT_EQ(fails, 0) << "the timer started again on the return";
    Run(defence, 1.0f);
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(defence->active);
    Run(defence, 20.0f);
    EXPECT_EQ(fails, 1) << "once failed, spawning and checks stop";
    EXPECT_EQ(defence->spawnedEnemyData.size(), 1u);
}

// After an objective completes: the clear event comes with the last attacker's death, or
// 1 s of real time later when none is left.
TEST_F(DefendTerritoryTest, ClearEventFollowsTheLastAttackerOnceTheDefenceIsOver) {
    DefendTerritoryObjective* defence = Defence(2, {1});
    Run(defence, 12.5f);
    ASSERT_EQ(defence->spawnedEnemyData.size(), 2u);
    engine::Transform* first = defence->spawnedEnemyData[0].EnemyTransform.Get();
    engine::Transform* second = defence->spawnedEnemyData[1].EnemyTransform.Get();
    MissionEvents::ObjectiveComplete();
    EXPECT_TRUE(defence->defendComplete);
    EXPECT_TRUE(Run(defence, 10.0f).empty()) << "no more spawns";
    Kill(first);
    EXPECT_EQ(clears, 0);
    Kill(second);
    EXPECT_EQ(clears, 1);

    // A defence with no attacker afloat (none fits its budget).
    engine::Object::DestroyImmediate(defence->gameObject());
    DefendTerritoryObjective* idle = Defence(2, {9});
    ASSERT_TRUE(idle->spawnedEnemyData.empty());
    MissionEvents::ObjectiveComplete();
    EXPECT_EQ(clears, 1);
    engine::Time::SetTimeScale(0.0f);
    engine.Step(static_cast<int>(0.9f / engine.FrameTime()));
    EXPECT_EQ(clears, 1);
    engine.Step(static_cast<int>(0.2f / engine.FrameTime()));
    EXPECT_EQ(clears, 2) << "a real-time delay, through a paused game";
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace defend_territory_test
