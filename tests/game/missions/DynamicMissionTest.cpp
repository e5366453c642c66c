// The encounter mission: the ships it spawns from the encounter record, the target set it hands
// to the destroy condition, and the loss of its allies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RecordFields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/core/PlayerSpawner.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace dynamic_mission_test {
namespace {

using engine::Vector3;

// An AI ship that only takes its values: no hull, no tree, no drive.
class StillAiShip : public ::Enemy {
protected:
    // The empty overrides keep the ship where it was spawned, so the positions and values read
    // after a frame are those the mission gave it.
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

// The encounter ships the template has built, in order (while a test listens).
std::vector<engine::GameObject*>* builtShips = nullptr;

// Registered at static initialisation, before a test runs. The null check lets the template be
// built while no fixture is listening, and the push order is the order of spawning.
const engine::RegisterTemplate kShip("Tests/EncounterShip", [](engine::GameObject& root) {
    root.AddComponent<StillAiShip>();
    if (builtShips) builtShips->push_back(&root);
});

// The hulls of the escorts, by index.
constexpr const char* kEscortTypes[] = {"Grimjaw", "RisingSun"};

// Builds a mission, its encounter and its node graph from parts a test can leave out. The template
// reports each ship it builds into `spawned`, so tests can address ships by spawn order.
class DynamicMissionTest : public ::testing::Test {
protected:
    // `spawned` is already constructed when this body runs, so its address can be handed to the
    // template's listener pointer.
    DynamicMissionTest() {
        PlayerData::CurrentEnemy.reset();
        PlayerData::CurrentAlly.reset();
        builtShips = &spawned;
        MissionEvents::OnExternalFailMission.Add(this, [this] { ++fails; });
    }
    ~DynamicMissionTest() override {
        // The listener pointer is cleared before `spawned` is destroyed; otherwise a later build
        // of the template would write into a dead vector.
        engine.Reset();
        builtShips = nullptr;
        PlayerData::CurrentEnemy.reset();
        PlayerData::CurrentAlly.reset();
    }

    // `escorts` may be at most 2, because it indexes kEscortTypes. Escort 0 is a level 2 Grimjaw
    // and escort 1 a level 3 RisingSun.
    static std::shared_ptr<MissionMap::EnemyShipData> Encounter(int escorts) {
        auto data = MissionMap::Encounters::ForLevel(5, false, false);
        data->Name = "Black Gull";
        data->Faction = ::Factions::Pirate;
        // A fixed force: the main ship of level 5 and the escorts asked for.
        data->MainShipTypeLevel = std::make_shared<MissionMap::ShipTypeLevel>("RisingSun", 5);
        // Drops whatever escorts ForLevel put in the record. With none asked for, the list stays
        // null and is not an empty list.
        data->Adds.reset();
        if (escorts > 0) {
            data->Adds =
                std::make_shared<std::vector<std::shared_ptr<MissionMap::ShipTypeLevel>>>();
            for (int i = 0; i < escorts; ++i) {
                auto add = std::make_shared<MissionMap::ShipTypeLevel>();
                add->level = 2 + i;
                add->shipType = kEscortTypes[i];
                data->Adds->push_back(add);
            }
        }
        return data;
    }

    engine::Transform* Point(const Vector3& at) {
        engine::Transform* t = engine::GameObject::Create("Point")->transform();
        t->SetPosition(at);
        return t;
    }

    // A one-node graph at (0,0,0) whose only neighbour is at (500,0,0), unless `connected` is off.
    void Graph(bool nodes = true, bool connected = true) {
        auto* network = engine::GameObject::Create("Nodes")->AddComponent<NodeNetwork>();
        // Without nodes the network component still exists with an empty list, which is a
        // different case from a node that has no neighbour.
        if (!nodes) return;
        NodeNetwork::Node node;
        node.myTransform = Point({0, 0, 0});
        if (connected) node.NodeConnections.emplace_back(Point({500, 0, 0}));
        network->Nodes.push_back(node);
    }

