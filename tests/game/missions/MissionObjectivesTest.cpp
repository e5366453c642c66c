// Missions, their objectives and conditions, the trigger tracker and the objective line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/objectives/Mission.h"
#include "game/missions/objectives/MissionContentCheck.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/missions/objectives/MissionObjectiveUI.h"
#include "game/missions/objectives/ObjectiveConditions.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/ships/damage/Health.h"

namespace mission_objectives_test {
namespace {

using engine::Vector3;

// Helpers build condition records, MakeMission wraps them into objectives, and the next frame
// starts the mission. Tests then report deaths through EventManager or let time pass. The events
// list shows the order of what was raised, and the captured log shows how the mission ended.
class MissionTest : public ::testing::Test {
protected:
    MissionTest() {
        // The display tests compare whole translated lines, so the language must not depend on an
        // earlier test.
        engine::LocalizationManager::SetCurrentLanguage("English");
        MissionEvents::OnMissionInitialize.Add(this,
                                               [this](Mission*) { events.push_back("init"); });
        MissionEvents::OnRegisterMissionData.Add(
            this, [this](const std::shared_ptr<MissionData>&) { events.push_back("data"); });
        MissionEvents::OnNewObjectiveBegin.Add(this, [this] { events.push_back("objective"); });
        MissionEvents::OnMissionBegin.Add(this, [this] { events.push_back("begin"); });
        MissionEvents::OnObjectiveComplete.Add(this, [this] { events.push_back("complete"); });
        // "mission" stands for the event raised before completion, and "defeat" below for the
        // request to play the defeat animation. Neither is MissionEvents::MissionComplete or
        // MissionFail.
        EventManager::OnPreMissionComplete.Add(this, [this] { events.push_back("mission"); });
        EventManager::OnShowDefeatAnimation.Add(
            this, [this](const std::function<void()>&) { events.push_back("defeat"); });
    }
    // The harness is declared first and would be destroyed last, after the events list. Resetting
    // it here takes the scene down while the list that the handlers write to still exists.
    ~MissionTest() override { engine.Reset(); }

    // A bare object is enough for most tests, because the conditions recognise their targets by
    // transform.
    engine::Transform* Ship(const char* name = "Ship") {
        return engine::GameObject::Create(name)->transform();
    }
    // The list has to be created before ships can be added. Passing no ships gives a group with an
    // empty list, and a ship passed twice is kept twice; both cases are used below.
    static std::shared_ptr<MissionDestructibles> Group(std::vector<engine::Transform*> ships) {
        auto group = std::make_shared<MissionDestructibles>();
        group->DestructibleItems.emplace();
        for (engine::Transform* t : ships) group->DestructibleItems->push_back(t);
        return group;
    }
    static ObjectiveConditionData Destroy(std::shared_ptr<MissionDestructibles> group,
                                          std::uint32_t required) {
        ObjectiveConditionData record;
        record.ConditionType = ConditionType::DestroyTargets;
        record.Destructibles = {std::move(group)};
        record.RequiredTargets = required;
        return record;
    }
    // Running out of time fails the objective by default. With successOnZero it completes the
    // objective instead.
    static ObjectiveConditionData Timer(float seconds, bool successOnZero = false) {
        ObjectiveConditionData record;
        record.ConditionType = ConditionType::TimeLimit;
        record.TimeLimit = seconds;
        record.SuccessOnZero = successOnZero;
        return record;
    }
    // Refers by index to a record in the mission's GlobalConditions, so several objectives can
    // share one running condition.
    static ObjectiveConditionData Global(int index) {
        ObjectiveConditionData record;
        record.ConditionType = ConditionType::SubscribeToGlobal;
        record.GlobalIndex = index;
        return record;
    }
    // A mission whose objectives hold the given records; started by the next frame.
    Mission* MakeMission(std::vector<std::vector<ObjectiveConditionData>> objectives,
                         std::vector<ObjectiveConditionData> global = {}) {
        engine::GameObject* go = engine::GameObject::Create("Mission");
        // The mission is kept inactive until its objectives and global records are filled in, so
        // it cannot start without them.
        go->SetActive(false);
        auto* mission = go->AddComponent<Mission>();
        for (auto& records : objectives) {
            mission->Objectives.push_back(std::make_shared<MissionObjective>(std::move(records)));
        }
        mission->GlobalConditions = std::move(global);
        go->SetActive(true);
        return mission;
    }

