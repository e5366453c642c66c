// The endless wave mode: the budget recurrence, the wave draw, spawning at most five ships at a
// time, the wave's own kills, the carried hull health and the restarts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/endless/EndlessHealthStore.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/damage/HealthModifierSaveData.h"

namespace endless_manager_test {
namespace {

// The tag is what Ships() searches for, so ships made from this template are found without asking
// the manager.
const engine::RegisterTemplate kShip("Tests/EndlessShip",
                                     [](engine::GameObject& root) { root.SetTag("Enemy"); });

ShipType T(int index) {
    return static_cast<ShipType>(index);
}

class EndlessManagerTest : public ::testing::Test {
protected:
    // The data directory is redirected before any manager is made, so saved values go to the
    // temporary folder. The animation listeners count but do not run the callback, so a test moves
    // on by calling LoadNextWave itself.
    EndlessManagerTest() {
        engine::Paths::SetDataDir(dataDir.path());
        EventManager::OnWaveStart.Add(this, [this](int w) { started.push_back(w); });
        EventManager::OnWaveClear.Add(this, [this](int w) { cleared.push_back(w); });
        EventManager::OnShowVictoryAnimation.Add(this, [this](std::function<void()>) { ++wins; });
        EventManager::OnShowDefeatAnimation.Add(this, [this](std::function<void()>) { ++losses; });
    }
    // The destructor body runs before the members are destroyed, so the lists the listeners write
    // to still exist during the reset.
    ~EndlessManagerTest() override { engine.Reset(); }

    // Three nodes at x = 0, 100 and 200 under the tag of the enemy network. The tests that start a
    // run build it before the manager.
    void Graph() {
        engine::GameObject* holder = engine::GameObject::Create("Nodes");
        holder->SetTag("EnemyNodeNetwork");
        auto* network = holder->AddComponent<NodeNetwork>();
        for (int i = 0; i < 3; ++i) {
            engine::Transform* t = engine::GameObject::Create("Node")->transform();
            t->SetPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            NodeNetwork::Node node;
            node.myTransform = t;
            network->Nodes.push_back(node);
        }
    }

    // Weights 1, 2, 4 from waves 0, 3, 8.
    EndlessManager* Make(float startWeight = 9.0f, int interval = 0) {
        engine::GameObject* go = engine::GameObject::Create("Endless");
        go->SetActive(false);
        auto* manager = go->AddComponent<EndlessManager>();
        manager->Enemies = {{T(0), 1, 1, 0}, {T(1), 2, 1, 3}, {T(2), 4, 1, 8}};
        manager->StartWeight = startWeight;
        manager->WeightIncreasePerLevel = 1.5f;
        manager->ExponentialWeightIncrease = 0.25f;
        manager->StatsIncreasePerLevel = 2;
        manager->BossSpawnInterval = interval;
        manager->EnemyTemplate = engine::Templates::Find("Tests/EndlessShip");
        go->SetActive(true);
        return manager;
    }

    static std::vector<engine::GameObject*> Ships() {
        return engine::GameObject::FindGameObjectsWithTag("Enemy");
    }

