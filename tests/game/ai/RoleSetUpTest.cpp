// The role set-up of placed AI ships: what each role adds and writes, the keep-distance values
// from the ship sizes, the "UnassignedShip" numbering and the convoy ally's binding to the
// global "Player".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/prefabs/Enemies/Enemies.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/bt/GlobalVariables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/AllyHealth.h"
#include "game/ai/ships/AllyShip.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/ai/ships/SetAI.h"
#include "game/ai/tasks/Follow.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/IsShipVisibleListener.h"
#include "game/ships/core/ShipDeath.h"

namespace role_set_up_test {
namespace {

using engine::bt::VariableValue;

// A tree declaring every variable the roles write, with a Follow task for the convoy ally.
std::shared_ptr<engine::bt::ExternalBehavior> RoleTree(const std::string& name) {
    // Each plain variable is declared with a neutral value (0, false or an empty string), so a
    // test that reads something else knows the role set-up wrote it. The types have to match what
    // Var asks for. Follow reads its target through "WayPoint", the variable through which a
    // convoy ally is led.
    const nlohmann::json json = nlohmann::json::parse(R"({
      "$type": "ExternalBehavior",
      "variables": [
        {"name": "Target", "type": "SharedGameObject"},
        {"name": "Speed", "type": "SharedFloat", "value": 0},
        {"name": "RotationSpeed", "type": "SharedFloat", "value": 0},
        {"name": "Leader", "type": "SharedGameObject"},
        {"name": "setAgents", "type": "SharedGameObjectList"},
        {"name": "WayPoints", "type": "SharedGameObjectList"},
        {"name": "RandomPatrol", "type": "SharedBool", "value": false},
        {"name": "WayPoint", "type": "SharedGameObject"},
        {"name": "useTags", "type": "SharedBool", "value": false},
        {"name": "TargetTag", "type": "SharedString", "value": ""},
        {"name": "moveDistance", "type": "SharedFloat", "value": 0},
        {"name": "stopDistance", "type": "SharedFloat", "value": 0}
      ],
      "root": {"type": "Follow", "fields": {"target": {"variable": "WayPoint"}}}
    })");
    return engine::bt::ExternalBehavior::FromJson(json, name);
}

// Reads a tree variable as T. A missing name is reported with EXPECT, because ASSERT cannot be
// used in a function that returns a value, and T{} is returned so the test goes on. A variable
// that holds another type makes std::get throw.
template <class T>
T Var(engine::bt::BehaviorTree* tree, const char* name) {
    auto v = tree->GetVariable(name);
    EXPECT_NE(v, nullptr) << name;
    return v ? std::get<T>(v->GetValue().storage()) : T{};
}

class RoleSetUpTest : public ::testing::Test {
protected:
    // Both members are already constructed when this body runs, so the harness is up before
    // anything is registered. The global variables live in one shared instance, and without the
    // reset a "Player" set by one test would still be there for the next.
    RoleSetUpTest() {
        RegisterContentTypes();
        RegisterAiTasks();
        BattleLayers::Ensure();
        engine::bt::GlobalVariables::Instance().Reset();
        // The index in this list is the role's numeric value: role 3 is expected to run trees[3].
        // Five trees cover the values 0 to 4.
        for (int i = 0; i < 5; ++i) trees.push_back(RoleTree("Role" + std::to_string(i)));
    }

    // A placed ship with its tree and agent; `configure` sets the role before it is created.
    SetAI* Placed(SetAI::AItype role, const std::function<void(SetAI&)>& configure = {}) {
        // The object stays inactive while it is put together, so the role, the ship type and the
        // tree list are all in place when SetActive(true) triggers the set-up. The tests read the
        // results straight after this method returns, without stepping the engine.
        engine::GameObject* go = engine::GameObject::Create("Placed");
        go->SetActive(false);
        go->AddComponent<engine::bt::BehaviorTree>();
        // The agent sits on a child, not on the ship itself, so the set-up has to search the
        // children to fill the ship's Navigator.
        engine::GameObject::Create("Agent", go->transform())->AddComponent<engine::NavMeshAgent>();
        auto* setAI = go->AddComponent<SetAI>();
        setAI->AI = role;
        setAI->ship = ShipType::Grimjaw;
        setAI->behaviortrees = trees;
        // Runs last, so it can override any default given above. An empty std::function tests as
        // false, which lets callers leave the argument out.
        if (configure) configure(*setAI);
        go->SetActive(true);
        return setAI;
    }

