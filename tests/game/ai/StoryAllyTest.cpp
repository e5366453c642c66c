// The story ally: its choice of targets among the registered enemies, its repeating fire, and
// its health in and out of a settlement convoy quest.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/bt/GlobalVariables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/ships/damage/Health.h"

namespace story_ally_test {
namespace {

// Counts the fire commands the ship gives its weapon groups.
class CountingAlly : public StoryAlly {
public:
    int fired = 0;
    void FireCommand(::SlotType type) override {
        // Counted before the base class decides anything, so this is the number of commands given,
        // not of shots fired.
        ++fired;
        StoryAlly::FireCommand(type);
    }
};

class StoryAllyTest : public ::testing::Test {
protected:
    StoryAllyTest() {
        // The global variables and the current quest outlive a test. Clearing them first means
        // that "AllyTarget" cannot hold an object from an earlier one.
        engine::bt::GlobalVariables::Instance().Reset();
        QuestManager::SetCurrentSettlementQuest(nullptr);
    }
    ~StoryAllyTest() override {
        QuestManager::SetCurrentSettlementQuest(nullptr);
        PlayerData::ConvoyHealthModifier = 0.0f;
        // Drops the event handlers, some of which capture this fixture or a test's local
        // variables, before any of it is destroyed.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }

    // An ally whose health has `hull` start health, not yet started.
    CountingAlly* Ally(float hull = 120.0f) {
        engine::GameObject* go = engine::GameObject::Create("StoryAlly");
        // The health component is added and filled before the ally, so it is already on the object
        // when the ally is created.
        auto* h = go->AddComponent<Health>();
        h->StartHealth = hull;
        h->ResetHealth();
        return go->AddComponent<CountingAlly>();
    }
    // Just a named object without any ship component: the enemy events pass transforms, and the
    // ally's choice of target needs no more than that.
    static engine::Transform* EnemyShip(const char* name) {
        return engine::GameObject::Create(name)->transform();
    }
    static engine::GameObject* AllyTarget() {
        auto v = engine::bt::GlobalVariables::Instance().GetVariable("AllyTarget");
        // A variable that does not exist is read as an empty reference, so the result is null. An
        // existing one must hold a game object reference, or std::get throws.
        auto value =
            v ? v->GetValue() : engine::bt::VariableValue(engine::Ref<engine::GameObject>());
        return std::get<engine::Ref<engine::GameObject>>(value.storage()).Get();
    }
    // False still sets a quest, a rescue one. To have no quest at all, a test sets nullptr itself.
    static void ConvoyQuest(bool convoy) {
        std::shared_ptr<SettlementQuestMissionData> data;
        if (convoy) {
            data = std::make_shared<SettlementConvoyQuestData>();
            data->_settlementQuestData = std::make_shared<SettlementConvoyQuest>();
        } else {
            data = std::make_shared<SettlementQuestMissionData>();
            data->_settlementQuestData = std::make_shared<SettlementRescueQuest>();
        }
        QuestManager::SetCurrentSettlementQuest(data);
    }

    engine::EngineTestHarness engine;
};

TEST_F(StoryAllyTest, FirstRegisteredEnemyIsTheTargetAndATwiceRegisteredOneIsListedOnce) {
    // The ally comes first because it learns of enemies from the registration events.
    StoryAlly* ally = Ally();
    engine::Transform* a = EnemyShip("A");
    engine::Transform* b = EnemyShip("B");
    EventManager::RegisterEnemy(a);
    EventManager::RegisterEnemy(b);
    EventManager::RegisterEnemy(a);
    ASSERT_EQ(ally->enemyTransforms.size(), 2u);
    EXPECT_EQ(ally->currentTarget.Get(), a);
    EXPECT_EQ(AllyTarget(), a->gameObject());
}

// The current target dies with two others left: one of them, drawn at random, is the new
// target and "AllyTarget" at once. Another enemy's death leaves the target alone.
TEST_F(StoryAllyTest, DeadTargetIsReplacedByARandomRemainingEnemy) {
    std::set<std::string> picked;
    // Each seed gives one repeatable draw, and `picked` gathers the winners' names. Twenty rounds
    // give both remaining enemies a chance to turn up.
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // Disconnects the ally of the previous round. Otherwise it would answer these events too
        // and could overwrite the shared "AllyTarget".
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        StoryAlly* ally = Ally();
        engine::Transform* first = EnemyShip("First");
        engine::Transform* second = EnemyShip("Second");
        engine::Transform* third = EnemyShip("Third");
        for (engine::Transform* e : {first, second, third}) EventManager::RegisterEnemy(e);
        EventManager::EnemyKilled(first);
        engine::Transform* now = ally->currentTarget.Get();
        ASSERT_TRUE(now == second || now == third);
        EXPECT_EQ(AllyTarget(), now->gameObject());
        picked.insert(now->gameObject()->name());
        engine::Transform* other = now == second ? third : second;
        EventManager::EnemyRemoved(other);  // a removal counts as a death
        EXPECT_EQ(ally->currentTarget.Get(), now);
        // Three were registered, one was killed and one removed, so only the current target is
        // left.
        EXPECT_EQ(ally->enemyTransforms.size(), 1u);
    }
    EXPECT_EQ(picked.size(), 2u) << "both remaining enemies can be drawn";
}

TEST_F(StoryAllyTest, LastEnemyDeadStopsTheRepeatingFireAndKeepsTheDeadTarget) {
    CountingAlly* ally = Ally();
    // The cone is entered before any enemy is registered, so the ally has nobody to fire at.
    ally->OnPlayerEnteredCone(1);
    EXPECT_EQ(ally->fired, 0) << "no fire while it knows no enemy";

    engine::Transform* enemy = EnemyShip("Enemy");
    EventManager::RegisterEnemy(enemy);
    ally->OnPlayerEnteredCone(1);
    engine.StepSeconds(1.2f);
    const int whileEnemy = ally->fired;
    // One command on entry and one each at 0.5 and 1.0 seconds make three within 1.2 seconds.
    EXPECT_GE(whileEnemy, 3) << "the side fires once, then is offered every 0.5 s";

    EventManager::EnemyKilled(enemy);
    // The same span gave at least three commands before, so an unchanged count shows that the
    // repeating fire has stopped.
    engine.StepSeconds(1.2f);
    EXPECT_EQ(ally->fired, whileEnemy);
    // The target is replaced only when another enemy remains, so the reference to the dead one
    // stays.
    EXPECT_EQ(ally->currentTarget.Get(), enemy);
}

// Health set-up: none of the settlement quests, a convoy quest and any other settlement quest.
TEST_F(StoryAllyTest, HealthSetUpBySettlementQuest) {
    struct Case {
        const char* name;
        bool quest;
        bool convoy;
        float expectedHull;
        bool turnsHostileWhenHit;
    };
    // The convoy ally starts with 120 x 0.4 = 48. The other two rows keep the full 120.
    const Case cases[] = {
        {"no settlement quest", false, false, 120.0f, true},
        {"convoy quest", true, true, 48.0f, true},
        {"other settlement quest", true, false, 120.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestManager::SetCurrentSettlementQuest(nullptr);
        if (c.quest) ConvoyQuest(c.convoy);
        // Set in every row, so the rows without a convoy show that the modifier is ignored there.
        PlayerData::ConvoyHealthModifier = 0.4f;
        StoryAlly* ally = Ally(120.0f);
        ally->InitHealth(1.0f, 1.0f);
        Health* h = ally->health();
        // Read before the hit below, which would change the value.
        EXPECT_FLOAT_EQ(h->CurrentHealth(), c.expectedHull);
        h->TakeDamage(10.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        EXPECT_EQ(ally->state == StoryEnemyState::Hostile, c.turnsHostileWhenHit);
    }
}

TEST_F(StoryAllyTest, SinkingRaisesOnKilledThenAllyKilled) {
    // A hull of 10 against 50 damage sinks the ally in one hit.
    StoryAlly* ally = Ally(10.0f);
    ally->InitHealth(1.0f, 1.0f);
    // Both handlers write to one list, so comparing it whole checks the order and that each event
    // is raised exactly once.
    std::vector<std::string> journal;
    ally->OnKilled.AddListener([&] { journal.push_back("OnKilled"); });
    EventManager::OnAllyKilled.Add(this, [&](engine::Transform* t) {
        journal.push_back(t == ally->transform() ? "AllyKilled" : "other");
    });
    ally->health()->TakeDamage(50.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnKilled", "AllyKilled"}));
}

TEST_F(StoryAllyTest, SavedHealthIsTheHullFractionAndAMissingStartHealthSavesNothing) {
    StoryAlly* ally = Ally(120.0f);
    ally->health()->ResetHealth(30.0f);
    EventManager::SaveAllyHealth();
    // 30 of 120 is 0.25. The same fraction goes to the static field and to the saved preferences,
    // where the default of -1 would reveal a missing key.
    EXPECT_FLOAT_EQ(PlayerData::ConvoyHealthModifier, 0.25f);
    EXPECT_FLOAT_EQ(SecurePlayerPrefs::GetFloat("SettlementConvoyHealth", -1.0f), 0.25f);

    // Disconnects the first ally, which would otherwise answer the second save with its own 0.25
    // and hide what the unset one does.
    engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    // A start health of -1 stands for one that was never set.
    StoryAlly* unset = Ally(-1.0f);
    (void)unset;
    EventManager::SaveAllyHealth();
    EXPECT_FLOAT_EQ(PlayerData::ConvoyHealthModifier, 0.25f) << "no division by a missing start";
}

TEST_F(StoryAllyTest, ScriptStatesAndTheOrderPanel) {
    StoryAlly* ally = Ally();
    int shown = 0, hidden = 0;
    EventManager::OnShowAllyCommandScreen.Add(this, [&] { ++shown; });
    EventManager::OnHideAllyCommandScreen.Add(this, [&] { ++hidden; });
    ally->Wait();
    ally->Wait();
    EXPECT_EQ(hidden, 1) << "a second wait changes nothing";
    ally->MoveToPoint();
    ally->MoveToPoint();
    EXPECT_EQ(ally->state, StoryEnemyState::Moving);
    EXPECT_EQ(ally->curDestination, 2) << "every call counts";
    // Unlike Wait, MoveToPoint acts on every call, so each of the two shows the panel again.
    EXPECT_EQ(shown, 2);
    ally->BecomeHostile();
    ally->BecomeHostile();
    EXPECT_EQ(ally->state, StoryEnemyState::Hostile);
    // Two moves and one change to hostile make three. The second BecomeHostile finds the state
    // already set and shows nothing.
    EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace story_ally_test