    // Adding 0.5 rounds to the nearest frame count; a quotient of 47.9999 would otherwise be cut
    // to 47.
    void Seconds(float s) {
        const int frames = static_cast<int>(s / engine.FrameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    // Registering the player is what starts the wave; making the manager alone sails no ships.
    void StartRun() {
        engine::GameObject* ship = engine::GameObject::Create("PlayerShip");
        EventManager::RegisterPlayer(ship->transform());
    }

    // Declared before the harness, so the folder is removed after the harness has gone.
    engine::TempFolder dataDir;
    engine::EngineTestHarness engine;
    std::vector<int> started;
    std::vector<int> cleared;
    int wins = 0;
    int losses = 0;
};

TEST_F(EndlessManagerTest, TheBudgetAndLevelFollowTheRecurrenceFromTheCheckpoint) {
    for (int checkpoint : {0, 1, 7, 40}) {
        SCOPED_TRACE(checkpoint);
        SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, checkpoint);
        EndlessManager* manager = Make(3.1f);
        float weight = 3.1f;
        float increase = 1.5f;
        float level = 1.0f;
        // The weight takes the current increase before the increase itself grows. From 3.1, one
        // step gives 4.6 and the next adds 1.75, giving 6.35. The same float additions in the same
        // order allow the exact comparisons below.
        for (int i = 0; i < checkpoint; ++i) {
            level += 2.0f;
            weight += increase;
            increase += 0.25f;
        }
        EXPECT_EQ(manager->CurrentWave(), checkpoint);
        EXPECT_EQ(manager->curWeight, weight);
        EXPECT_EQ(manager->weightIncrease, increase);
        EXPECT_EQ(manager->statsModifier, level);
        // The closed form rounds differently from the repeated float additions, so it is compared
        // with a tolerance. For checkpoint 7 it gives 3.1 + 10.5 + 5.25 = 18.85.
        EXPECT_NEAR(manager->curWeight,
                    3.1 + checkpoint * 1.5 + 0.25 * checkpoint * (checkpoint - 1) / 2.0, 1e-3);
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

// In wave 4 types 0 and 1 are unlocked. A budget of 9 buys 1, 0, 1, 0, 1 for 8, and the limit of
// five ends the draw with 1 left over. Wave 4 is the fifth counted from 0, so an interval of 5
// adds the next type, 2, as a sixth ship. The cheapest type steps in only if the list would
// otherwise be empty, which the interval ship alone prevents.
TEST_F(EndlessManagerTest, TheDrawTakesTheLastUnlockedTypesDownwardsAndTheIntervalAddsTheNext) {
    struct Case {
        const char* name;
        int wave;
        float budget;
        int interval;
        std::vector<int> types;
    };
    const std::vector<Case> cases = {
        {"the worked example", 4, 9.0f, 5, {1, 0, 1, 0, 1, 2}},
        {"no interval", 4, 9.0f, 0, {1, 0, 1, 0, 1}},
        {"budget truncated", 0, 2.9f, 0, {0, 0}},
        {"a big budget stops at five", 9, 100.0f, 0, {2, 1, 0, 2, 1}},
        {"the last type has no next", 9, 4.0f, 10, {2}},
        {"a budget that buys nothing gives the cheapest unlocked", 4, 0.5f, 0, {0}},
        {"the interval ship alone", 4, 0.5f, 5, {2}},
    };
    EndlessManager* manager = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->wave = c.wave;
        manager->curWeight = c.budget;
        manager->BossSpawnInterval = c.interval;
        // Emptied so that the list holds this case's draw and nothing from before.
        manager->timeline.clear();
        manager->FillTimeLine();
        std::vector<int> types;
        for (const EndlessEnemy& e : manager->timeline) types.push_back(static_cast<int>(e.Type));
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(EndlessManagerTest, AtMostFiveSailAndTheSixthFollowsAKillAfterTwoAndAHalfToFiveSeconds) {
    Graph();
    SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, 4);
    // Four steps add 4 * 1.5 and 0.25 * (0 + 1 + 2 + 3), so starting from 1.5 the budget in wave 4
    // is 9. With the interval of 5 this is the six-ship draw of the test above: five sail at once
    // and one waits in the timeline.
    EndlessManager* manager = Make(9.0f - 4 * 1.5f - 0.25f * 6, 5);
    StartRun();
    ASSERT_EQ(started, std::vector<int>{4});
    EXPECT_EQ(Ships().size(), 5u);
    EXPECT_EQ(manager->enemyCounter, 5);
    ASSERT_EQ(manager->timeline.size(), 1u);

    // A ship the manager did not make is no kill of the wave.
    engine::GameObject* stranger = engine::GameObject::Create("Fort");
    EventManager::EnemyKilled(stranger->transform());
    EXPECT_EQ(manager->enemyCounter, 5);
    EXPECT_EQ(manager->CurrentWaveStats()->Kills, 0);

    engine::GameObject* first = Ships().front();
    // The kill is reported while the ship still exists, because the manager has to recognise its
    // transform.
    EventManager::EnemyKilled(first->transform());
    engine::Object::Destroy(first);
    EXPECT_EQ(manager->enemyCounter, 4);
    // At 2.4 s the wait cannot be over yet; after 2.7 s more, 5.1 s in all, it must be, whatever
    // delay was drawn.
    Seconds(2.4f);
    EXPECT_EQ(Ships().size(), 4u);
    Seconds(2.7f);
    EXPECT_EQ(Ships().size(), 5u);
    EXPECT_TRUE(manager->timeline.empty());

    for (engine::GameObject* ship : Ships()) EventManager::EnemyKilled(ship->transform());
    // One earlier kill plus the five now sailing make six; the stranger would have made it seven.
    // The wave is cleared only with the timeline empty as well.
    EXPECT_EQ(manager->CurrentWaveStats()->Kills, 6);
    EXPECT_EQ(cleared, std::vector<int>{4});
    EXPECT_EQ(wins, 1);
}

TEST_F(EndlessManagerTest, AClearedWaveStoresTheHullHealthFullAgainAfterEveryFifthWave) {
    for (int wave : {3, 4, 9}) {
        SCOPED_TRACE(wave);
        EndlessManager* manager = Make();
        manager->wave = wave;
        manager->PlayerHealth->SetHealth(0.4f);
        manager->WaveFinished();
        // Waves count from 0: wave 3 is the fourth and keeps 0.4, while waves 4 and 9 are the
        // fifth and tenth and restore full health. Both the stored record and the manager's own
        // must agree.
        const float expected = (wave + 1) % 5 == 0 ? 1.0f : 0.4f;
        EXPECT_FLOAT_EQ(EndlessHealthStore::Load()->Health(), expected);
        EXPECT_FLOAT_EQ(manager->PlayerHealth->Health(), expected);
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

// Text that is empty, malformed or not an object gives a full-health record, not null. Numbers are
// clamped, 7 to 1 and -3 to 0, and a string in place of a number counts as full health.
TEST_F(EndlessManagerTest, TheStoredHealthIsOnlyEverAHealthRecordWithFractionsInRange) {
    struct Case {
        const char* text;
        float health;
        std::vector<float> companions;
    };
    const std::vector<Case> cases = {
        {R"({"_health":0.25,"_companionHealth":[{"_health":0.5,"_companionHealth":[]}]})",
         0.25f,
         {0.5f}},
        {"", 1.0f, {}},
        {"not json at all", 1.0f, {}},
        {"[0.3]", 1.0f, {}},
        {R"({"$type":"Quorvale.Tools.Unlocker, Game","_health":0.3})", 0.3f, {}},
        {R"({"_health":0.6,"_companionHealth":[{"$type":"Other","_health":0.2}]})", 0.6f, {0.2f}},
        {R"({"_health":7,"_companionHealth":[{"_health":-3}]})", 1.0f, {0.0f}},
        {R"({"_health":"NaN"})", 1.0f, {}},
        {R"({"_health":"lots"})", 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = EndlessHealthStore::Parse(c.text);
        ASSERT_NE(record, nullptr);
        EXPECT_FLOAT_EQ(record->Health(), c.health);
        ASSERT_EQ(record->_companionHealth.size(), c.companions.size());
        for (std::size_t i = 0; i < c.companions.size(); ++i) {
            ASSERT_NE(record->_companionHealth[i], nullptr);
            // typeid of the dereferenced pointer gives the type of the actual object, so a "$type"
            // key in the text must not change which class is created.
            EXPECT_EQ(typeid(*record->_companionHealth[i]), typeid(HealthModifierSaveData));
            EXPECT_FLOAT_EQ(record->_companionHealth[i]->Health(), c.companions[i]);
        }
    }
    // Written and read back unchanged.
    auto record = EndlessHealthStore::Parse(cases[0].text);
    // The comparison is character for character, so key order and spacing matter. 0.25 and 0.5 are
    // exact in binary and come back as the same digits.
    EXPECT_EQ(EndlessHealthStore::Format(*record), cases[0].text);
}

// From 2.0 the budget is 12 in wave 5, 14.75 in wave 6 and 17.75 in wave 7. With no interval ship
// a wave has at most five ships, which sail together, so killing them all clears it without
// waiting.
TEST_F(EndlessManagerTest, ContinuingAfterAFailureRestartsAtTheCheckpointAndARepairReplaysTheWave) {
    Graph();
    SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, 5);
    EndlessManager* manager = Make(2.0f);
    StartRun();
    // Two clears move on by one step each.
    for (engine::GameObject* ship : Ships()) EventManager::EnemyKilled(ship->transform());
    manager->LoadNextWave();
    for (engine::GameObject* ship : Ships()) EventManager::EnemyKilled(ship->transform());
    manager->LoadNextWave();
    EXPECT_EQ(manager->CurrentWave(), 7);
    const float weightAt7 = manager->curWeight;

    EventManager::PlayerKilled();
    EXPECT_TRUE(manager->Failed);
    EXPECT_EQ(losses, 1);
    EventManager::EmergencyRepairShip();
    EXPECT_EQ(manager->CurrentWave(), 7);
    EXPECT_FALSE(manager->Failed);
    // A repair replays wave 7 with its budget of 17.75; counting another step would raise it to
    // 21.
    EXPECT_EQ(manager->curWeight, weightAt7);

    EventManager::PlayerKilled();
    // After a failure the same call goes back to checkpoint 5 instead of on to wave 8. The budget
    // is that of wave 5 again, 2 + 7.5 + 2.5 = 12, and these values are exact in binary, so they
    // can be compared exactly.
    manager->LoadNextWave();
    EXPECT_EQ(manager->CurrentWave(), 5);
    EXPECT_EQ(manager->curWeight, 2.0f + 1.5f * 5 + 0.25f * 10);
    EXPECT_EQ(started, (std::vector<int>{5, 6, 7, 7, 5}));
    // The frame lets removed ships disappear. After that the tagged ships must match the counter,
    // so none from an abandoned wave may remain.
    engine.Step();
    EXPECT_EQ(static_cast<int>(Ships().size()), manager->enemyCounter);
}

TEST_F(EndlessManagerTest, TheInstanceIsEmptyOnceTheManagerIsGoneAndTheEncounterIsCleared) {
    PlayerData::CurrentEnemy = nullptr;
    EndlessManager* manager = Make();
    EXPECT_EQ(EndlessManager::Instance(), manager);
    EXPECT_EQ(PlayerData::CurrentEnemy, nullptr);
    // Destruction takes effect at once, so the instance must be empty without a frame in between.
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(EndlessManager::Instance(), nullptr);
}

}  // namespace
}  // namespace endless_manager_test