    // Declared before the harness, so it is destroyed after it: the fixture's references to the
    // trees outlast the engine.
    std::vector<std::shared_ptr<engine::bt::ExternalBehavior>> trees;
    engine::EngineTestHarness engine;
};

// Runs the values 0 to 4 and the unknown value 7, each with and without a testing tree. For 7 the
// object is still renamed, to "7 Grimjaw", but gains no ship components and keeps the tag
// "Untagged".
TEST_F(RoleSetUpTest, EveryRoleByItsValue) {
    struct Case {
        // Held as a plain int so that the table can contain 7, which none of the named roles used
        // here stands for.
        int role;
        const char* name;
        bool ally;
        const char* tag;
    };
    const Case cases[] = {
        {0, "ally_convoy Grimjaw", true, "Ally"},
        {1, "enemy_ambush Grimjaw", false, "Enemy"},
        {2, "enemy_Patrol Grimjaw", false, "Enemy"},
        {3, "enemy_protector Grimjaw", false, "Enemy"},
        {4, "enemy_Wanderer Grimjaw", false, "Enemy"},
        {7, "7 Grimjaw", false, "Untagged"},
    };
    // Not an element of the fixture's list, so comparing pointers tells it apart from every role's
    // own tree.
    auto testing = RoleTree("Testing");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool withTestingTree : {false, true}) {
            // Capturing by reference is fine here, since Placed calls the lambda before it
            // returns.
            SetAI* s = Placed(static_cast<SetAI::AItype>(c.role), [&](SetAI& a) {
                if (withTestingTree) a.TestingBehavoirTree = testing;
            });
            engine::GameObject* go = s->gameObject();
            EXPECT_EQ(go->name(), c.name);
            // Known roles share Enemy, ShipDeath and IsShipVisibleListener, and that includes the
            // ally, on which GetComponent<Enemy> must also find something. What separates the
            // sides is AllyShip with AllyHealth against EnemyHealth.
            const bool known = c.role <= 4;
            EXPECT_EQ(go->GetComponent<AllyShip>() != nullptr, c.ally);
            EXPECT_EQ(go->GetComponent<AllyHealth>() != nullptr, c.ally);
            EXPECT_EQ(go->GetComponent<EnemyHealth>() != nullptr, known && !c.ally);
            EXPECT_EQ(go->GetComponent<Enemy>() != nullptr, known);
            EXPECT_EQ(go->GetComponent<ShipDeath>() != nullptr, known);
            EXPECT_EQ(go->GetComponent<IsShipVisibleListener>() != nullptr, known);
            EXPECT_EQ(go->tag(), c.tag);
            const auto& tree = go->GetComponent<engine::bt::BehaviorTree>()->ExternalBehavior();
            // A testing tree wins over the role's tree, and it is used even for role 7, which
            // otherwise ends up with no tree at all.
            if (withTestingTree) {
                EXPECT_EQ(tree, testing);
            } else if (known) {
                EXPECT_EQ(tree, trees[static_cast<std::size_t>(c.role)]);
            } else {
                EXPECT_EQ(tree, nullptr);
            }
            if (Enemy* ship = go->GetComponent<Enemy>()) {
                EXPECT_EQ(ship->ShipType, ShipType::Grimjaw);
                // These are the values when speedValues.setSpeed is left alone; RoleVariables
                // covers the case where it is turned on.
                EXPECT_FLOAT_EQ(ship->Acceleration, 0.3f);
                EXPECT_FLOAT_EQ(ship->RotationSpeed, 0.3f);
                // The argument true makes the search include inactive children.
                EXPECT_EQ(ship->Navigator.Get(),
                          go->GetComponentInChildren<engine::NavMeshAgent>(true));
            }
        }
    }
}

