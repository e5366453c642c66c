/*
 * Reads a behaviour tree asset and builds tasks from it for one owner at a time. The root is kept
 * as JSON and walked anew by each Instantiate, so trees share the asset but no task instances.
 * Build recurses through the nodes: it creates the task, sets its owner and id, binds its fields
 * and then adds its children. A structural error at any depth returns nullptr up the whole chain,
 * so a tree is built completely or not at all.
 */
#include "engine/bt/ExternalBehavior.h"

#include <nlohmann/json.hpp>

#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskFields.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/VariableStore.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace engine::bt {

void ExternalBehavior::ReadFields(const nlohmann::json& json, JsonReader& reader) {
    // Kept because Instantiate runs later with a reader of its own and still has to name the
    // source in log lines.
    source_ = reader.Source();
    if (!json.is_object()) return;
    if (auto it = json.find("variables"); it != json.end()) {
        variables_ = VariableStore::ReadDeclarations(*it, reader);
    }
    if (auto it = json.find("root"); it != json.end()) {
        // A copy, since the JSON passed in belongs to the caller and this node is read again at
        // every Instantiate.
        root_ = std::make_shared<const nlohmann::json>(*it);
    }
}

const nlohmann::json& ExternalBehavior::Root() const {
    // A default-constructed json is null, which is how callers recognise an empty tree.
    static const nlohmann::json kEmpty;
    return root_ ? *root_ : kEmpty;
}

std::shared_ptr<ExternalBehavior> ExternalBehavior::FromJson(const nlohmann::json& json,
                                                             std::string name) {
    auto behavior = std::make_shared<ExternalBehavior>();
    JsonReader reader(name);
    behavior->ReadFields(json, reader);
    // The name is moved only here, after the reader has used it.
    behavior->SetName(std::move(name));
    return behavior;
}

std::unique_ptr<Task> ExternalBehavior::Instantiate(BehaviorTree& owner,
                                                    const VariableStore& variables) const {
    // Covers both a missing root and an authored null; past this line root_ is set and can be
    // dereferenced.
    if (Root().is_null()) return nullptr;  // an empty tree
    JsonReader reader(source_.empty() ? name() : source_);
    int nextId = 0;
    auto root = Build(*root_, owner, variables, reader, nextId);
    if (!root) {
        Log::Error("Behaviour tree \"" + name() + "\" (" + reader.Source() +
                   ") could not be built; the tree stays empty");
    }
    return root;
}

std::unique_ptr<Task> ExternalBehavior::Build(const nlohmann::json& node, BehaviorTree& owner,
                                              const VariableStore& variables, JsonReader& reader,
                                              int& nextId) const {
    const auto type = node.is_object() ? node.find("type") : node.end();
    if (!node.is_object() || type == node.end() || !type->is_string()) {
        Log::Error(reader.Source() + ": a task needs a \"type\": " + node.dump());
        return nullptr;
    }
    // get_ref throws when the value is not a string, so the check above has to come first.
    const auto& typeName = type->get_ref<const std::string&>();
    auto task = TaskRegistry::Create(typeName);
    if (!task) {
        Log::Error(reader.Source() + ": unknown task class \"" + typeName + "\"");
        return nullptr;
    }
    task->owner_ = &owner;
    // Ids follow depth-first order from 0: a root with children A and B, where A has a child X,
    // gives root 0, A 1, X 2, B 3.
    task->id_ = nextId++;
    const auto name = node.find("name");
    task->SetFriendlyName(name != node.end() && name->is_string() ? name->get<std::string>()
                                                                  : typeName);

    // Static so that the reference bound to it below stays valid.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    const auto fields = node.find("fields");
    if (fields != node.end() && !fields->is_object()) {
        Log::Error(reader.Source() + ": \"fields\" of task " + task->FriendlyName() +
                   " must be an object; the fields keep their defaults");
    }
    const nlohmann::json& fieldJson =
        fields != node.end() && fields->is_object() ? *fields : kNoFields;
    TaskFields binder(fieldJson, reader, variables,
                      reader.Source() + ": task " + task->FriendlyName() + " (" + typeName + ")");
    task->DeclareFields(binder);
    binder.ReportUnknownFields();

    const auto children = node.find("children");
    if (children == node.end()) return task;
    if (!children->is_array()) {
        Log::Error(reader.Source() + ": \"children\" of task " + task->FriendlyName() +
                   " must be an array");
        return nullptr;
    }
    ParentTask* parent = task->AsParent();
    // An empty list is accepted on a leaf; the loop below then has no turns and does not touch the
    // null parent.
    if (!parent && !children->empty()) {
        Log::Error(reader.Source() + ": task " + task->FriendlyName() + " (" + typeName +
                   ") cannot have children");
        return nullptr;
    }
    for (const auto& childJson : *children) {
        auto child = Build(childJson, owner, variables, reader, nextId);
        // Returning drops this task together with the children already added to it.
        if (!child) return nullptr;
        if (!parent->AddChild(std::move(child))) {
            Log::Error(reader.Source() + ": task " + task->FriendlyName() + " (" + typeName +
                       ") takes at most " + std::to_string(parent->MaxChildren()) + " child");
            return nullptr;
        }
    }
    return task;
}

}  // namespace engine::bt
