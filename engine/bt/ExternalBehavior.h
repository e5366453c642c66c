#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/core/ContentRecord.h"
#include "engine/core/JsonRecordFwd.h"

namespace engine::bt {

class BehaviorTree;
class VariableStore;

// A behaviour tree as content: data/<path>.json, loaded with
// Resources::Load<ExternalBehavior>("bt/Patrol") and shared by every tree that runs it.
//
//   {"$type": "ExternalBehavior",
//    "variables": [{"name": "Target", "type": "SharedGameObject"},
//                  {"name": "Speed", "type": "SharedFloat", "value": 5}],
//    "root": {"type": "Sequence", "name": "Attack",
//             "children": [{"type": "WithinRange", "fields": {"Target": {"variable": "Target"},
//                                                             "Distance": 40}},
//                          {"type": "AttackForward"}]}}
//
// Tasks are named by their registered class (TaskRegistry), "fields" are read as TaskFields
// describes, "name" is the task's friendly name (default: its class).
class ExternalBehavior : public ContentRecord {
public:
    static constexpr std::string_view kSerialName = "ExternalBehavior";
    void ReadFields(const nlohmann::json& json, JsonReader& reader);

    // Content made in code (tests, builders); `name` names it in log lines.
    static std::shared_ptr<ExternalBehavior> FromJson(const nlohmann::json& json, std::string name);

    // The variables the content declares, with their authored values (never handed to a tree:
    // trees take copies).
    const std::vector<std::shared_ptr<SharedVariable>>& Variables() const { return variables_; }
    // The authored root task; null for an empty tree.
    const nlohmann::json& Root() const;

    // New task instances for `owner`, their fields bound to `variables`. nullptr when the
    // content cannot be built (logged: unknown class, a leaf with children, too many children).
    std::unique_ptr<Task> Instantiate(BehaviorTree& owner, const VariableStore& variables) const;

private:
    std::unique_ptr<Task> Build(const nlohmann::json& node, BehaviorTree& owner,
                                const VariableStore& variables, JsonReader& reader,
                                int& nextId) const;

    std::string source_;
    std::vector<std::shared_ptr<SharedVariable>> variables_;
    std::shared_ptr<const nlohmann::json> root_;  // none: an empty tree
};

}  // namespace engine::bt