    // Wires the mission while its object is inactive, then activates it. The caller must set the
    // encounter and the graph first and call Step afterwards, since the tests look for the ships
    // after that frame.
    DynamicMission* Make(bool withDestroy = true, bool withSet = true) {
        engine::GameObject* go = engine::GameObject::Create("Mission");
        go->SetActive(false);
        auto* mission = go->AddComponent<DynamicMission>();
        // Starts well away from the node at the origin, so a test can tell whether the mission
        // moved the player's starting point.
        spawner = Point({-300, 0, -300});
        mission->PlayerSpawner = spawner;
        if (withSet) {
            set = std::make_shared<MissionDestructibles>();
            mission->DynamicDestructibles = set;
        }
        std::vector<ObjectiveConditionData> records;
        if (withDestroy) {
            ObjectiveConditionData first;
            first.ConditionType = ConditionType::DestroyTargets;
            // Seven matches no force built here, which has three ships at most, so a rewritten
            // count stands out.
            first.RequiredTargets = 7;
            // The two records start out equal, so a difference found later comes from the mission.
            ObjectiveConditionData last = first;
            records = {first, last};
        }
        // With `withDestroy` off, the objective is still added but holds no records.
        mission->Objectives.push_back(std::make_shared<MissionObjective>(records));
        go->SetActive(true);
        // The test templates are put in after activation, replacing anything activation may have
        // set, and before the frame in which the ships are expected.
        mission->spawnTemplate = engine::Templates::Find("Tests/EncounterShip");
        mission->allyTemplate = mission->spawnTemplate;
        return mission;
    }

    engine::EngineTestHarness engine;
    // The AI ship of a spawned ship.
    static const ::Enemy& Ai(engine::GameObject* ship) { return *ship->GetComponent<::Enemy>(); }

    // Ships in the order they were built. The pointers die with the scene, so a test that resets
    // the engine has to clear this list as well.
    std::vector<engine::GameObject*> spawned;
    // Stays null when Make is told to leave out the dynamic set.
    std::shared_ptr<MissionDestructibles> set;
    // Null until Make has run.
    engine::Transform* spawner = nullptr;
    int fails = 0;
};

// Follows one encounter from record to targets: three ships are built, they fill the dynamic set
// in spawn order, and the set with its count goes into the last destroy record.
TEST_F(DynamicMissionTest, EscortsJoinTheMainEnemyAsTheTargetsOfTheLastDestroyCondition) {
    PlayerData::CurrentEnemy = Encounter(2);
    Graph();
    DynamicMission* mission = Make();
    engine.Step();

    // The main ship comes first and the two escorts follow. This is asserted because the indices
    // below rely on it.
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(Ai(spawned[0]).Name, "Black Gull");
    EXPECT_EQ(Ai(spawned[0]).Level(), 5);
    EXPECT_EQ(Ai(spawned[0]).ShipType, ::ShipType::RisingSun);
    EXPECT_EQ(Ai(spawned[0]).Faction, ::Factions::Pirate);
    // The enemy stands on the neighbour of the node, while the player gets the node itself.
    EXPECT_EQ(spawned[0]->transform()->position(), Vector3(500, 0, 0));
    for (std::size_t i = 1; i < 3; ++i) {
        // The record's name belongs to the main ship; escorts share the faction but carry no name.
        EXPECT_EQ(Ai(spawned[i]).Name, "");
        EXPECT_EQ(Ai(spawned[i]).Faction, ::Factions::Pirate);
        // Escort i has level 2 + (i - 1): index 1 gives 2 and index 2 gives 3.
        EXPECT_EQ(Ai(spawned[i]).Level(), static_cast<int>(i) + 1);
        EXPECT_EQ(engine::EnumName(Ai(spawned[i]).ShipType), kEscortTypes[i - 1]);
        // Escorts are scattered around the main ship within 100 units. The extra 0.01 absorbs
        // float rounding.
        EXPECT_LE((spawned[i]->transform()->position() - Vector3(500, 0, 0)).Magnitude(), 100.01f);
    }
    EXPECT_EQ(mission->addCounter, 2);
    EXPECT_EQ(PlayerData::CurrentEnemy, mission->enemyShipData);

    ASSERT_TRUE(set->DestructibleItems);
    ASSERT_EQ(set->DestructibleItems->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*set->DestructibleItems)[i].Raw(), spawned[i]->transform());
    }
    const auto& records = mission->Objectives[0]->ObjectiveConditionData;
    EXPECT_EQ(records[0].RequiredTargets, 7u);  // only the last destroy record is rewritten
    EXPECT_TRUE(records[0].Destructibles.empty());
    // One main ship and two escorts replace the authored 7 with 3.
    EXPECT_EQ(records[1].RequiredTargets, 3u);
    ASSERT_EQ(records[1].Destructibles.size(), 1u);
    EXPECT_EQ(records[1].Destructibles[0], set);
    // The player starts at the node, turned towards the enemy.
    EXPECT_EQ(spawner->position(), Vector3(0, 0, 0));
    // From (0,0,0) to (500,0,0) the unit direction is (1,0,0), so the x part of forward must be
    // almost 1.
    EXPECT_GT(spawner->forward().x, 0.99f);
}

