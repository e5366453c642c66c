/*
 * Runs small behavior trees frame by frame and checks the status they end with and the order in
 * which their tasks' hooks are called. Trees are written as JSON with Tree, Node and Leaf,
 * attached to an object by MakeTree and ticked by Frames. Scripted leaves write each hook to a
 * shared journal, which TakeJournal returns and empties, so an assertion sees just the calls since
 * the last take. Further tests cover variables and global bindings, events, swapping content,
 * coroutines and content that must be refused.
 */
#include "engine/bt/BehaviorTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/bt/BehaviorManager.h"
#include "engine/bt/HasReceivedEvent.h"
#include "engine/bt/Sequence.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/bt/BtTestSupport.h"

namespace bttest::behavior_tree_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// One tree that settles in a single frame, with the status it must reach.
struct CompositeCase {
    const char* name;
    std::string root;
    TaskStatus result;
    std::vector<std::string> updated;  // leaves ticked, in order
};

// Joins the tree fixture to the table; WithParamInterface is used because BtTest is already a
// gtest fixture.
class CompositeTest : public BtTest, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTest, RunsChildrenUntilItsRuleStops) {
    auto* tree = MakeTree(Tree(GetParam().root));
    Frames(1);
    EXPECT_EQ(tree->ExecutionStatus(), GetParam().result);
    std::vector<std::string> updated;
    for (const auto& line : TakeJournal()) {
        // Keeps the entries that start with "update:" and cuts off those 7 characters, so
        // "update:b" becomes "b" and the other hooks are ignored.
        if (line.rfind("update:", 0) == 0) updated.push_back(line.substr(7));
    }
    EXPECT_EQ(updated, GetParam().updated);
}