// Takes the roles one after another and checks which tree variables each one writes. All the ships
// stay in the same scene, so the order matters: the protector comes first, while no other AI ship
// could appear in its agent list.
TEST_F(RoleSetUpTest, RoleVariables) {
    engine::GameObject* leader = engine::GameObject::Create("Leader");
    engine::GameObject* p1 = engine::GameObject::Create("P1");
    engine::GameObject* p2 = engine::GameObject::Create("P2");
    engine::GameObject* costum = engine::GameObject::Create("CostumTarget");

    SetAI* protector = Placed(SetAI::AItype::enemy_protector, [&](SetAI& a) {
        a.protectorVariables.leader = leader;
        a.speedValues.setSpeed = true;
    });
    engine::bt::BehaviorTree* tree = protector->bt.Get();
    EXPECT_EQ(Var<engine::Ref<engine::GameObject>>(tree, "Leader").Get(), leader);
    auto agents = Var<engine::bt::GameObjectListPtr>(tree, "setAgents");
    ASSERT_EQ(agents->size(), 1u) << "without other agents only its own tree object";
    EXPECT_EQ((*agents)[0].Get(), protector->gameObject());
    // With setSpeed on, the speeds reach the tree, whose declared values were 0, and the rotation
    // speed also reaches the ship component, where 120 replaces the usual 0.3.
    EXPECT_FLOAT_EQ(Var<float>(tree, "Speed"), 30.0f);
    EXPECT_FLOAT_EQ(Var<float>(tree, "RotationSpeed"), 120.0f);
    EXPECT_FLOAT_EQ(protector->newEnemy->RotationSpeed, 120.0f);

    SetAI* patrol = Placed(SetAI::AItype::enemy_Patrol, [&](SetAI& a) {
        a.patrolVariables.wayPoints = {p1, p2};
    });
    auto points = Var<engine::bt::GameObjectListPtr>(patrol->bt.Get(), "WayPoints");
    // ASSERT rather than EXPECT, because the next line indexes the second element.
    ASSERT_EQ(points->size(), 2u);
    EXPECT_EQ((*points)[1].Get(), p2);
    EXPECT_FALSE(Var<bool>(patrol->bt.Get(), "RandomPatrol"));
    // No way points are given here, and that alone turns RandomPatrol on. The patrol above had two
    // points and kept it false.
    SetAI* random = Placed(SetAI::AItype::enemy_Patrol);
    EXPECT_TRUE(Var<bool>(random->bt.Get(), "RandomPatrol"));

    // With followPlayer off, the ally heads for the given way point instead of the player, and
    // attack targets are picked by the custom tag.
    SetAI* tagged = Placed(SetAI::AItype::ally_convoy, [&](SetAI& a) {
        a.convoyVariables.followPlayer = false;
        a.convoyVariables.wayPoint = p1;
        a.convoyVariables.useTagsForAttack = true;
        a.convoyVariables.costumTag = "Boss";
    });
    EXPECT_EQ(Var<engine::Ref<engine::GameObject>>(tagged->bt.Get(), "WayPoint").Get(), p1);
    EXPECT_TRUE(Var<bool>(tagged->bt.Get(), "useTags"));
    EXPECT_EQ(Var<std::string>(tagged->bt.Get(), "TargetTag"), "Boss");
    // A custom attack target goes straight into "Target", and useTags stays false because no tag
    // search was asked for.
    SetAI* aimed = Placed(SetAI::AItype::ally_convoy,
                          [&](SetAI& a) { a.convoyVariables.costumAttackTarget = costum; });
    EXPECT_EQ(Var<engine::Ref<engine::GameObject>>(aimed->bt.Get(), "Target").Get(), costum);
    EXPECT_FALSE(Var<bool>(aimed->bt.Get(), "useTags"));

    // This patrol has no way points either, so RandomPatrol would be true had the variables been
    // written. Reading false proves that the whole step was skipped.
    SetAI* bare = Placed(SetAI::AItype::enemy_Patrol, [&](SetAI& a) { a.setAiVariables = false; });
    EXPECT_FALSE(Var<bool>(bare->bt.Get(), "RandomPatrol"));
    EXPECT_EQ(bare->gameObject()->tag(), "Enemy") << "the tag is set in any case";
}

// The distances depend on two sizes, this ship's 10 and the player's 12, which add up to 22. The
// expected stop distance is 1.4 times that, 30.8, for both roles; the move distance is 1.5 times,
// 33, for the wanderer and 1 times, 22, for the convoy ally.
TEST_F(RoleSetUpTest, KeepDistancesFromThisShipAndThePlayersShip) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    struct Case {
        SetAI::AItype role;
        float move;
        float stop;
    };
    // In the second pass the player's size was already announced during the first, before this
    // ship existed. The distance is still expected to be 0, so a ship only counts sizes announced
    // after it was placed.
    for (const Case& c : {Case{SetAI::AItype::enemy_Wanderer, 33.0f, 30.8f},
                          Case{SetAI::AItype::ally_convoy, 22.0f, 30.8f}}) {
        SetAI* s = Placed(c.role);
        engine::bt::BehaviorTree* tree = s->bt.Get();
        EventManager::RegisterShipSize(s->transform(), 10.0f);
        EXPECT_FLOAT_EQ(Var<float>(tree, "moveDistance"), 0.0f) << "one size only";
        // Another "Enemy"-tagged ship (this one, even) never stands for the other ship.
        engine::GameObject* stranger = engine::GameObject::Create("Stranger");
        stranger->SetTag("Enemy");
        // If this 50 were taken for the player's size, the distance would stop being 0 on the next
        // line.
        EventManager::RegisterShipSize(stranger->transform(), 50.0f);
        EXPECT_FLOAT_EQ(Var<float>(tree, "moveDistance"), 0.0f);
        // The second of the two needed sizes arrives, and both distances are written during this
        // call.
        EventManager::RegisterShipSize(player->transform(), 12.0f);
        EXPECT_FLOAT_EQ(Var<float>(tree, "moveDistance"), c.move);
        EXPECT_FLOAT_EQ(Var<float>(tree, "stopDistance"), c.stop);
    }
}

