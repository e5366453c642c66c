// The battle manager: registries and priorities, the kill count and the endings it starts,
// target choice and range tracking, and the battle-wide requests.
#include "game/missions/battle/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bt/GlobalVariables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/render/Camera.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/damage/PlayerHealth.h"

namespace game_manager_test {
namespace {

using engine::Vector3;

// An AI ship that records the avoidance priority the manager gives it; it spawns no hull and
// runs no tree.
class RecordingAiShip : public ::Enemy {
public:
    // Not owned: AiShip points it at the fixture's vector right after adding the component. While
    // it is null, priorities are dropped without a record.
    std::vector<std::pair<std::string, int>>* priorities = nullptr;
    // Pairs land in the order the manager hands out numbers, so a comparison with this list checks
    // the sequence as well as the values.
    void SetNavAgentPriority(int priority) override {
        if (priorities) priorities->emplace_back(gameObject()->name(), priority);
    }

protected:
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

// A land target (fort, shore battery) that stays still and announces nothing by itself.
class TestFort : public GroundEnemy {
protected:
    void Start() override {}
    void Update() override {}
};

// The event hub, the global variables, the time scale and the pause flag are static and outlive a
// test. The constructor and destructor therefore put them back, and the manager under test is
// built fresh for each test.
class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        // Lists published under names such as EnemyList by an earlier test would otherwise still
        // be readable through Global.
        engine::bt::GlobalVariables::Instance().Reset();
        LostFocusState::PauseOnLostFocus = true;
        // The handlers capture this while the hub is static, so they must be gone before the
        // fixture is. They are added ahead of the manager, so whatever it announces from its
        // creation on is recorded.
        EventManager::OnShowLoot.Add(this, [this] { endings.emplace_back("loot"); });
        EventManager::OnShowVictoryAnimation.Add(this, [this](const std::function<void()>& cb) {
            endings.emplace_back("victory");
            // Kept rather than run, so that reaching the victory animation and what follows it can
            // be tested separately.
            victoryCallback = cb;
        });
        EventManager::OnTargetChanged.Add(
            this, [this](engine::Transform* t) { targetChanges.push_back(t); });
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The manager goes through one frame before the test body registers its first ship.
        engine.Step();
    }
    ~GameManagerTest() override {
        // A destructor body runs before the members are destroyed, so the harness and the
        // recording vectors still exist during this reset.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        // LastKillTest leaves the scale at 0, which would freeze scaled time in the next test.
        engine::Time::SetTimeScale(1.0f);
        LostFocusState::PauseOnLostFocus = true;
    }

