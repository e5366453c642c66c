// Companions (stored health, death, when their fire stops), the orders to the allies (panel
// and tree flags) and the story enemy's script.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/AllyOrders.h"
#include "game/ai/ships/CompanionHealth.h"
#include "game/ai/ships/CompanionShip.h"
#include "game/ai/ships/NonShipEnemy.h"
#include "game/ai/ships/OnOrder.h"
#include "game/ai/ships/StoryEnemy.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/HealthModifierSaveData.h"

namespace allies_and_story_enemies_test {
namespace {

// Counts the fire orders the companion receives and passes them on to the real ship. The count
// rises before the base call, so it covers orders whether or not a shot comes of them.
class CountingCompanion : public CompanionShip {
public:
    int fired = 0;
    void FireCommand(::SlotType type) override {
        ++fired;
        CompanionShip::FireCommand(type);
    }
};

// Builds new content on each call, so trees given it share no variables through the test. The root
// OnOrder task binds its four events to the flags A, F, S and T; the start list turns on A and S,
// and its fifth entry has no flag to go with.
std::shared_ptr<engine::bt::ExternalBehavior> OrderTree() {
    return engine::bt::ExternalBehavior::FromJson(nlohmann::json::parse(R"({
      "$type": "ExternalBehavior",
      "variables": [
        {"name": "A", "type": "SharedBool", "value": false},
        {"name": "F", "type": "SharedBool", "value": false},
        {"name": "S", "type": "SharedBool", "value": false},
        {"name": "T", "type": "SharedBool", "value": false}
      ],
      "root": {"type": "OnOrder", "fields": {
        "Event1IsActive": {"variable": "A"}, "Event2IsActive": {"variable": "F"},
        "Event3IsActive": {"variable": "S"}, "Event4IsActive": {"variable": "T"},
        "SetEventActiveOnStart": [true, false, true, false, true]}}
    })"),
                                                  "Orders");
}

// The name must be one the tree declares and its value must hold a bool: the lookup result is used
// without a check.
bool Flag(engine::bt::BehaviorTree* tree, const char* name) {
    return std::get<bool>(tree->GetVariable(name)->GetValue().storage());
}

class AlliesTest : public ::testing::Test {
protected:
    // The tasks have to be registered before OrderTree content is used, since the JSON names its
    // task by type.
    AlliesTest() { RegisterAiTasks(); }
    // The events are static and outlive a test, while the tests add listeners that refer to their
    // own locals. The body runs before the harness member is destroyed, so the engine still exists
    // during the reset.
    ~AlliesTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }

    // Makes a companion with 200 health on an object of its own. Without data shipData stays
    // empty, which is the case where a stored record is not applied.
    CountingCompanion* Companion(bool withData) {
        engine::GameObject* go = engine::GameObject::Create("Companion");
        auto* h = go->AddComponent<CompanionHealth>();
        h->StartHealth = 200.0f;
        // Brings the current health in line with the StartHealth just set.
        h->ResetHealth();
        auto* ship = go->AddComponent<CountingCompanion>();
        if (withData) {
            ship->shipData = std::make_shared<EnemyShipData>();
            ship->shipData->Crew = 37.6f;
        }
        ship->InitHealth(1.0f, 1.0f);
        return ship;
    }

    engine::EngineTestHarness engine;
};