// Two halves: a placed ship whose agent was given no priority numbers the "UnassignedShip" agents
// 0, 1, 2 in creation order, and one whose agent already has a priority leaves them alone.
TEST_F(RoleSetUpTest, UnassignedShipsAreNumberedOnlyWhenThisAgentHasNoPriority) {
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Unassigned" + std::to_string(i));
        go->SetTag("UnassignedShip");
        agents.push_back(engine::GameObject::Create("Agent", go->transform())
                             ->AddComponent<engine::NavMeshAgent>());
    }
    Placed(SetAI::AItype::enemy_Wanderer);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(agents[i]->avoidancePriority(), i);

    // 50 lies outside the range 0 to 2 that numbering would hand out, so any renumbering by the
    // second ship would show.
    for (auto* agent : agents) agent->SetAvoidancePriority(50);
    engine::GameObject* go = engine::GameObject::Create("Assigned");
    // Put together by hand while inactive, so the agent's priority of 7 is already there when the
    // set-up looks at it.
    go->SetActive(false);
    go->AddComponent<engine::bt::BehaviorTree>();
    engine::GameObject::Create("Agent", go->transform())
        ->AddComponent<engine::NavMeshAgent>()
        ->SetAvoidancePriority(7);
    go->AddComponent<SetAI>()->behaviortrees = trees;
    go->SetActive(true);
    for (auto* agent : agents) EXPECT_EQ(agent->avoidancePriority(), 50);
}

// The Follow task must read the global "Player" each time it is asked. Setting the global twice
// shows that the target is not a copy taken at set-up.
TEST_F(RoleSetUpTest, ConvoyAllyFollowsTheCurrentPlayerAndAnEmptyTreeListAddsNothing) {
    SetAI* s = Placed(SetAI::AItype::ally_convoy);
    auto* follow = s->bt->FindTask<Follow>();
    ASSERT_NE(follow, nullptr);
    engine::GameObject* first = engine::GameObject::Create("FirstPlayer");
    engine::GameObject* second = engine::GameObject::Create("SecondPlayer");
    auto& globals = engine::bt::GlobalVariables::Instance();
    globals.SetVariableValue("Player", engine::Ref<engine::GameObject>(first));
    EXPECT_EQ(follow->target.Value().Get(), first);
    globals.SetVariableValue("Player", engine::Ref<engine::GameObject>(second));
    EXPECT_EQ(follow->target.Value().Get(), second);

    // This object is active when SetAI is added, and its tree list is empty. The set-up then
    // leaves it alone: no ship component, and the name is not replaced by a role name.
    engine::GameObject* go = engine::GameObject::Create("NoTrees");
    go->AddComponent<SetAI>()->AI = SetAI::AItype::enemy_Wanderer;
    EXPECT_EQ(go->GetComponent<Enemy>(), nullptr);
    EXPECT_EQ(go->name(), "NoTrees");
}

// Every tree the roles and the story ships run is content that builds (its tasks exist, its
// bindings name declared variables).
TEST_F(RoleSetUpTest, RoleAndStoryTreesBuild) {
    // The role trees are copied into a vector so that the four story trees can be appended and all
    // of them go through the same checks.
    std::vector<const char*> paths(content::Enemies::kRoleTrees.begin(),
                                   content::Enemies::kRoleTrees.end());
    for (const char* p : {content::Enemies::kAllyAttackTree, content::Enemies::kAllyMoveTree,
                          content::Enemies::kEnemyAttackTree, content::Enemies::kEnemyMoveTree}) {
        paths.push_back(p);
    }
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // A new capture for each path, so the error count below belongs to that tree alone and its
        // messages are printed if the check fails.
        engine::LogCapture log;
        auto behavior = engine::Resources::Load<engine::bt::ExternalBehavior>(path);
        // A tree that fails to load ends the whole test here, so the paths after it are not tried.
        ASSERT_NE(behavior, nullptr);
        auto* tree = engine::GameObject::Create("Tree")->AddComponent<engine::bt::BehaviorTree>();
        tree->SetExternalBehavior(behavior);
        EXPECT_NE(tree->RootTask(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
    }
}

}  // namespace
}  // namespace role_set_up_test