TEST_F(DynamicMissionTest, TheTargetSetCountsKillsOfItsOwnShipsOnly) {
    PlayerData::CurrentEnemy = Encounter(1);
    Graph();
    Make();
    engine.Step();
    ASSERT_EQ(spawned.size(), 2u);
    // A bare point outside the set, placed where no ship stands.
    engine::Transform* stranger = Point({1, 1, 1});
    EventManager::EnemyKilled(stranger);
    EXPECT_EQ(set->DestroyedItems, 0u);
    // One death is reported as an enemy's and one as an ally's. Both ships are in the set, so the
    // count goes from 0 to 2.
    EventManager::EnemyKilled(spawned[0]->transform());
    EventManager::AllyKilled(spawned[1]->transform());  // ally deaths count too
    EXPECT_EQ(set->DestroyedItems, 2u);
}

// The ship still spawns without a set. There is just nothing to hand to the destroy record, so its
// authored 7 survives.
TEST_F(DynamicMissionTest, WithoutADynamicSetAuthoredDestroyRecordsStayAsTheyAre) {
    PlayerData::CurrentEnemy = Encounter(0);
    Graph();
    DynamicMission* mission = Make(true, false);
    engine.Step();
    EXPECT_EQ(spawned.size(), 1u);
    EXPECT_EQ(mission->Objectives[0]->ObjectiveConditionData[1].RequiredTargets, 7u);
}

// Both passes must log a message and fall back to the spawner's own position, for the player and
// the enemies alike.
TEST_F(DynamicMissionTest, AGraphThatCannotPlaceTheBattleLeavesTheShipsAtTheSpawner) {
    for (const bool nodes : {false, true}) {
        SCOPED_TRACE(nodes ? "node without connections" : "no nodes");
        // Ends the previous pass's mission and network, so that a search by type cannot find the
        // old graph. The list is cleared because its pointers went with them.
        engine.Reset();
        spawned.clear();
        PlayerData::CurrentEnemy = Encounter(1);
        Graph(nodes, false);
        engine::LogCapture log;
        Make();
        engine.Step();
        EXPECT_TRUE(log.Contains("spawn"));
        EXPECT_EQ(spawner->position(), Vector3(-300, 0, -300));
        ASSERT_EQ(spawned.size(), 2u);
        // The main ship sits exactly on the unmoved spawner, and the escort keeps its 100 unit
        // scatter around that point.
        EXPECT_EQ(spawned[0]->transform()->position(), Vector3(-300, 0, -300));
        EXPECT_LE((spawned[1]->transform()->position() - Vector3(-300, 0, -300)).Magnitude(),
                  100.01f);
    }
}

// The fixture cleared the current encounter and this test sets none, so the mission has to make
// one and publish it.
TEST_F(DynamicMissionTest, AMissingEncounterIsReplacedForThePlayersLevel) {
    Graph();
    engine::LogCapture log;
    DynamicMission* mission = Make();
    engine.Step();
    EXPECT_TRUE(log.Contains("Enemy ship data is null, creating new one"));
    ASSERT_TRUE(mission->enemyShipData);
    EXPECT_EQ(PlayerData::CurrentEnemy, mission->enemyShipData);
    const auto& made = *mission->enemyShipData;
    // The replacement is not a fixed force. The expected count is read from the record made, whose
    // escort list may be null.
    EXPECT_EQ(spawned.size(), 1u + (made.Adds ? made.Adds->size() : 0u))
        << "the main ship and its escorts";
}