    // Frames last 0.1 s, so StepSeconds(1.0f) is about ten frames and elapsed times are only exact
    // to about one frame.
    engine::EngineTestHarness engine{0.1f};
    engine::LogCapture log;
    std::vector<std::string> events;
};

TEST_F(MissionTest, TwoObjectivesRunInOrderAndOnlyTheFirstReportsItsCompletion) {
    engine::Transform* first = Ship("First");
    engine::Transform* second = Ship("Second");
    Mission* mission = MakeMission({{Destroy(Group({first}), 1)}, {Destroy(Group({second}), 1)}});
    engine.Step();
    // The first objective is already running when the begin event is raised, so a handler of that
    // event can ask for it.
    EXPECT_EQ(events, (std::vector<std::string>{"init", "data", "objective", "begin"}));
    ASSERT_TRUE(mission->IsActive());

    events.clear();
    EventManager::EnemyKilled(second);  // not a target of the running objective
    EXPECT_TRUE(events.empty());
    EventManager::EnemyKilled(first);
    EXPECT_TRUE(log.Contains("OBJECTIVE 1 COMPLETE"));
    // The completion is reported before the next objective begins.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "objective"}));
    EXPECT_EQ(mission->CurrentObjectiveIndex, 1);

    events.clear();
    EventManager::EnemyKilled(second);
    EXPECT_TRUE(log.Contains("MISSION COMPLETE"));
    // The last objective ends the mission without a "complete" of its own. A listener that counts
    // OnObjectiveComplete gets one fewer than there are objectives.
    EXPECT_EQ(events, (std::vector<std::string>{"mission"}));
    EXPECT_FALSE(mission->IsActive());
}

// The authored count is multiplied by the factor, truncated, and then capped at the number of
// listed targets. With 5 targets and 3 required, 3 x 1.5 = 4.5 gives 4; with 3 targets the same
// product is cut to 3. A factor of 1 changes nothing, so 4 required of 2 targets stays 4.
TEST_F(MissionTest, RequiredTargetsScaleWithDifficultyButNeverPastTheTargetsThatExist) {
    struct Row {
        int targets;
        std::uint32_t required;
        float factor;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {3, 3, 1.0f, 3}, {3, 3, 1.25f, 3},  // 3.75 truncated
        {3, 3, 1.5f, 3},                    // 4.5 would ask more than the 3 that exist
        {5, 3, 1.5f, 4}, {6, 4, 1.5f, 6},  {0, 2, 1.5f, 2},  // nothing listed: left as authored
        {2, 4, 1.0f, 4},                                     // authored counts stay as they are
    };
    for (const Row& row : rows) {
        std::vector<engine::Transform*> ships;
        for (int i = 0; i < row.targets; ++i) ships.push_back(Ship());
        const ObjectiveConditionData record = Destroy(Group(ships), row.required);
        EXPECT_EQ(MissionObjective::ScaledRequiredTargets(record, row.factor), row.expected)
            << row.targets << " targets, " << row.required << " required, x" << row.factor;
    }
}

// Difficulty 2 gives a factor of 1.5, so 3 required would become 4. The cap at the three ships
// keeps the mission winnable, which the three kills then prove.
TEST_F(MissionTest, SceneLoaderDifficultyRaisesTheDestroyCount) {
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<LoadInScenes>();
    // DifficultyFactor takes no argument and depends on the shared loader, so the one set up here
    // must be the current instance.
    ASSERT_EQ(LoadInScenes::UnSafeInstance(), loader);
    loader->Difficulty = 2;
    EXPECT_FLOAT_EQ(MissionObjective::DifficultyFactor(), 1.5f);
    std::vector<engine::Transform*> ships = {Ship(), Ship(), Ship()};
    Mission* mission = MakeMission({{Destroy(Group(ships), 3)}});
    engine.Step();
    // The condition is fetched after the first frame, when the mission has started and built it
    // from its record.
    auto* destroy =
        dynamic_cast<DestroyTargetsCondition*>(mission->CurrentMissionObjective()->Condition(0));
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(destroy->requiredTargets(), 3u) << "three targets exist";
    for (engine::Transform* t : ships) EventManager::EnemyKilled(t);
    EXPECT_FALSE(mission->IsActive());
    // The factor follows the loader at once; it is not remembered from the first call.
    loader->Difficulty = 0;
    EXPECT_FLOAT_EQ(MissionObjective::DifficultyFactor(), 1.0f);
}

TEST_F(MissionTest, TimeLimitAgainstADestroyGoal) {
    engine::Transform* target = Ship();
    Mission* won = MakeMission({{Timer(1.0f), Destroy(Group({target}), 1)}});
    engine.Step();
    EventManager::EnemyKilled(target);
    // Runs well past the 1 s limit to show that a mission already won is not failed by its old
    // timer.
    engine.StepSeconds(2.0f);
    EXPECT_TRUE(log.Contains("MISSION COMPLETE"));
    EXPECT_FALSE(log.Contains("MISSION FAIL"));
    EXPECT_FALSE(won->IsActive());
    // Removed at once so that the first mission cannot react to the events and frames of the
    // second.
    engine::Object::DestroyImmediate(won->gameObject());

    log.Clear();
    events.clear();
    MakeMission({{Timer(1.0f), Destroy(Group({Ship()}), 1)}});
    // There is no separate first step: the mission starts in the first of these frames, and the
    // remaining ones are enough for the 1 s limit to run out.
    engine.StepSeconds(2.0f);
    EXPECT_TRUE(log.Contains("MISSION FAIL"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "defeat"), 1);
}

// Both objectives refer to the same 3 s limit, which starts once and is not set back. After 1 s
// and the first kill about 2 s remain. Another 1.5 s makes 2.5 s, still running; one more second
// makes 3.5 s and the mission fails in its second objective.
TEST_F(MissionTest, SharedTimeLimitKeepsCountingThroughTwoObjectives) {
    engine::Transform* first = Ship();
    engine::Transform* second = Ship();
    Mission* mission = MakeMission(
        {{Destroy(Group({first}), 1), Global(0)}, {Destroy(Group({second}), 1), Global(0)}},
        {Timer(3.0f)});
    engine.Step();
    engine.StepSeconds(1.0f);
    EventManager::EnemyKilled(first);
    ASSERT_EQ(mission->CurrentObjectiveIndex, 1);
    // The shared condition belongs to the global objective and not to the current one, so this is
    // where its remaining time can be read.
    auto* limit = dynamic_cast<TimeLimitCondition*>(mission->globalObjective()->Condition(0));
    ASSERT_NE(limit, nullptr);
    EXPECT_NEAR(limit->RemainingTime(), 2.0f, 0.15f) << "the second objective joins it running";
    engine.StepSeconds(1.5f);
    EXPECT_TRUE(mission->IsActive());
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(mission->IsActive());
    EXPECT_TRUE(log.Contains("MISSION FAIL"));
}

// A negative index counts as nothing selected. The error is logged and the mission does not stay
// active, even though a global record exists.
TEST_F(MissionTest, NegativeGlobalIndexIsAContentError) {
    Mission* mission = MakeMission({{Global(-1)}}, {Timer(3.0f)});
    engine.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Global Objective Condition selected!"));
    EXPECT_FALSE(mission->IsActive());
}

// Two deaths and an outside failure arrive one after another. The first ends the mission, and the
// other two must neither request a second defeat animation nor log a second failure.
TEST_F(MissionTest, PlayerDeathFailsTheMissionOnce) {
    Mission* mission = MakeMission({{Destroy(Group({Ship()}), 1)}});
    engine.Step();
    EventManager::PlayerKilled();
    EventManager::PlayerKilled();
    MissionEvents::ExternalFailMission();
    EXPECT_EQ(std::count(events.begin(), events.end(), "defeat"), 1);
    int fails = 0;
    // The comparison adds 1 for a matching entry and 0 for the others. Whole messages are
    // compared, so a longer text that merely contains the words is not counted.
    for (const auto& e : log.Entries()) fails += e.message == "MISSION FAIL";
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(mission->IsActive());
}

// The outcome can be settled while the mission is still starting. The start must then not go on to
// mark it active again, whether it was won or lost.
TEST_F(MissionTest, FirstObjectiveDecidedDuringTheStartLeavesTheMissionFinished) {
    auto done = Group({Ship()});
    // The group already counts one destroyed ship and one is required, so the goal is met as soon
    // as the condition begins, without a kill event.
    done->DestroyedItems = 1;
    Mission* won = MakeMission({{Destroy(done, 1)}});
    engine.Step();
    EXPECT_TRUE(log.Contains("MISSION COMPLETE"));
    EXPECT_FALSE(won->IsActive()) << "a completed mission is not marked running again";
    engine::Object::DestroyImmediate(won->gameObject());

    ObjectiveConditionData protect;
    protect.ConditionType = ConditionType::ProtectTargets;
    protect.Destructibles = {Group({Ship()})};
    protect.RequiredTargets = 2;  // one ship cannot keep two alive
    Mission* lost = MakeMission({{protect}});
    engine.Step();
    EXPECT_TRUE(log.Contains("MISSION FAIL"));
    EXPECT_FALSE(lost->IsActive());
}

TEST_F(MissionTest, ExternalCompleteEndsWhenTheObjectivesRunOut) {
    // A kind whose completion keeps the mission running for a while.
    class SlowEnd : public Mission {
    public:
        // The base method is not called, so nothing here ends the mission except the loop's own
        // check for remaining objectives.
        void MissionComplete() override { ++completions; }
        int completions = 0;
    };
    engine::GameObject* go = engine::GameObject::Create("Mission");
    go->SetActive(false);
    auto* mission = go->AddComponent<SlowEnd>();
    mission->Objectives.push_back(std::make_shared<MissionObjective>(
        std::vector<ObjectiveConditionData>{Destroy(Group({Ship()}), 1)}));
    mission->Objectives.push_back(std::make_shared<MissionObjective>(
        std::vector<ObjectiveConditionData>{Destroy(Group({Ship()}), 1)}));
    go->SetActive(true);
    engine.Step();
    // One request skips all remaining objectives. The index goes from 0 over 1 to 2, which is past
    // the last one, and the completion is called exactly once there.
    MissionEvents::ExternalCompleteMission();
    EXPECT_EQ(mission->CurrentObjectiveIndex, 2);
    EXPECT_EQ(mission->completions, 1);
}

// --- conditions on their own ---

struct Outcome {
    int success = 0;
    int fail = 0;
};
// Runs conditions without a mission around them, so the tests call Begin, UpdateCondition and Stop
// themselves.
class ConditionTest : public MissionTest {
protected:
    // Counts the reports instead of setting flags, so that a result reported twice can be told
    // from one reported once.
    void Hook(ObjectiveCondition& c) {
        c.ConditionSuccess.Add(this, [this] { ++outcome.success; });
        c.ConditionFail.Add(this, [this] { ++outcome.fail; });
    }
    Outcome outcome;
};

TEST_F(ConditionTest, DestroyAndProtectCounts) {
    engine::Transform* a = Ship();
    engine::Transform* b = Ship();
    engine::Transform* c = Ship();
    {
        SCOPED_TRACE("separate counts: 2 in the first group, 1 in the second");
        // The blocks share one outcome and reuse the same ships, so each starts again from zero.
        outcome = {};
        // The arguments are the groups, the total required, whether groups are counted separately,
        // and the count for each group. The total of 3 is the sum of 2 and 1.
        DestroyTargetsCondition cond({Group({a, b}), Group({c})}, 3, true, {2, 1});
        Hook(cond);
        cond.Begin();
        EventManager::EnemyKilled(a);
        // Kills are counted and not remembered by ship, so reporting the same ship again fills the
        // first group's count of 2. The goal still waits for the second group, however many fall
        // in the first.
        EventManager::EnemyKilled(a);
        EXPECT_EQ(outcome.success, 0);
        EventManager::EnemyKilled(c);
        EXPECT_EQ(outcome.success, 1);
        EXPECT_EQ(cond.GetConditionAmount(), 2);
    }
    {
        SCOPED_TRACE("a ship listed twice counts twice");
        outcome = {};
        DestroyTargetsCondition cond({Group({a, a, b})}, 2, false, {});
        Hook(cond);
        cond.Begin();
        // One kill matches both entries of the ship in the list, so a single event brings the
        // count to 2 and meets the goal.
        EventManager::EnemyKilled(a);
        EXPECT_EQ(cond.destroyedTargets(), 2u);
        EXPECT_EQ(outcome.success, 1);
    }
    {
        SCOPED_TRACE("a convoy escaping fails the destroy goal");
        outcome = {};
        auto convoy = Group({a, b, c});
        convoy->IsConvoy = true;
        // Three kills are needed, so the first escape already puts the goal out of reach. The
        // failure is still raised only with the third arrival of a listed ship, and the arrival of
        // a stranger does not count towards it.
        DestroyTargetsCondition cond({convoy}, 3, false, {});
        Hook(cond);
        cond.Begin();
        convoy->TargetReachedDestination(a);
        EventManager::EnemyKilled(b);
        convoy->TargetReachedDestination(b);
        EXPECT_EQ(outcome.fail, 0);
        convoy->TargetReachedDestination(Ship());  // not a target
        convoy->TargetReachedDestination(c);
        EXPECT_EQ(outcome.fail, 1);
    }
    {
        SCOPED_TRACE("protect 2 of 3: the second loss fails");
        outcome = {};
        ProtectTargetsCondition cond({Group({a, b, c})}, 2);
        Hook(cond);
        cond.Begin();
        // One loss leaves two ships, which is still enough; the second leaves one. Deaths count
        // whether they are reported as an ally or as an enemy.
        EventManager::AllyKilled(a);
        EXPECT_EQ(outcome.fail, 0);
        EventManager::EnemyKilled(b);
        EXPECT_EQ(outcome.fail, 1);
    }
    {
        SCOPED_TRACE("protect 2 of 3: two arrivals succeed");
        outcome = {};
        auto convoy = Group({a, b, c});
        convoy->IsConvoy = true;
        ProtectTargetsCondition cond({convoy}, 2);
        Hook(cond);
        cond.Begin();
        convoy->TargetReachedDestination(a);
        EXPECT_EQ(outcome.success, 0);
        // The second arrival reaches the required number, so the goal succeeds while the third
        // ship is still on its way.
        convoy->TargetReachedDestination(b);
        EXPECT_EQ(outcome.success, 1);
    }
}

// The suffix is the changing part of the objective line. It is orange while the goal is open,
// green once a count is met and red when little time is left.
TEST_F(ConditionTest, SuffixTexts) {
    std::vector<engine::Transform*> ships;
    for (int i = 0; i < 5; ++i) ships.push_back(Ship());
    DestroyTargetsCondition part({Group(ships)}, 5, false, {});
    part.Begin();
    EventManager::EnemyKilled(ships[0]);
    EventManager::EnemyKilled(ships[1]);
    EXPECT_EQ(part.GetSuffix(), std::vector<std::string>{"<color=orange>2/5</color>"});
    auto over = Group(ships);
    // Six destroyed against five required: the text stops at 5/5 and does not show 6/5.
    over->DestroyedItems = 6;
    DestroyTargetsCondition done({over}, 5, false, {});
    EXPECT_EQ(done.GetSuffix(), std::vector<std::string>{"<color=green>5/5</color>"});

    TimeLimitCondition clock(90.0f, false);
    clock.Begin();
    EXPECT_EQ(clock.GetSuffix(), std::vector<std::string>{" <color=orange>01:30</color>"});
    // The clock follows scaled time, so the scale is set to 1 before the frames are counted.
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 765; ++i) {  // 76.5 s of 0.1 s frames
        engine.Step();
        clock.UpdateCondition();
    }
    // 90 - 76.5 leaves 13.5 s, and the seconds are cut off, not rounded, so the text shows 13.
    EXPECT_EQ(clock.GetSuffix(), std::vector<std::string>{" <color=red>00:13</color>"});
    Hook(clock);
    // Another 20 s run about 6.5 s past zero. The text must stay at 00:00 instead of turning
    // negative.
    for (int i = 0; i < 200; ++i) {
        engine.Step();
        clock.UpdateCondition();
    }
    EXPECT_EQ(clock.GetSuffix(), std::vector<std::string>{" <color=red>00:00</color>"});
    // At least one failure is asked for, not exactly one, because the test goes on updating the
    // clock after it has run out.
    EXPECT_GE(outcome.fail, 1);
    EXPECT_EQ(outcome.success, 0);
}

// The objective holds a destination and a timer that succeeds at zero. The timer decides it after
// 0.5 s with no ship arriving, so the destination has to take its radar mark and its object away
// although it was never reached.
TEST_F(ConditionTest, ReachGoalDecidedElsewhereTakesItsMarkerAway) {
    engine::GameObject* destination = engine::GameObject::Create("Destination");
    std::vector<std::string> radar;
    EventManager::OnRegisterDestination.Add(this,
                                            [&](engine::Transform*) { radar.push_back("+"); });
    EventManager::OnUnregisterDestination.Add(this,
                                              [&](engine::Transform*) { radar.push_back("-"); });
    ObjectiveConditionData reach;
    reach.ConditionType = ConditionType::ReachDestination;
    reach.Destination = destination->transform();
    MakeMission({{reach, Timer(0.5f, true)}});
    engine.Step();
    // The test adds no tracker itself: starting the objective puts one on the destination, with a
    // sphere as its trigger. The record gives no radius, so the value checked below is the
    // default.
    auto* tracker = destination->GetComponent<TriggerObject>();
    ASSERT_NE(tracker, nullptr);
    auto* sphere = dynamic_cast<engine::SphereCollider*>(tracker->trigger());
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius(), 125.0f);
    EXPECT_TRUE(destination->activeSelf());
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains("MISSION COMPLETE"));
    EXPECT_FALSE(destination->activeSelf());
    EXPECT_EQ(radar, (std::vector<std::string>{"+", "-"}));
    // The handlers hold a reference to the local radar list. They must be gone before the function
    // ends, since taking the scene down could still raise these events.
    EventManager::OnRegisterDestination.RemoveAll(this);
    EventManager::OnUnregisterDestination.RemoveAll(this);
}

