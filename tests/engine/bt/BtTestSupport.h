/*
 * Gives the behavior tree tests their fixture, two test tasks and helpers that write tree content
 * as JSON text. BtTest registers the tasks by name, so content built with Leaf, Node and Tree can
 * use them. Scripted tasks append their hooks to one journal, which the fixture clears before each
 * test and TakeJournal drains during it.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/bt/Action.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/bt/GlobalVariables.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace bttest {

using engine::bt::TaskStatus;

// Every hook call of the test tasks, as "hook:label".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so tasks and tests
    // share it across source files.
    static std::vector<std::string> lines;
    return lines;
}

// An action that answers a script, one letter per tick of a run (S, F, R); the last letter
// repeats. Records its hooks in the journal.
class Scripted : public engine::bt::Action {
public:
    engine::bt::SharedString label = std::string("?");
    std::string answers = "S";
    BT_FIELDS(label, answers)

    void OnAwake() override { Note("awake"); }
    void OnStart() override {
        // Each run reads the script from its first letter again; a task that is merely resumed
        // keeps its place.
        step_ = 0;
        Note("start");
    }
    TaskStatus OnUpdate() override {
        Note("update");
        // The index is held at the last letter: "RRS" gives R, R, S and then S for good. An empty
        // script is handled first, since size() - 1 would wrap around.
        const char c = answers.empty() ? 'S' : answers[std::min(step_, answers.size() - 1)];
        ++step_;
        // Any letter other than F or R counts as success.
        return c == 'F'   ? TaskStatus::Failure
               : c == 'R' ? TaskStatus::Running
                          : TaskStatus::Success;
    }
    void OnEnd() override { Note("end"); }
    void OnBehaviorComplete() override { Note("complete"); }

private:
    void Note(const char* hook) { Journal().push_back(std::string(hook) + ":" + label.Value()); }
    std::size_t step_ = 0;
};

// An action whose shared fields tests bind and then read.
class Probe : public engine::bt::Action {
public:
    engine::bt::SharedGameObject target;
    engine::bt::SharedGameObjectList list;
    engine::bt::SharedFloat speed = 1.0f;
    BT_FIELDS(target, list, speed)
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

// Resets the engine both before and after each test, so no objects carry over.
class BtTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::bt::TaskRegistry::Register<Scripted>("Scripted");
        engine::bt::TaskRegistry::Register<Probe>("Probe");
        Journal().clear();
    }
    void TearDown() override { engine::Engine::Reset(); }

    static std::shared_ptr<engine::bt::ExternalBehavior> Content(const std::string& json) {
        // parse throws on malformed text, so the text must at least be valid JSON.
        return engine::bt::ExternalBehavior::FromJson(nlohmann::json::parse(json), "test tree");
    }
    // A new object with a tree running `json`.
    static engine::bt::BehaviorTree* MakeTree(const std::string& json,
                                              const std::string& name = "Ship") {
        auto* go = engine::GameObject::Create(name);
        auto* tree = go->AddComponent<engine::bt::BehaviorTree>();
        tree->SetExternalBehavior(Content(json));
        return tree;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 30.0f);
    }
    static std::vector<std::string> TakeJournal() {
        // Copied before the clear, because Journal returns a reference to the shared list.
        auto lines = Journal();
        Journal().clear();
        return lines;
    }
};

// {"type": "Scripted", "fields": {"label": "<label>", "answers": "<answers>"}}
inline std::string Leaf(const std::string& label, const std::string& answers = "S") {
    // Label and answers are pasted in unescaped, so they must not contain quotes or backslashes.
    return R"({"type": "Scripted", "fields": {"label": ")" + label + R"(", "answers": ")" +
           answers + R"("}})";
}
// Children and fields are finished JSON texts, so calls can be nested to any depth.
inline std::string Node(const std::string& type, const std::vector<std::string>& children,
                        const std::string& fields = "{}") {
    std::string out = R"({"type": ")" + type + R"(", "fields": )" + fields + R"(, "children": [)";
    // The comma goes before every child but the first; no children gives an empty array.
    for (std::size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + children[i];
    return out + "]}";
}
// Variables must be the text of a JSON array; by default the tree declares none.
inline std::string Tree(const std::string& root, const std::string& variables = "[]") {
    return R"({"variables": )" + variables + R"(, "root": )" + root + "}";
}

}  // namespace bttest