TEST_F(DynamicMissionTest, OnlyTheLossOfTheLastSpawnedAllyFailsTheMission) {
    struct Case {
        const char* name;
        bool allySpawned;
        bool spawnedDies;  // else a ship the mission did not spawn dies
        int fails;
    };
    // The rows separate two conditions: an ally must have been spawned, and the ship that dies
    // must be that ally. The last row has an empty ally list, which must not count as all allies
    // lost.
    const Case cases[] = {
        {"spawned ally sunk", true, true, 1},
        {"placed ally sunk beside a spawned one", true, false, 0},
        {"ally sunk with none spawned", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fail handler added in the constructor still works after this reset, as the first
        // row's expected count of 1 shows. The counter itself must be zeroed by hand.
        engine.Reset();
        spawned.clear();
        fails = 0;
        PlayerData::CurrentEnemy = Encounter(0);
        PlayerData::CurrentAlly = c.allySpawned ? Encounter(0) : nullptr;
        // Set on the ally's record and not on the enemy's, so the flag identifies the ally among
        // the ships built.
        if (PlayerData::CurrentAlly) PlayerData::CurrentAlly->LocalisedName = true;
        Graph();
        DynamicMission* mission = Make();
        engine.Step();
        // Checked before allyList[0] is read below.
        ASSERT_EQ(mission->allyList.size(), c.allySpawned ? 1u : 0u);
        // The ally is spawned first and alone takes the record's localised name.
        if (c.allySpawned) {
            EXPECT_TRUE(Ai(spawned[0]).LocalisedName);
        }
        engine::Transform* dead = c.spawnedDies ? mission->allyList[0].Get() : Point({9, 9, 9});
        EventManager::AllyKilled(dead);
        EXPECT_EQ(fails, c.fails);
    }
}

// The lookup returns the address of the element inside Nodes, so the result is good only as long
// as that list is not changed.
TEST_F(DynamicMissionTest, GetNodeFindsANodeByItsPoint) {
    Graph();
    auto* network = engine::Object::FindObjectOfType<NodeNetwork>();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetNode(network->Nodes[0].myTransform.Get()), &network->Nodes[0]);
    engine::LogCapture log;
    // Make was not called here, so `spawner` is null. The lookup must answer null and log, not
    // match a node.
    EXPECT_EQ(network->GetNode(spawner), nullptr);
    EXPECT_TRUE(log.Contains("Node can't be found!"));
}

}  // namespace

namespace {

// Checks the authored scene for what the tests above build by hand: a graph whose nodes all have a
// point and a neighbour, and a mission whose destroy record already refers to its dynamic set.
TEST(MissionDestroySceneTest, HoldsTheEncounterMissionAndAConnectedSpawnGraph) {
    engine::EngineTestHarness engine;
    engine::SceneManager::LoadScene("MissionDestroy");
    engine.Step();
    auto* network = engine::Object::FindObjectOfType<NodeNetwork>();
    ASSERT_NE(network, nullptr);
    ASSERT_FALSE(network->Nodes.empty());
    for (const auto& node : network->Nodes) {
        EXPECT_TRUE(node.myTransform);
        EXPECT_FALSE(node.NodeConnections.empty());
    }
    auto* mission = engine::Object::FindObjectOfType<DynamicMission>();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(mission->DynamicDestructibles);
    ASSERT_EQ(mission->Objectives.size(), 1u);
    const auto& records = mission->Objectives[0]->ObjectiveConditionData;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ConditionType, ConditionType::DestroyTargets);
    EXPECT_EQ(records[0].Destructibles[0], mission->DynamicDestructibles);
    // The mission moves the player's starting point, so it must be ordered before the spawner that
    // uses that point. A lower order runs earlier.
    EXPECT_LT(engine::ExecutionOrder::Get(typeid(DynamicMission)),
              engine::ExecutionOrder::Get(typeid(PlayerSpawner)));
    // This test has no fixture to clean up after it. The scene ends first, then the static
    // encounter that would otherwise reach the next test is dropped.
    engine.Reset();
    PlayerData::CurrentEnemy.reset();
}

}  // namespace
}  // namespace dynamic_mission_test