    // Makes a bare object and announces nothing; the test decides whether it becomes a player, an
    // ally, an enemy or a prop.
    engine::Transform* Ship(const std::string& name, Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // The recorder is connected before the ship is returned, so a priority given during
    // registration is not missed. Registering it as ally or enemy is left to the caller.
    engine::Transform* AiShip(const std::string& name) {
        engine::Transform* ship = Ship(name);
        ship->gameObject()->AddComponent<RecordingAiShip>()->priorities = &priorities;
        return ship;
    }
    // This name hides the global class inside the fixture, which is why the AI ship above derives
    // from ::Enemy. The ship has no AI component but still raises the kill count; only a fort is
    // left out.
    engine::Transform* Enemy(const std::string& name, Vector3 at = {}) {
        engine::Transform* ship = Ship(name, at);
        EventManager::RegisterEnemy(ship);
        return ship;
    }
    static std::vector<std::string> Names(const engine::bt::GameObjectList& list) {
        std::vector<std::string> names;
        for (const auto& r : list) names.push_back(r ? r->name() : "<none>");
        return names;
    }
    // Returns the shared list itself, not a copy of its elements, so later additions show through
    // the pointer. A missing variable and one of another type both give null.
    static std::shared_ptr<engine::bt::GameObjectList> Global(const char* name) {
        auto var = engine::bt::GlobalVariables::Instance().GetVariable(name);
        if (!var) return nullptr;
        const engine::bt::VariableValue value = var->GetValue();
        const auto* list = std::get_if<engine::bt::GameObjectListPtr>(&value.storage());
        return list ? *list : nullptr;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::EngineTestHarness engine{0.05f};
    GameManager* manager = nullptr;
    std::vector<std::pair<std::string, int>> priorities;
    std::vector<std::string> endings;
    std::function<void()> victoryCallback;
    std::vector<engine::Transform*> targetChanges;
};

TEST_F(GameManagerTest, RegistrationNumbersAlliesAndEnemiesAndCountsOnlyShips) {
    EXPECT_EQ(GameManager::Instance(), manager);
    engine::Transform* player = Ship("Player");
    EventManager::RegisterPlayer(player);
    EventManager::RegisterAlly(AiShip("AllyA"));
    EventManager::RegisterAlly(AiShip("AllyB"));
    EventManager::RegisterEnemy(AiShip("E1"));
    // The fort is registered between E1 and E2 so that E2 receiving 2 shows that no number was
    // used up on it.
    engine::Transform* fort = Ship("Fort");
    fort->gameObject()->AddComponent<TestFort>();
    EventManager::RegisterEnemy(fort);
    EventManager::RegisterEnemy(AiShip("E2"));
    EventManager::RegisterEnemy(AiShip("E3"));

    EXPECT_EQ(manager->Player(), player);
    // The player (no AI ship) takes ally number 1; forts take no enemy number.
    const std::vector<std::pair<std::string, int>> expected = {
        {"AllyA", 2}, {"AllyB", 3}, {"E1", 1}, {"E2", 2}, {"E3", 3}};
    EXPECT_EQ(priorities, expected);
    // Four enemies were registered, but the fort does not count: 4 - 1 = 3.
    EXPECT_EQ(manager->KillCount(), 3);
    // These must be assertions, because the comparisons below dereference both pointers.
    ASSERT_TRUE(Global("AllyList"));
    ASSERT_TRUE(Global("EnemyList"));
    EXPECT_EQ(Names(*Global("AllyList")), (std::vector<std::string>{"Player", "AllyA", "AllyB"}));
    EXPECT_EQ(Names(*Global("EnemyList")), (std::vector<std::string>{"E1", "Fort", "E2", "E3"}));
    // The trees hold the manager's own list: a later ship shows without publishing again.
    auto published = Global("EnemyList");
    Enemy("E4");
    // The pointer was taken when the list held E1, Fort, E2 and E3; E4 makes five.
    EXPECT_EQ(published->size(), 5u);
}

struct LastKillCase {
    // Becomes part of the generated test name, so it may hold only letters and digits.
    const char* name;
    bool hasRecord;
    // Wins over cargo: the IgnoreDeath case carries cargo and still expects no ending and an
    // untouched pause flag.
    bool ignoreDeath;
    // Suppresses the victory animation but not the loot window: Story ends with nothing,
    // StoryWithCargo with loot. The pause flag is switched off in both.
    bool storyQuest;
    bool cargo;
    std::vector<std::string> endings;  // after the 1.5 s of real time
    // The value of LostFocusState::PauseOnLostFocus expected once the last kill is reported. It
    // stays true where the death is ignored or there is no record.
    bool pauseOnLostFocus;
};

class LastKillTest : public GameManagerTest, public ::testing::WithParamInterface<LastKillCase> {};

TEST_P(LastKillTest, TheLastCountedKillEndsTheBattleAsTheRecordSays) {
    const LastKillCase& c = GetParam();
    if (c.hasRecord) {
        auto record = std::make_shared<MissionMap::EnemyShipData>();
        record->IgnoreDeath = c.ignoreDeath;
        record->IsStoryQuest = c.storyQuest;
        // One stack is enough to turn the ending from victory into loot.
        if (c.cargo) record->Cargo.push_back(std::make_shared<InventoryItem>(ItemType::Lumber, 5));
        PlayerData::CurrentEnemy = record;
    }
    engine::Transform* a = Enemy("A");
    engine::Transform* b = Enemy("B");
    EventManager::EnemyKilled(a);
    // A loot window or a menu may have frozen the game: the delay runs on real time.
    engine::Time::SetTimeScale(0.0f);
    // Two seconds is longer than the ending's delay, so silence here means the first kill, which
    // takes the count from 2 to 1, started nothing.
    engine.StepSeconds(2.0f);
    EXPECT_TRUE(endings.empty());
    EXPECT_TRUE(LostFocusState::PauseOnLostFocus);

    EventManager::EnemyKilled(b);
    engine.StepSeconds(1.3f);
    EXPECT_TRUE(endings.empty()) << "nothing before 1.5 s";
    // Checked while the delay is still running: the flag changes ahead of the ending, not together
    // with it.
    EXPECT_EQ(LostFocusState::PauseOnLostFocus, c.pauseOnLostFocus);
    // 1.3 + 0.4 = 1.7 s, just past the delay.
    engine.StepSeconds(0.4f);
    // Compares the whole list, so a second ending or a victory next to the loot would fail too.
    EXPECT_EQ(endings, c.endings);
    EXPECT_EQ(manager->KillCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LastKillTest,
    ::testing::Values(LastKillCase{"Cargo", true, false, false, true, {"loot"}, false},
                      LastKillCase{"Plain", true, false, false, false, {"victory"}, false},
                      LastKillCase{"Story", true, false, true, false, {}, false},
                      LastKillCase{"StoryWithCargo", true, false, true, true, {"loot"}, false},
                      LastKillCase{"IgnoreDeath", true, true, false, true, {}, true},
                      LastKillCase{"NoRecord", false, false, false, false, {}, true}),
    [](const ::testing::TestParamInfo<LastKillCase>& info) { return info.param.name; });

TEST_F(GameManagerTest, ARepeatedRegistrationAndForeignKillsLeaveTheCountRight) {
    PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
    engine::Transform* story = Enemy("Story");
    engine::Transform* other = Enemy("Other");
    // A story ship turning hostile again announces itself again: still one ship.
    EventManager::RegisterEnemy(story);
    // A second entry for the same ship would give 3 here, and the battle could not end after two
    // kills.
    EXPECT_EQ(manager->KillCount(), 2);
    EXPECT_EQ(Global("EnemyList")->size(), 2u);

    // A prop, an unregistered ship and a fort: none of them counts down.
    engine::Transform* fort = Ship("Fort");
    fort->gameObject()->AddComponent<TestFort>();
    EventManager::RegisterEnemy(fort);
    // Barrel was never registered, while the fort is in EnemyList but outside the count; the two
    // reports take different paths to the same result.
    EventManager::EnemyKilled(Ship("Barrel"));
    EventManager::EnemyKilled(fort);
    // The same ship reported sunk twice counts once.
    EventManager::EnemyKilled(story);
    EventManager::EnemyKilled(story);
    // Two ships less one kill. If the repeated report counted, the value would be 0 and the ending
    // would start with Other still afloat.
    EXPECT_EQ(manager->KillCount(), 1);
    engine.StepSeconds(2.0f);
    EXPECT_TRUE(endings.empty()) << "an enemy is still afloat";

    EventManager::EnemyKilled(other);
    engine.StepSeconds(2.0f);
    EXPECT_EQ(endings, (std::vector<std::string>{"victory"}));
}

TEST_F(GameManagerTest, TheVictoryCallbackOpensTheRecordsMenu) {
    PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
    EventManager::EnemyKilled(Enemy("A"));
    engine.StepSeconds(2.0f);
    // Calling an empty std::function throws, so the test stops here if the animation was not
    // requested.
    ASSERT_TRUE(victoryCallback);
    // Without a menu manager the callback logs and returns.
    victoryCallback();
}

TEST_F(GameManagerTest, TheDestructionEffectGoesToTheWorldPositionOfTheSunkShip) {
    engine::Transform* effectTemplate = Ship("Smoke");
    manager->EnemyDestroyedEffect = engine::Ref<engine::Transform>(effectTemplate);
    engine::Transform* spawned = Ship("SmokeCopy");
    // Plays the part of the spawner: the manager asks with its template and moves the transform it
    // gets back. The lambda holds locals by reference, so it must not be called after the test
    // body returns.
    EventManager::OnRequestSpawnProjectile.Add(this, [&](engine::Transform* requested) {
        EXPECT_EQ(requested, effectTemplate);
        return spawned;
    });
    engine::Transform* fleet = Ship("Fleet", {100, 0, 50});
    engine::Transform* ship = Ship("Ship");
    ship->SetParent(fleet);
    // Set after parenting, so it is an offset from the fleet: 100 + 5, 0 and 50 + 0 give the world
    // position (105, 0, 50). Using the local position would put the smoke at (5, 0, 0).
    ship->SetLocalPosition({5, 0, 0});
    EventManager::RegisterEnemy(ship);
    EventManager::EnemyKilled(ship);
    // No step lies between the kill and this check, so the effect is placed within the EnemyKilled
    // call itself.
    EXPECT_EQ(spawned->position(), (Vector3{105, 0, 50}));
}

// Ships seen by a camera at the origin looking along +z, with the player beside it.
class TargetTest : public GameManagerTest {
protected:
    TargetTest() {
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        // The player stays at the origin like the camera, so a ship's coordinates give its
        // distance from both.
        player = Ship("Player");
        EventManager::RegisterPlayer(player);
    }
    // Registers first, then reports the ship visible. That alone does not make it a target
    // candidate; it enters inRangeTargets only when the periodic range check runs.
    engine::Transform* Visible(const std::string& name, Vector3 at) {
        engine::Transform* ship = Enemy(name, at);
        EventManager::ShipBecameVisible(ship);
        return ship;
    }
    engine::Transform* player = nullptr;
};

TEST_F(TargetTest, TheBestTargetIsTheNearOneElseTheOneNearestTheScreenCentre) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Vector3>> ships;
        std::string best;
    };
    // Centre: Side is off axis by 60/200 = 0.3 and Ahead by 5/250 = 0.02, so Ahead wins although
    // it is farther away. Tie: both are off by 40/200 = 0.2. Near: Close is about 108 away and
    // wins despite being far off the axis, while the ships of the other cases, at about 204 and
    // beyond, are outside the near filter.
    const std::vector<Case> cases = {
        // Both beyond the near filter: the one nearer the centre of the view.
        {"centre", {{"Side", {60, 0, 200}}, {"Ahead", {5, 0, 250}}}, "Ahead"},
        // Equally far from the centre: the first in the list.
        {"tie", {{"Left", {-40, 0, 200}}, {"Right", {40, 0, 200}}}, "Left"},
        // One within the near filter: only it counts, wherever it shows.
        {"near", {{"Ahead", {0, 0, 300}}, {"Close", {90, 0, 60}}}, "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Transform*> ships;
        for (const auto& [name, at] : c.ships) ships.push_back(Visible(name, at));
        engine.StepSeconds(1.0f);  // the range check moves them in, one per pass
        // With a ship still missing from the list, the choice below would prove nothing.
        ASSERT_EQ(manager->inRangeTargets.size(), ships.size());
        // Drops changes recorded while the ships were coming into range, so that exactly one entry
        // belongs to the request.
        targetChanges.clear();
        // The answer passed to the callback is ignored; the choice is read from the target change
        // that the request announces.
        EventManager::RequestBestVisibleTarget([](engine::Transform*) {});
        ASSERT_EQ(targetChanges.size(), 1u);
        EXPECT_EQ(targetChanges[0]->name(), c.best);
        // The ships stay registered as enemies, but must leave the visible set or they would
        // compete in the next case and upset its size check.
        for (engine::Transform* s : ships) EventManager::ShipBecameInvisible(s);
        EventManager::TargetChanged(nullptr);
    }
}

TEST_F(TargetTest, ATargetSailingOutOfRangeIsDroppedForTheBestRemaining) {
    // Visible but out of range, so it must not be picked when the other ship drops out.
    engine::Transform* far = Visible("Far", {0, 0, 500});
    engine::Transform* ship = Visible("Ship", {0, 0, 300});
    engine.StepSeconds(1.0f);
    ASSERT_EQ(manager->inRangeTargets.size(), 1u);
    EXPECT_EQ(manager->inRangeTargets[0].Get(), ship);
    EventManager::TargetChanged(ship);
    // Making the ship the target was itself recorded; only the change caused by losing it should
    // remain.
    targetChanges.clear();

    // In range at 300 and out of it at 401, so the limit lies between the two.
    ship->SetPosition({0, 0, 401});
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(manager->inRangeTargets.empty());
    ASSERT_EQ(targetChanges.size(), 1u);
    EXPECT_EQ(targetChanges[0], nullptr) << "nothing left in range";
    EXPECT_EQ(manager->Target(), nullptr);
    // Leaving range does not end visibility: both ships stay in this list and can come back into
    // range without a new visibility event.
    EXPECT_EQ(manager->visibleTargets.size(), 2u);
    (void)far;
}

TEST_F(TargetTest, RangeIsMeasuredBetweenWorldPositions) {
    // The ship is a child of a formation far away: its local position alone is near.
    engine::Transform* formation = Ship("Formation", {0, 0, 1000});
    engine::Transform* ship = Ship("Child");
    ship->SetParent(formation);
    // In the world the ship stands at 1000 + 10 = 1010, out of range, while 10 on its own would be
    // well inside.
    ship->SetLocalPosition({0, 0, 10});
    EventManager::RegisterEnemy(ship);
    EventManager::ShipBecameVisible(ship);
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(manager->inRangeTargets.empty());
    // Only the parent moves. The child's local position is unchanged, yet its world distance falls
    // to 100 + 10 = 110 and the next checks take it in.
    formation->SetPosition({0, 0, 100});
    engine.StepSeconds(1.0f);
    EXPECT_EQ(manager->inRangeTargets.size(), 1u);
}

TEST_F(GameManagerTest, RequestsAnswerFromTheManagersState) {
    EXPECT_FLOAT_EQ(EventManager::RequestDifficulty(), 1.0f);
    EventManager::BoardingComplete(true);
    EXPECT_TRUE(EventManager::IsBoardingComplete());
    EventManager::FreezeGame(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EventManager::FreezeGame(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The first target change of the battle, even to none, is the one that plays the spotted
    // line.
    EXPECT_FALSE(manager->shipSpottedPlayed);
    EventManager::TargetChanged(nullptr);
    EXPECT_TRUE(manager->shipSpottedPlayed);
    engine::Transform* target = Ship("Target");
    EventManager::TargetChanged(target);
    engine::Transform* answered = nullptr;
    // The answer arrives during the call, so it can be compared without stepping the engine.
    EventManager::RequestTarget([&](engine::Transform* t) { answered = t; });
    EXPECT_EQ(answered, target);

    int killed = 0;
    EventManager::OnPlayerKilled.Add(this, [&] { ++killed; });
    // The request is passed on as a single OnPlayerKilled within the same call.
    EventManager::PreKillPlayer();
    EXPECT_EQ(killed, 1);
}

TEST_F(GameManagerTest, TheEmergencyRepairRestoresTheHullAndATenthOfTheCrew) {
    engine::Transform* player = Ship("Player");
    auto* health = player->gameObject()->AddComponent<PlayerHealth>();
    health->StartHealth = 100.0f;
    health->StartCrew = 25;
    // Starts well below full, with hull 10 of 100 and crew 5 of 25, so that both effects of the
    // repair can be seen.
    health->ResetHealth(10.0f, 5.0f);
    EventManager::RegisterPlayer(player);
    EventManager::EmergencyRepairShip();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
    // The crew is added to, not refilled: 5 + 2 = 7. Without the whole-number division it would be
    // 7.5.
    EXPECT_FLOAT_EQ(health->CurrentCrew(), 7.0f);  // 25 / 10 = 2 crew, whole numbers
}

TEST_F(GameManagerTest, TheInstanceReadsEmptyOnceTheManagerIsGone) {
    ASSERT_EQ(GameManager::Instance(), manager);
    engine::Object::Destroy(manager->gameObject());
    // Lets the destruction take effect. From here on the fixture's manager pointer dangles and
    // must not be dereferenced.
    engine.Step();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    // Its handlers are off the hub.
    EventManager::RegisterEnemy(AiShip("Late"));
    // A handler still attached would have given Late an enemy number, as in the registration test.
    EXPECT_TRUE(priorities.empty());
}

}  // namespace
}  // namespace game_manager_test
