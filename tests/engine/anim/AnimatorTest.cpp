/*
 * Drives an Animator frame by frame through two small state graphs written as JSON and checks
 * which state it is in, how far it has played and in what order the callbacks ran. State
 * behaviours and animation events write into one shared journal, so a single list shows how
 * enters, exits and events interleave. The fixture registers the names the graphs use, builds the
 * object and loads a graph; a test then sets parameters, steps the engine and reads the result.
 * State changes asked for by parameters or Play show up at the next step, so the order of setters
 * and steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace animator_test {

using namespace engine;

namespace {

// Announce is registered by type and holds no link to the fixture, so the journal is a static that
// outlives a single test. SetUp clears it, or entries of an earlier test would show up in the next
// comparison.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Sits on the same object as the Animator and receives its animation events by function name.
// PlaySound also shows that the event's string argument arrives.
class Chest : public Behaviour {
public:
    void PlaySound(std::string name) { Journal().push_back("sound " + name); }
    void Tick() { Journal().push_back("tick"); }
    void Step() { Journal().push_back("step"); }
};

class Announce : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        Journal().push_back("enter " + s.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        Journal().push_back("exit " + s.name);
    }
};

// Four frames a second keep the times exact.
constexpr float kFrame = 0.25f;

// A read error fails the test, but the graph is still returned: gtest's ASSERT macros cannot be
// used in a function that returns a value. Each call builds a new controller, so tests share no
// graph.
std::shared_ptr<AnimatorController> Parse(const char* text) {
    const auto json = nlohmann::json::parse(text);
    auto graph = std::make_shared<AnimatorController>();
    JsonReader reader("graph.json");
    reader.Read(json, *graph);
    EXPECT_EQ(reader.ErrorCount(), 0);
    return graph;
}

// Gold starts at 3 and must exceed 0, so at first the trigger alone is enough to leave Idle; both
// conditions have to hold. Opening leaves without a condition, at the end of its length. "Open"
// names both a parameter and a state, and the two are separate.
std::shared_ptr<AnimatorController> LoadGraph() {
    return Parse(R"({
      "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Broken", "type": "Bool"},
                     {"name": "Gold", "type": "Int", "defaultInt": 3}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [
          {"name": "Idle", "length": 1, "loop": true, "behaviours": ["Announce"],
           "events": [{"time": 0.5, "functionName": "Tick"}],
           "transitions": [{"to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"},
                                                           {"parameter": "Gold", "mode": "Greater",
                                                            "threshold": 0}]}]},
          {"name": "Opening", "length": 1, "behaviours": ["Announce"],
           "events": [{"time": 0.5, "functionName": "PlaySound", "argument": "String",
                       "stringParameter": "creak"}],
           "transitions": [{"to": "Open", "hasExitTime": true, "exitTime": 1}]},
          {"name": "Open", "length": 2, "tag": "Done"},
          {"name": "Smashed", "length": 1}],
        "anyStateTransitions": [{"to": "Smashed", "conditions": [{"parameter": "Broken",
                                                                  "mode": "If"}]}]}]})");
}

// Idle blends to Walk over 0.5 s on "Go"; Walk blends back over a quarter of its own length
// at half way through it, and cuts to Run on "Go".
std::shared_ptr<AnimatorController> LoadBlendGraph() {
    // Idle and Walk both react to the same trigger, which lets a test see which of them consumed
    // it. Walk is 2 s long, so its normalised blend duration of 0.25 means 0.5 s.
    return Parse(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [
          {"name": "Idle", "length": 1, "loop": true, "behaviours": ["Announce"],
           "events": [{"time": 0.5, "functionName": "Tick"}],
           "transitions": [{"to": "Walk", "duration": 0.5,
                            "conditions": [{"parameter": "Go", "mode": "If"}]}]},
          {"name": "Walk", "length": 2, "behaviours": ["Announce"],
           "events": [{"time": 0.25, "functionName": "Step"}],
           "transitions": [{"to": "Run", "conditions": [{"parameter": "Go", "mode": "If"}]},
                           {"to": "Idle", "hasExitTime": true, "exitTime": 0.5,
                            "duration": 0.25, "hasFixedDuration": false}]},
          {"name": "Run", "length": 1, "behaviours": ["Announce"]}]}]})");
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        // The graph refers to these handlers and to Announce by name, so they are registered
        // before it is loaded.
        Messages::Register<Chest>("PlaySound", &Chest::PlaySound);
        Messages::Register<Chest>("Tick", &Chest::Tick);
        Messages::Register<Chest>("Step", &Chest::Step);
        StateMachineBehaviour::Register<Announce>("Announce");
        GameObject* go = GameObject::Create("Chest");
        go->AddComponent<Chest>();
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(LoadGraph());
    }
    // Members are constructed before SetUp runs, so the engine is already there when SetUp creates
    // objects. The fixture does not own the animator it points to.
    EngineTestHarness engine{kFrame};
    Animator* animator = nullptr;
    bool In(const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    bool Next(const char* state) { return animator->GetNextAnimatorStateInfo(0).IsName(state); }
};

class AnimatorBlendTest : public AnimatorTest {
protected:
    // The graph is swapped before the first step, so the first graph leaves nothing in the journal
    // and it begins with a single "enter Idle".
    void SetUp() override {
        AnimatorTest::SetUp();
        animator->SetRuntimeAnimatorController(LoadBlendGraph());
    }
};

TEST_F(AnimatorTest, TriggersWaitUntilATransitionConsumesThem) {
    animator->SetInteger("Gold", 0);  // the transition also needs gold
    animator->SetTrigger("Open");
    // The trigger stays pending for these four frames because Gold is 0. Idle plays from 0 to 1
    // meanwhile and passes its event at 0.5 once.
    engine.Step(4);
    EXPECT_TRUE(In("Idle"));
    animator->SetInteger("Gold", 5);
    engine.Step();
    EXPECT_TRUE(In("Opening"));
    EXPECT_TRUE(In("Base Layer.Opening"));
    // Consumed: going back to Idle would not open again.
    animator->Play("Idle");
    engine.Step(4);
    EXPECT_TRUE(In("Idle"));
    // The second "tick" belongs to a new pass: Play restarts Idle at 0 and four frames carry it
    // past 0.5 again. Opening is left before its own event at 0.5, so no sound appears.
    const std::vector<std::string> entries = {
        "enter Idle", "tick", "exit Idle", "enter Opening", "exit Opening", "enter Idle", "tick"};
    EXPECT_EQ(Journal(), entries);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndExitTimesMoveOn) {
    animator->SetTrigger("Open");
    engine.Step();  // Idle -> Opening at once
    ASSERT_TRUE(In("Opening"));
    engine.Step(2);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    // Takes Opening from 0.5 to 1.0, which is its exit time.
    engine.Step(2);
    EXPECT_TRUE(In("Open"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Done"));
    engine.Step(9);  // a non-looping state keeps counting past its end
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "sound creak"), 1);
    // Nine frames are 2.25 s in a state of 2 s, which gives 1.125.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, LoopingStatesRepeatTheirEventsAndSpeedScalesTime) {
    animator->SetSpeed(2.0f);
    engine.Step(8);  // 2 s of frames at double speed: four loops of Idle
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "tick"), 4);
    // Each frame counts as 0.5 s, so ticks fall at 0.5, 1.5, 2.5 and 3.5. The normalised time adds
    // up finished loops and is not wrapped back to 0..1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.0f);
}

TEST_F(AnimatorTest, AnyStateTransitionsAndPlayTakeEffectAtTheNextUpdate) {
    animator->SetBool("Broken", true);
    engine.Step();
    EXPECT_TRUE(In("Smashed"));
    // Cleared before Play, since the any-state transition would otherwise still have its condition
    // met and could lead back to Smashed.
    animator->SetBool("Broken", false);
    animator->Play("Open", 0, 0.5f);
    EXPECT_TRUE(In("Smashed"));
    engine.Step();
    EXPECT_TRUE(In("Open"));
    // The step applies the start offset of 0.5 and then advances: 0.25 s of a 2 s state adds
    // 0.125.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndHarmless) {
    LogCapture log;
    animator->SetTrigger("Explode");
    EXPECT_TRUE(log.Contains("'Explode' does not exist"));
    EXPECT_FALSE(animator->GetBool("Open"));  // a trigger is not a bool
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains("Nowhere"));
    engine.Step();
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, DisablingStartsOverFromTheDefaults) {
    animator->SetTrigger("Open");
    animator->SetInteger("Gold", 9);
    engine.Step();
    ASSERT_TRUE(In("Opening"));
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // Gold is back at its default of 3, which still satisfies the transition. Staying in Idle
    // after the next step therefore shows that no trigger is left over.
    EXPECT_EQ(animator->GetInteger("Gold"), 3);
    engine.Step();
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorBlendTest, ABlendEntersTheTargetAtOnceAndLeavesTheSourceWhenDone) {
    animator->SetTrigger("Go");
    engine.Step();  // Idle at 0.25 s: the blend to Walk starts
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(Next("Walk"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Idle", "enter Walk"}));

    engine.Step();  // both states play and fire their events
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Walk has played 0.25 s of its 2 s, while Idle has played 0.5 s of its 1 s.
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);

    engine.Step();  // 0.5 s of blend: Walk is the current state
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Walk"));
    // Walk keeps the time it gathered as the blend's target, 0.5 s of 2 s, and does not restart
    // when it becomes current.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name.empty());
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"enter Idle", "enter Walk", "tick", "step", "exit Idle"}));
    // The trigger went with the blend's start: Walk does not go on to Run.
    engine.Step();
    // Walk is now at 0.75 s, still short of the 1 s at which it would blend back to Idle.
    EXPECT_TRUE(In("Walk"));
}

TEST_F(AnimatorBlendTest, ANormalisedDurationIsAFractionOfTheSourceLength) {
    animator->Play("Walk");
    animator->SetSpeed(0.5f);  // Walk reaches its exit time (1 s) after eight frames
    engine.Step(8);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(Next("Idle"));
    // A quarter of Walk's 2 s at half speed: four more frames of blend.
    engine.Step(3);
    EXPECT_TRUE(In("Walk"));
    EXPECT_TRUE(animator->IsInTransition(0));
    engine.Step();
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->IsInTransition(0));
    // Idle played during the blend too: four frames at half speed are 0.5 s of its 1 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorBlendTest, TriggersSetDuringABlendWaitForTheTarget) {
    animator->SetTrigger("Go");
    engine.Step();
    animator->SetTrigger("Go");  // not taken by Idle again while the blend runs
    engine.Step();
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(Next("Walk"));
    engine.Step();  // the blend ends, then Walk takes the trigger and cuts to Run
    EXPECT_TRUE(In("Run"));
    EXPECT_FALSE(animator->IsInTransition(0));
    // Idle is left before Walk is, so the finished blend is closed before Walk's own transitions
    // are tested.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Idle", "enter Walk", "tick", "step",
                                                   "exit Idle", "exit Walk", "enter Run"}));
}

TEST_F(AnimatorBlendTest, PlayCancelsABlendLeavingBothStates) {
    animator->SetTrigger("Go");
    engine.Step();
    ASSERT_TRUE(animator->IsInTransition(0));
    animator->Play("Run");
    engine.Step();
    EXPECT_TRUE(In("Run"));
    EXPECT_FALSE(animator->IsInTransition(0));
    // There is no "tick": Play takes effect before Idle can advance from 0.25 to its event at 0.5.
    // The source is left first, then the target, and then Run is entered.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Idle", "enter Walk", "exit Idle",
                                                   "exit Walk", "enter Run"}));
    // Switching off mid-blend starts over cleanly.
    animator->Play("Idle");
    animator->SetTrigger("Go");
    // Two frames stop inside the 0.5 s blend, which needs two further frames once it has started.
    engine.Step(2);
    ASSERT_TRUE(animator->IsInTransition(0));
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // Read without a step in between, so switching off and on has to drop the blend by itself.
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name.empty());
}

}  // namespace
}  // namespace animator_test