// A small target for operations sent by name; the counter shows that the call arrived and how
// often.
class Scripted : public engine::Behaviour {
public:
    void Go() { ++runs; }
    int runs = 0;
};

TEST_F(ConditionTest, SceneObjectsOnlyRunRegisteredOperations) {
    // An operation can be sent by name only after it has been registered for its type, so this has
    // to come before Begin.
    engine::Messages::Register<Scripted>("Go", &Scripted::Go);
    engine::GameObject* scripted = engine::GameObject::Create("Scripted");
    auto* script = scripted->AddComponent<Scripted>();
    // Begin has to switch the object on before it sends the operation, and the object starts
    // inactive to test that.
    scripted->SetActive(false);
    EnableSceneObjectsCondition runs({scripted}, "", "Go");
    runs.Begin();
    EXPECT_EQ(script->runs, 1);
    // Ends the first condition, so that the clear event raised further down concerns only the
    // second one.
    runs.Stop();

    scripted->SetActive(false);
    EnableSceneObjectsCondition cond({scripted}, "Story/Hold", "NoSuchOperation");
    Hook(cond);
    cond.Begin();
    EXPECT_TRUE(scripted->activeSelf());
    // An unknown operation costs a warning and nothing else: the object is still switched on and
    // the condition goes on waiting.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoSuchOperation"));
    EXPECT_EQ(cond.GetPrefixes(), std::vector<std::string>{"Story/Hold"});
    // This event is what fulfils the condition. After Stop the same event must no longer reach it,
    // so the count stays at 1.
    MissionEvents::ClearEnableSceneObjectsCondition();
    EXPECT_EQ(outcome.success, 1);
    cond.Stop();
    MissionEvents::ClearEnableSceneObjectsCondition();
    EXPECT_EQ(outcome.success, 1);

    // The content check names the unknown operation and passes the known one.
    ObjectiveConditionData record;
    record.ConditionType = ConditionType::EnableSceneObjects;
    record.EnableSceneObjects = {scripted};
    record.SendMessageString = "Go";
    ObjectiveConditionData wrong = record;
    wrong.SendMessageString = "NoSuchOperation";
    // No frame is run, so the check works on the records as authored and not on a started mission.
    // Objectives are numbered from 0 in its messages, so the wrong record in the second one is
    // reported as "objective 1".
    Mission* mission = MakeMission({{record}, {wrong}});
    const auto problems = MissionContentCheck::CheckEnableSceneObjects(*mission);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("objective 1"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("NoSuchOperation"), std::string::npos) << problems[0];
}