// The record is shared between test and ship, so what the ship writes on a hit can be read back
// here.
TEST_F(AlliesTest, CompanionStartsWithItsStoredHealthAndWritesMinusOneWhenItSinks) {
    CompanionShip* ship = Companion(true);
    auto record = std::make_shared<HealthModifierSaveData>();
    record->SetHealth(0.5f);
    ship->SetHealth(record);
    Health* h = ship->health();
    // The record holds a fraction of the full hull: 0.5 of 200 is 100. The crew comes from the
    // ship data, with 37.6 kept as the current value and the whole number 38 as the start value.
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(h->CurrentCrew(), 37.6f);
    EXPECT_EQ(h->StartCrew, 38);

    // 100 - 50 leaves 50, and 50 / 200 = 0.25.
    h->TakeDamage(50.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(record->Health(), 0.25f) << "every hit writes the hull fraction";
    // More than the 50 left, so the ship sinks and the record gets the marker -1 instead of a
    // fraction of 0.
    h->TakeDamage(500.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(record->Health(), -1.0f);

    // Had the record been applied, the health would be 100 here too.
    CompanionShip* bare = Companion(false);
    auto other = std::make_shared<HealthModifierSaveData>();
    other->SetHealth(0.5f);
    bare->SetHealth(other);
    EXPECT_FLOAT_EQ(bare->health()->CurrentHealth(), 200.0f) << "no ship data: not from the record";
}

// Two registered enemies: the first kill leaves it firing, the second stops it; kills of
// ships that never registered do not count.
TEST_F(AlliesTest, CompanionFiresUntilEveryRegisteredEnemyIsKilled) {
    CountingCompanion* ship = Companion(true);
    engine::Transform* a = engine::GameObject::Create("A")->transform();
    engine::Transform* b = engine::GameObject::Create("B")->transform();
    engine::Transform* prop = engine::GameObject::Create("Prop")->transform();
    EventManager::RegisterEnemy(a);
    EventManager::RegisterEnemy(b);
    ship->AddFireableComponent();  // the AI ship offers fire only with a weapon group
    ship->OnPlayerEnteredCone(1);
    EventManager::EnemyKilled(prop);
    EventManager::EnemyKilled(a);
    // Two registered less one kill. Had the prop counted, this would be 0 and the fire would have
    // stopped already.
    EXPECT_EQ(ship->enemyCount, 1);
    engine.StepSeconds(1.2f);
    const int afterFirst = ship->fired;
    EXPECT_GE(afterFirst, 3) << "still firing with one enemy left";
    // No frame runs between reading afterFirst and this kill, so the equality below allows not
    // even one more order after the last enemy dies.
    EventManager::EnemyKilled(b);
    engine.StepSeconds(1.2f);
    EXPECT_EQ(ship->fired, afterFirst);
}

// Orders reach every OnOrder of every tree; a tree that is gone hears nothing more.
TEST_F(AlliesTest, OrdersSetOneFlagInEveryTree) {
    std::vector<engine::bt::BehaviorTree*> trees;
    for (int i = 0; i < 2; ++i) {
        auto* tree = engine::GameObject::Create("Ally")->AddComponent<engine::bt::BehaviorTree>();
        tree->SetExternalBehavior(OrderTree());
        trees.push_back(tree);
    }
    // The start flags are set when the trees run, so they can't be checked before a frame has
    // passed.
    engine.Step();
    for (auto* tree : trees) {
        EXPECT_TRUE(Flag(tree, "A") && !Flag(tree, "F") && Flag(tree, "S") && !Flag(tree, "T"))
            << "the flags set on start (entries past the fourth ignored)";
    }
    engine::GameObject* panelObject = engine::GameObject::Create("Orders");
    auto* panel = panelObject->AddComponent<AllyOrders>();
    // Order 1 must clear what was on before it: afterwards F alone is set, although A and S were
    // on from the start.
    panel->GiveCommand(0);
    panel->GiveCommand(1);
    for (auto* tree : trees) {
        EXPECT_TRUE(!Flag(tree, "A") && Flag(tree, "F") && !Flag(tree, "S") && !Flag(tree, "T"));
    }
    // The panel still records the number it was given, and F stays on from the order before.
    panel->GiveCommand(7);
    EXPECT_EQ(static_cast<int>(panel->lastOrder), 7);
    EXPECT_TRUE(Flag(trees[0], "F")) << "an unknown order raises nothing";

    // Destroy takes effect with the frame, hence the step. trees[1] dangles from here on and must
    // not be used.
    engine::Object::Destroy(trees[1]->gameObject());
    engine.Step();
    // The second way for a task to go: its tree lives on but loses its content. The listener count
    // of 0 below covers both ways.
    trees[0]->SetExternalBehavior(nullptr);
    panel->GiveCommand(3);  // would reach freed tasks if they still listened
    EXPECT_EQ(EventManager::OnOrderTakeCommand.Count(), 0);
}

// The panel starts hidden at x = 100, and showing it moves it by MoveDistance to 100 - 300 = -200.
TEST_F(AlliesTest, PanelSlidesOnlyOnAChangeOfState) {
    engine::GameObject* go = engine::GameObject::Create("Orders");
    // Kept inactive until the position, distance and buttons are set, so that the panel becomes
    // active with all of them in place.
    go->SetActive(false);
    go->transform()->SetLocalPosition({100.0f, 20.0f, 0.0f});
    auto* panel = go->AddComponent<AllyOrders>();
    panel->MoveDistance = -300.0f;
    engine::GameObject* button = engine::GameObject::Create("Attack", go->transform());
    button->SetActive(false);
    panel->Buttons = {button};
    go->SetActive(true);
    EventManager::HideAllyCommandScreen();
    engine.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100.0f) << "hidden already";
    EventManager::ShowAllyCommandScreen();
    // A second slide from this repeated call would carry the panel past -200.
    EventManager::ShowAllyCommandScreen();
    // Checked before any frame runs: showing activates the buttons at once, not at the end of the
    // slide.
    EXPECT_TRUE(button->activeSelf());
    engine.StepSeconds(1.2f);
    EXPECT_NEAR(go->transform()->localPosition().x, -200.0f, 0.01f);
    EventManager::HideAllyCommandScreen();
    engine.StepSeconds(1.2f);
    EXPECT_NEAR(go->transform()->localPosition().x, 100.0f, 0.01f);
    EXPECT_TRUE(button->activeSelf()) << "the buttons stay active";
}

// Takes over the task registration, the harness and the event reset from AlliesTest.
class StoryEnemyTest : public AlliesTest {
protected:
    // Makes a story enemy with 100 health. The order trees merely serve as content to switch
    // between; these tests don't look at their flags.
    StoryEnemy* Story(bool withAttackTree) {
        engine::GameObject* go = engine::GameObject::Create("StoryEnemy");
        auto* h = go->AddComponent<Health>();
        h->StartHealth = 100.0f;
        h->ResetHealth();
        go->AddComponent<engine::bt::BehaviorTree>();
        auto* ship = go->AddComponent<StoryEnemy>();
        // Left empty, this is what keeps a hit from turning the ship hostile.
        if (withAttackTree) ship->AttackBehaviour = OrderTree();
        ship->MoveToPointBehaviour = OrderTree();
        ship->InitHealth(1.0f, 1.0f);
        return ship;
    }
};

TEST_F(StoryEnemyTest, HostilityRegistersAndCanReturnAfterAWait) {
    StoryEnemy* ship = Story(true);
    int registered = 0;
    // Counts announcements of this ship alone; the comparison adds 1 or 0.
    EventManager::OnRegisterEnemy.Add(
        this, [&](engine::Transform* t) { registered += t == ship->transform(); });
    ship->Wait();
    ship->BecomeHostile();
    // Already hostile, so the repeated call announces nothing.
    ship->BecomeHostile();
    EXPECT_EQ(registered, 1);
    EXPECT_TRUE(ship->behaviorTree()->enabled());
    // Waiting switches the tree off and ends the hostile state, so the next call counts as a new
    // turn.
    ship->Wait();
    EXPECT_FALSE(ship->behaviorTree()->enabled());
    ship->BecomeHostile();
    EXPECT_EQ(ship->state, StoryEnemyState::Hostile);
    EXPECT_EQ(registered, 2) << "each turn announces it; the battle lists it once";
}

// Turning hostile on a hit takes both an attack tree and a ship not marked NonCombatant; the
// second and third case each lack one of these.
TEST_F(StoryEnemyTest, HitsTurnACombatantHostileOnly) {
    struct Case {
        const char* name;
        bool attackTree;
        bool nonCombatant;
        StoryEnemyState after;
    };
    const Case cases[] = {
        {"combatant", true, false, StoryEnemyState::Hostile},
        {"non-combatant", true, true, StoryEnemyState::Waiting},
        {"no attack tree", false, false, StoryEnemyState::Waiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The listener of the round before refers to a count that has gone out of scope. The reset
        // has to come ahead of the Add below, or it would drop this round's listener as well.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        StoryEnemy* ship = Story(c.attackTree);
        ship->NonCombatant = c.nonCombatant;
        ship->Wait();
        int registered = 0;
        EventManager::OnRegisterEnemy.Add(this, [&](engine::Transform*) { ++registered; });
        ship->health()->TakeDamage(10.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        EXPECT_EQ(ship->state, c.after);
        EXPECT_EQ(registered, c.after == StoryEnemyState::Hostile ? 1 : 0);
        // 100 - 10 = 90 in all three cases, whatever the state does.
        EXPECT_FLOAT_EQ(ship->health()->CurrentHealth(), 90.0f) << "the health takes the hit";
    }
}

// curDestination counts the destinations handed out: 1, then 2, and the third call leaves it at 2,
// the size of the list.
TEST_F(StoryEnemyTest, MoveToPointWalksTheDestinationsOnce) {
    StoryEnemy* ship = Story(true);
    engine::GameObject* p1 = engine::GameObject::Create("P1");
    engine::GameObject* p2 = engine::GameObject::Create("P2");
    ship->Destinations = {p1, p2};
    ship->MoveToPoint();
    EXPECT_EQ(ship->curDestination, 1);
    ship->MoveToPoint();
    ship->MoveToPoint();
    EXPECT_EQ(ship->curDestination, 2) << "nothing past the last destination";
    EXPECT_EQ(ship->state, StoryEnemyState::Moving);
}

// Adding the component to an active object registers it, deactivating removes it and activating
// registers it again: two registrations and one removal, with no frame needed. The listeners go in
// first so that the first registration is counted.
TEST_F(StoryEnemyTest, NonShipEnemyCountsWhileActive) {
    int registered = 0, removed = 0;
    EventManager::OnRegisterEnemy.Add(this, [&](engine::Transform*) { ++registered; });
    EventManager::OnEnemyRemoved.Add(this, [&](engine::Transform*) { ++removed; });
    engine::GameObject* go = engine::GameObject::Create("Tower");
    go->AddComponent<NonShipEnemy>();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(registered, 2);
    EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace allies_and_story_enemies_test