// Leaves succeed unless given other answers. In the Parallel row a is still running when b fails:
// the running child does not hold up b, but the failure ends the pass before c is ticked.
INSTANTIATE_TEST_SUITE_P(
    Composites, CompositeTest,
    ::testing::Values(CompositeCase{"SequenceStopsAtFirstFailure",
                                    Node("Sequence", {Leaf("a"), Leaf("b", "F"), Leaf("c")}),
                                    TaskStatus::Failure,
                                    {"a", "b"}},
                      CompositeCase{"SequenceSucceedsWhenAllDo",
                                    Node("Sequence", {Leaf("a"), Leaf("b")}),
                                    TaskStatus::Success,
                                    {"a", "b"}},
                      CompositeCase{"SelectorStopsAtFirstSuccess",
                                    Node("Selector", {Leaf("a", "F"), Leaf("b"), Leaf("c")}),
                                    TaskStatus::Success,
                                    {"a", "b"}},
                      CompositeCase{"SelectorFailsWhenAllFail",
                                    Node("Selector", {Leaf("a", "F"), Leaf("b", "F")}),
                                    TaskStatus::Failure,
                                    {"a", "b"}},
                      CompositeCase{"InverterFlips",
                                    Node("Inverter", {Leaf("a", "F")}),
                                    TaskStatus::Success,
                                    {"a"}},
                      CompositeCase{"ReturnFailureOverrides",
                                    Node("ReturnFailure", {Leaf("a")}),
                                    TaskStatus::Failure,
                                    {"a"}},
                      CompositeCase{"ReturnSuccessOverrides",
                                    Node("ReturnSuccess", {Leaf("a", "F")}),
                                    TaskStatus::Success,
                                    {"a"}},
                      CompositeCase{"ParallelFailsWithAChild",
                                    Node("Parallel", {Leaf("a", "R"), Leaf("b", "F"), Leaf("c")}),
                                    TaskStatus::Failure,
                                    {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BtTest, RandomSelectorTriesEveryChildOnce) {
    auto* tree =
        MakeTree(Tree(Node("RandomSelector", {Leaf("a", "F"), Leaf("b", "F"), Leaf("c", "F")})));
    // Every child fails, so the selector has to go through all of them within this one frame.
    Frames(1);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
    auto lines = TakeJournal();
    for (const char* leaf : {"update:a", "update:b", "update:c"}) {
        // The order is random, so the test counts the calls instead of comparing a sequence;
        // exactly 1 rules out both a skipped and a repeated child.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), leaf), 1) << leaf;
    }
}

TEST_F(BtTest, RunningTaskResumesWhereItLeftOff) {
    // The answers "RRS" keep b running for two ticks and let it succeed on the third.
    auto* tree = MakeTree(Tree(Node("Sequence", {Leaf("a"), Leaf("b", "RRS"), Leaf("c")})));
    Frames(1);
    // Every task is awakened before the first one starts. A finished child hands over to the next
    // in the same frame, so a ends and b starts here.
    EXPECT_THAT(TakeJournal(), ElementsAre("awake:a", "awake:b", "awake:c", "start:a", "update:a",
                                           "end:a", "start:b", "update:b"));
    Frames(1);
    // The sequence goes straight back to b: a is not run again and b gets no second start.
    EXPECT_THAT(TakeJournal(), ElementsAre("update:b"));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    Frames(1);
    // The complete hooks come last, once the whole tree is done, and reach every task, including
    // those that ended frames ago.
    EXPECT_THAT(TakeJournal(), ElementsAre("update:b", "end:b", "start:c", "update:c", "end:c",
                                           "complete:a", "complete:b", "complete:c"));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    Frames(1);
    EXPECT_TRUE(TakeJournal().empty()) << "a completed tree stays still";
}

TEST_F(BtTest, RepeatingDecoratorsRunTheChildAgainEachTick) {
    // Each tick gives one full run of the child, so a count of 3 is still running after two frames
    // and succeeds on the third.
    auto* repeater = MakeTree(Tree(Node("Repeater", {Leaf("r")}, R"({"count": 3})")));
    auto* until = MakeTree(Tree(Node("UntilSuccess", {Leaf("u", "F")})));
    Frames(2);
    EXPECT_EQ(repeater->ExecutionStatus(), TaskStatus::Running);
    Frames(1);
    EXPECT_EQ(repeater->ExecutionStatus(), TaskStatus::Success);
    auto lines = TakeJournal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start:r"), 3);
    // Its child fails on every run, so this decorator starts it once per frame and never finishes.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start:u"), 3);
    EXPECT_EQ(until->ExecutionStatus(), TaskStatus::Running);
}

TEST_F(BtTest, RestartWhenCompleteStartsAgainFromTheRoot) {
    auto* go = engine::GameObject::Create("Ship");
    auto* tree = go->AddComponent<engine::bt::BehaviorTree>();
    // Set before the content is given, which is why this test builds its tree by hand instead of
    // calling MakeTree.
    tree->restartWhenComplete = true;
    tree->SetExternalBehavior(Content(Tree(Leaf("a"))));
    Frames(3);
    auto lines = TakeJournal();
    // The single leaf finishes within each frame, so three frames give three runs from one awake.
    // A restart does not count as completion, so no complete hook is called.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start:a"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "awake:a"), 1);
    EXPECT_THAT(lines, Not(Contains("complete:a")));
}

TEST_F(BtTest, DisablingStopsAndEnablingStartsFromTheRoot) {
    auto* tree = MakeTree(Tree(Node("Sequence", {Leaf("a"), Leaf("b", "R")})));
    Frames(2);
    // Throws away the startup entries so that the next check sees just what disabling causes.
    TakeJournal();
    tree->SetEnabled(false);
    // Only b was running, so only b gets an end; complete goes to both tasks.
    EXPECT_THAT(TakeJournal(), ElementsAre("end:b", "complete:a", "complete:b"));
    // A disabled tree also leaves the manager's list, so it is no longer found there.
    EXPECT_TRUE(engine::bt::BehaviorManager::BehaviorTrees().empty());
    Frames(1);
    EXPECT_TRUE(TakeJournal().empty());
    tree->SetEnabled(true);
    Frames(1);
    // Creation hooks ran once per instance: no second awake.
    EXPECT_THAT(TakeJournal(), ElementsAre("start:a", "update:a", "end:a", "start:b", "update:b"));
}

TEST_F(BtTest, PauseWhenDisabledResumesTheRunningTask) {
    auto* go = engine::GameObject::Create("Ship");
    auto* tree = go->AddComponent<engine::bt::BehaviorTree>();
    // With this set, deactivating the object suspends the run instead of ending it.
    tree->pauseWhenDisabled = true;
    tree->SetExternalBehavior(Content(Tree(Node("Sequence", {Leaf("a"), Leaf("b", "R")}))));
    Frames(1);
    TakeJournal();
    go->SetActive(false);
    Frames(2);
    // Neither end nor complete is called while the object is inactive.
    EXPECT_TRUE(TakeJournal().empty());
    go->SetActive(true);
    Frames(1);
    // No start entry comes before the update, so b went on with the run it had begun.
    EXPECT_THAT(TakeJournal(), ElementsAre("update:b"));
}

TEST_F(BtTest, SwappedExternalTreeStartsFromItsRootWithTheOwnersVariables) {
    const std::string vars = R"([{"name": "Target", "type": "SharedGameObject"}])";
    auto* tree = MakeTree(Tree(Node("Sequence", {Leaf("old1"), Leaf("old2", "R")}), vars));
    auto* player = engine::GameObject::Create("Player");
    // Written before the swap, to show that the value belongs to the tree component and outlives
    // the content that declared it.
    tree->SetVariableValue("Target", player);
    Frames(2);
    TakeJournal();

    // The new content declares Target again without a value and adds Speed with one.
    tree->SetExternalBehavior(Content(Tree(
        Node("Sequence",
             {Leaf("new"), R"({"type": "Probe", "fields": {"target": {"variable": "Target"}}})"}),
        R"([{"name": "Target", "type": "SharedGameObject"}, {"name": "Speed", "type": "SharedFloat", "value": 4}])")));
    // The old run is closed inside the call itself, before any further frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("end:old2", "complete:old1", "complete:old2"));
    Frames(1);
    // Probe stays out of the list because it writes nothing to the journal.
    EXPECT_THAT(TakeJournal(), ElementsAre("awake:new", "start:new", "update:new", "end:new"));

    auto* probe = tree->FindTask<Probe>();
    ASSERT_NE(probe, nullptr);
    // Declaring Target again did not clear it: the player set before the swap is still there.
    EXPECT_EQ(probe->target.Value().Get(), player);
    // The field must be bound to the tree's own variable; a copy with an equal value would not be
    // enough.
    EXPECT_TRUE(probe->target.SameVariable(
        engine::bt::SharedGameObject::From(tree->GetVariable("Target"))));
    // The new content's own declarations are added with their authored values.
    EXPECT_EQ(engine::bt::SharedFloat::From(tree->GetVariable("Speed")).Value(), 4.0f);
    EXPECT_EQ(tree->FindTask<Scripted>()->label.Value(), "new");
}

TEST_F(BtTest, TaskMaySwapItsOwnTreeWhileTicking) {
    // A task that replaces the tree it runs in; the old tasks must stay alive until the tick ends.
    class Swapper : public engine::bt::Action {
    public:
        TaskStatus OnUpdate() override {
            // This replaces the content while the task's own OnUpdate is still on the stack, so
            // the object must outlive the return below.
            Owner()->SetExternalBehavior(engine::bt::ExternalBehavior::FromJson(
                nlohmann::json::parse(Tree(Leaf("next"))), "next"));
            return TaskStatus::Success;
        }
    };
    engine::bt::TaskRegistry::Register<Swapper>("Swapper");
    auto* tree = MakeTree(Tree(R"({"type": "Swapper"})"));
    // Two frames leave room for the swap and for the new content's run.
    Frames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("awake:next", "start:next", "update:next", "end:next",
                                           "complete:next"));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(BtTest, BoundFieldSeesLaterWritesToTheGlobal) {
    auto& globals = engine::bt::GlobalVariables::Instance();
    auto* tree = MakeTree(Tree(R"({"type": "Probe", "fields": {"target": {"global": "Player"},
                                                               "list": {"global": "AllyList"}}})"));
    auto* probe = tree->FindTask<Probe>();
    ASSERT_NE(probe, nullptr);
    auto* first = engine::GameObject::Create("First");
    auto* second = engine::GameObject::Create("Second");
    // Two ways of writing a global are tried: by plain value here, and by a whole shared variable
    // below. The bound field must follow both.
    globals.SetVariableValue("Player", first);
    EXPECT_EQ(probe->target.Value().Get(), first);
    globals.SetVariable("Player", engine::bt::SharedGameObject(second));
    EXPECT_EQ(probe->target.Value().Get(), second);

    // A published list is aliased: later additions are seen without publishing again.
    auto allies = std::make_shared<engine::bt::GameObjectList>();
    // The global stores the pointer, not a copy of the list, so the push_back below shows up in
    // the field.
    globals.SetVariableValue("AllyList", allies);
    allies->push_back(first);
    ASSERT_EQ(probe->list.Value()->size(), 1u);

    // Becoming a new value drops the binding.
    probe->target = engine::bt::SharedGameObject(first);
    globals.SetVariableValue("Player", second);
    EXPECT_EQ(probe->target.Value().Get(), first);
}

TEST_F(BtTest, WritesToUndeclaredOrMistypedVariablesAreIgnored) {
    auto* tree =
        MakeTree(Tree(Leaf("a"), R"([{"name": "Speed", "type": "SharedFloat", "value": 2}])"));
    engine::LogCapture log;
    tree->SetVariableValue("moveDistance", 33.0f);
    tree->SetVariableValue("moveDistance", 34.0f);
    // Writing to a name that was never declared does not create a variable, however often it is
    // repeated.
    EXPECT_EQ(tree->GetVariable("moveDistance"), nullptr);
    tree->SetVariableValue("Speed", std::string("fast"));
    // The text was refused and the authored 2 stays; the warning names the variable and its kind.
    EXPECT_EQ(engine::bt::SharedFloat::From(tree->GetVariable("Speed")).Value(), 2.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Speed\" is a SharedFloat"));
    tree->SetVariableValue("Speed", 3);  // a whole number fills a float variable
    EXPECT_EQ(engine::bt::SharedFloat::From(tree->GetVariable("Speed")).Value(), 3.0f);

    engine::bt::GlobalVariables::Instance().SetVariableValue("NotAGlobal", 1);
    EXPECT_EQ(engine::bt::GlobalVariables::Instance().GetVariable("NotAGlobal"), nullptr);
}

TEST_F(BtTest, NamedEventReachesEveryRunningTree) {
    // Without the event the sequence fails and heard is not reached; the endless repeater then
    // tries again on the next tick.
    const std::string content = Tree(Node("Repeater",
                                          {Node("Sequence", {R"({"type": "HasReceivedEvent",
                                                              "fields": {"eventName": "Alarm"}})",
                                                             Leaf("heard")})},
                                          R"({"repeatForever": true})"));
    std::vector<engine::bt::BehaviorTree*> trees;
    for (int i = 0; i < 3; ++i) trees.push_back(MakeTree(content));
    auto* stopped = MakeTree(content);
    // All four trees run once before one is disabled, so the fourth is a tree that was stopped,
    // not one that never began.
    Frames(1);
    stopped->SetEnabled(false);
    EXPECT_EQ(engine::bt::BehaviorManager::BehaviorTrees().size(), 3u);

    engine::bt::BehaviorManager::SendEvent("Alarm");
    // Empties the journal after sending, so the counts below cover just the ticks that follow the
    // event.
    TakeJournal();
    Frames(1);
    auto lines = TakeJournal();
    // Three and not four: the disabled tree does not hear the event.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "update:heard"), 3);
    Frames(1);
    lines = TakeJournal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "update:heard"), 0)
        << "an event is heard once";
}