// --- the trigger tracker ---

class TrackerTest : public MissionTest {
protected:
    TrackerTest() {
        // Physics has to be registered before the zone and its collider are created.
        engine::RegisterPhysicsModule();
        auto* go = engine::GameObject::Create("Zone");
        tracker = go->AddComponent<TriggerObject>();
        // The object has no collider of its own. The tracker supplies a sphere, which is what
        // makes setting a radius possible.
        tracker->SetRadius(8.0f);
        tracker->OnZoneEnterEvent.Add(this, [this] { zone.push_back("enter"); });
        tracker->OnZoneExitEvent.Add(this, [this] { zone.push_back("exit"); });
        tracker->OnZoneEmptyEvent.Add(this, [this] { zone.push_back("empty"); });
        tracker->OnTransformEnterEvent.Add(
            this, [this](engine::Transform*) { zone.push_back("t-enter"); });
        tracker->OnTransformExitEvent.Add(this,
                                          [this](engine::Transform*) { zone.push_back("t-exit"); });
    }
    // The scene goes first: the tracker's last exits still report.
    ~TrackerTest() override { engine.Reset(); }

    // The body is kinematic and has no gravity, so the ship stays where it is put. Further
    // colliders sit on child objects shifted by 1 along z, each with a box of its own under the
    // same ship.
    Health* ShipAt(Vector3 at, int colliders = 1) {
        auto* go = engine::GameObject::Create("Ship");
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        for (int i = 1; i < colliders; ++i) {
            engine::GameObject* part = engine::GameObject::Create("Part", go->transform());
            part->transform()->SetLocalPosition({0, 0, 1});
            part->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        }
        auto* h = go->AddComponent<Health>();
        h->StartHealth = 100.0f;
        // The start value only takes effect through this call, so it has to follow the assignment.
        h->ResetHealth();
        return h;
    }
    TriggerObject* tracker = nullptr;
    std::vector<std::string> zone;
};

// The trigger type follows the collider that is already there. A box is kept, and asking it for a
// radius logs an error instead of replacing it with a sphere.
TEST_F(TrackerTest, ColliderlessObjectGetsASphereAndBoxesRefuseARadius) {
    auto* sphere = dynamic_cast<engine::SphereCollider*>(tracker->trigger());
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger());
    EXPECT_FLOAT_EQ(sphere->radius(), 8.0f);
    auto* boxed = engine::GameObject::Create("Boxed");
    boxed->AddComponent<engine::BoxCollider>();
    auto* other = boxed->AddComponent<TriggerObject>();
    other->SetRadius(3.0f);
    EXPECT_EQ(other->triggerType(), TriggerObject::TriggerType::BoxCollider);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Attempting to modify radius of a collider that is not of type "
                             "SphereCollider"));
}

TEST_F(TrackerTest, ShipDyingInsideLeavesOnTheNextFrameWithoutATransformExit) {
    Health* ship = ShipAt({0, 0, 0});
    // The overlap is found by stepping the physics, so the zone is only asked after two frames.
    engine.Step(2);
    EXPECT_EQ(zone, (std::vector<std::string>{"enter", "t-enter"}));
    EXPECT_FALSE(tracker->IsEmpty);
    zone.clear();
    // Damage of 1000 against 100 health kills in one hit. The collider is still inside the zone,
    // so no ordinary exit is reported.
    ship->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    ASSERT_FALSE(ship->IsAlive());
    engine.Step();
    // The tracker drops the dead ship in its own frame. The zone reports its exit and that it is
    // empty, but no transform exit, so a listener that pairs transform enters with exits must
    // handle deaths separately.
    EXPECT_EQ(zone, (std::vector<std::string>{"exit", "empty"}));
    EXPECT_TRUE(tracker->IsEmpty);
}