TEST_F(BtTest, FindTaskReturnsTheFirstOfAType) {
    auto* tree = MakeTree(
        Tree(Node("Selector", {Node("Sequence", {Leaf("a")}), Leaf("b"), R"({"type": "Probe"})"})));
    // The search goes depth first. The leaf a sits one level deeper than b but comes earlier in
    // the tree, so it is found first.
    EXPECT_EQ(tree->FindTask<Scripted>()->label.Value(), "a");
    EXPECT_EQ(tree->FindTasks<Scripted>().size(), 2u);
    // Tasks are numbered in tree order with the root first, and the Sequence comes right after the
    // Selector.
    EXPECT_EQ(tree->FindTask<engine::bt::Sequence>()->ID(), 1);
    EXPECT_EQ(tree->FindTask<engine::bt::HasReceivedEvent>(), nullptr);
}

TEST_F(BtTest, TaskRoutineRunsOnTheTreesOwner) {
    class Delayed : public engine::bt::Action {
    public:
        bool fired = false;
        // Started here because OnStart runs once per run, while OnUpdate would start another timer
        // on every tick.
        void OnStart() override { StartCoroutine(Fire()); }
        TaskStatus OnUpdate() override { return fired ? TaskStatus::Success : TaskStatus::Running; }

    private:
        // The routine writes to a member after its wait, so the task has to stay alive until then.
        engine::Routine Fire() {
            co_await engine::WaitForSeconds(0.1f);
            fired = true;
        }
    };
    engine::bt::TaskRegistry::Register<Delayed>("Delayed");
    auto* tree = MakeTree(Tree(R"({"type": "Delayed"})"));
    // At 1/30 second a frame, two frames are about 0.07 seconds, short of the 0.1 waited for;
    // seven are about 0.23, well past it.
    Frames(2);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    Frames(5);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

struct BadContentCase {
    const char* name;
    std::string json;
    // Part of the message that must name the cause; the test also looks for a general "could not
    // be built" line.
    const char* logLine;
};

// The rows are well-formed JSON with wrong content, because Content parses the text first and
// malformed text would throw there.
class BadContentTest : public BtTest, public ::testing::WithParamInterface<BadContentCase> {};

TEST_P(BadContentTest, IsLoggedAndLeavesTheTreeEmpty) {
    // Capturing has to begin before MakeTree, which hands over the faulty content.
    engine::LogCapture log;
    auto* tree = MakeTree(GetParam().json);
    Frames(1);
    // One wrong task discards the whole content: there is no root, and ticking leaves the status
    // Inactive.
    EXPECT_EQ(tree->RootTask(), nullptr);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Inactive);
    EXPECT_TRUE(log.Contains(GetParam().logLine)) << GetParam().logLine;
    EXPECT_TRUE(log.Contains("could not be built"));
}