// Entries are kept by collider and not by ship: 2 for the first and 1 for the second make 3.
// Deactivation reports one zone exit, then a transform exit for each of the three entries, and the
// empty event last.
TEST_F(TrackerTest, TwoCollidersAreTwoEntriesAndDeactivationEmptiesTheZone) {
    ShipAt({0, 0, 0}, 2);
    ShipAt({2, 0, 0});
    engine.Step(2);
    EXPECT_EQ(tracker->Collisions.size(), 3u);
    zone.clear();
    // The exits are raised inside this call, so no frame is needed before the checks.
    tracker->gameObject()->SetActive(false);
    EXPECT_EQ(zone, (std::vector<std::string>{"exit", "t-exit", "t-exit", "t-exit", "empty"}));
    EXPECT_TRUE(tracker->IsEmpty);
    EXPECT_TRUE(tracker->Collisions.empty());
}

// --- the objective line ---

class DisplayTest : public MissionTest {
protected:
    DisplayTest() {
        // Takes the display from the content template, so its text and frame references are the
        // authored ones.
        root = engine::Object::Instantiate(
            engine::Templates::Find(content::Essentials::kObjectiveDisplay));
        display = root->GetComponent<MissionObjectiveUI>();
    }
    // Reads through display without a check, so the component must have been found on the
    // template's root.
    std::string Line() const { return display->ObjectiveText->text(); }
    bool FrameShown() const { return display->ObjectiveTextTemplate->activeSelf(); }

    engine::GameObject* root = nullptr;
    MissionObjectiveUI* display = nullptr;
};

TEST_F(DisplayTest, ShowsTheFirstConditionsPrefixAndForcedTexts) {
    ASSERT_NE(display, nullptr);
    auto named = Group({Ship()});
    named->LocalisedID = "Objectives/Protect Targets Objective";  // any key with a text
    engine::Transform* target = Ship();
    MakeMission({{Destroy(named, 1), Timer(100.0f)}, {Destroy(Group({target}), 1)}});
    engine.Step();
    // The line shows the first condition's text followed by a space. A single required ship adds
    // no count, and the timer in second place adds nothing.
    EXPECT_EQ(Line(), engine::LocalizationManager::GetTranslation(named->LocalisedID) + " ");
    EXPECT_TRUE(FrameShown());

    MissionEvents::ForceObjectiveText("", "x");
    EXPECT_EQ(Line(), "x");
    EXPECT_FALSE(FrameShown()) << "one character hides the frame";
    // The key has no translation and the fallback is empty, so the line is cleared and the frame
    // goes with it.
    MissionEvents::ForceObjectiveText("No/Such Key", "");
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(FrameShown());

    // The next objective takes the line back from the forced text and shows the frame again. Its
    // group has no LocalisedID, so the general text for destroy goals is used.
    EventManager::EnemyKilled(named->DestructibleItems->front());
    EXPECT_EQ(Line(),
              engine::LocalizationManager::GetTranslation("Objectives/Destroy Targets Objective"));
    EXPECT_TRUE(FrameShown());
}