// Covers a class that is not registered, too many children for a decorator, children under a leaf
// and a task without a type.
INSTANTIATE_TEST_SUITE_P(
    Content, BadContentTest,
    ::testing::Values(
        BadContentCase{"UnknownClass", Tree(R"({"type": "Teleport"})"),
                       "unknown task class \"Teleport\""},
        BadContentCase{"DecoratorWithTwoChildren", Tree(Node("Inverter", {Leaf("a"), Leaf("b")})),
                       "takes at most 1 child"},
        BadContentCase{"LeafWithChildren", Tree(Node("Scripted", {Leaf("a")})),
                       "cannot have children"},
        BadContentCase{"TaskWithoutType", Tree(R"({"name": "x"})"), "a task needs a \"type\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BtTest, BadFieldsAndBindingsKeepTheDefaults) {
    engine::LogCapture log;
    // Four faults in one task: an undeclared variable, a variable of another kind, an undeclared
    // global and an unknown field. Unlike a wrong task, they are logged and the tree is still
    // built.
    auto* tree = MakeTree(Tree(
        R"({"type": "Probe", "fields": {"speed": {"variable": "Missing"},
                                        "target": {"variable": "Count"},
                                        "list": {"global": "Nope"}, "colour": "red"}})",
        R"([{"name": "Count", "type": "SharedInt"}])"));
    auto* probe = tree->FindTask<Probe>();
    ASSERT_NE(probe, nullptr);
    // 1.0 is the default that Probe gives its speed field.
    EXPECT_EQ(probe->speed.Value(), 1.0f);
    // Count holds an int, so the object field stays unbound.
    EXPECT_FALSE(probe->target.IsShared());
    EXPECT_TRUE(log.Contains("no tree variable named \"Missing\""));
    EXPECT_TRUE(log.Contains("variable \"Count\" is a SharedInt, the field a SharedGameObject"));
    EXPECT_TRUE(log.Contains("no global variable named \"Nope\""));
    EXPECT_TRUE(log.Contains("no field named \"colour\""));
}

TEST_F(BtTest, ContentAssetLoadsThroughResources) {
    auto behavior = engine::Resources::Load<engine::bt::ExternalBehavior>("bt/TestPatrol");
    ASSERT_NE(behavior, nullptr);
    auto* go = engine::GameObject::Create("Ship");
    auto* tree = go->AddComponent<engine::bt::BehaviorTree>();
    tree->SetExternalBehavior(behavior);
    // The tasks can be found without ticking a frame, because setting the content already builds
    // them.
    ASSERT_NE(tree->FindTask<engine::bt::HasReceivedEvent>(), nullptr);
    // These checks depend on the asset itself: it must keep a HasReceivedEvent task for "Alarm"
    // and declare Target.
    EXPECT_EQ(tree->FindTask<engine::bt::HasReceivedEvent>()->eventName.Value(), "Alarm");
    EXPECT_NE(tree->GetVariable("Target"), nullptr);
}

}  // namespace
}  // namespace bttest::behavior_tree_test