// Two scene hooks are tested together: one that reports the start of a mission, and one that
// forces a text for as long as its object is active.
TEST_F(DisplayTest, TextAndStatusHooks) {
    std::vector<std::string> hooks;
    engine::GameObject* status = engine::GameObject::Create("Status");
    status->AddComponent<MissionStatusEvent>()->OnStart.AddListener(
        this, [&] { hooks.push_back("start"); });
    engine::GameObject* forced = engine::GameObject::Create("Forced");
    // Switched off before the component is added, so the text is not forced until the test
    // activates it.
    forced->SetActive(false);
    forced->AddComponent<MissionObjectiveText>()->LocaliseID = "Story Objectives/Reach Checkpoint";
    MakeMission({{Destroy(Group({Ship()}), 1)}});
    engine.Step();
    EXPECT_EQ(hooks, std::vector<std::string>{"start"});
    forced->SetActive(true);
    EXPECT_EQ(Line(),
              engine::LocalizationManager::GetTranslation("Story Objectives/Reach Checkpoint"));
    EXPECT_TRUE(FrameShown());
    // Deactivating clears the line; the text of the running objective does not come back by
    // itself.
    forced->SetActive(false);
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(FrameShown());
    // The start handler refers to the local hooks list, so its object is removed before that list
    // goes out of scope.
    engine::Object::DestroyImmediate(status);
}

}  // namespace
}  // namespace mission_objectives_test
