/*
 * Looks up one task's authored fields in its JSON object and resolves those that bind to a tree or
 * global variable instead of giving a plain value. Problems are logged under the task's context
 * and never thrown from here on purpose: a bad binding yields null, and an unknown key is only
 * reported.
 */
#include "engine/bt/TaskFields.h"

#include <nlohmann/json.hpp>

#include "engine/bt/GlobalVariables.h"
#include "engine/bt/VariableStore.h"
#include "engine/core/Log.h"

namespace engine::bt {

TaskFields::TaskFields(const nlohmann::json& fields, JsonReader& reader,
                       const VariableStore& treeVariables, std::string context)
    : fields_(fields),
      reader_(reader),
      treeVariables_(treeVariables),
      context_(std::move(context)) {}

bool TaskFields::IsBinding(const nlohmann::json& value) {
    // An object with neither key is not a binding, so object-shaped plain values remain possible.
    return value.is_object() && (value.contains("variable") || value.contains("global"));
}

const nlohmann::json* TaskFields::Find(std::string_view name) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(std::string(name));
    // The pointer leads into fields_ and is good only as long as that JSON stays unchanged.
    return it == fields_.end() ? nullptr : &*it;
}

std::shared_ptr<SharedVariable> TaskFields::Resolve(std::string_view field,
                                                    const nlohmann::json& binding,
                                                    VariableType type) const {
    // When both keys are present, global wins. Pass only values that IsBinding accepts, because
    // operator[] on const JSON does not check that the key exists.
    const bool global = binding.contains("global");
    const nlohmann::json& nameJson = global ? binding["global"] : binding["variable"];
    const std::string where = context_ + " field \"" + std::string(field) + "\"";
    if (!nameJson.is_string()) {
        Log::Error(where + ": the variable name must be a string; the field keeps its default");
        return nullptr;
    }
    const auto& name = nameJson.get_ref<const std::string&>();
    auto variable =
        global ? GlobalVariables::Instance().GetVariable(name) : treeVariables_.Get(name);
    if (!variable) {
        Log::Error(where + ": no " + (global ? "global" : "tree") + " variable named \"" + name +
                   "\"; the field keeps its default");
        return nullptr;
    }
    // Kinds must match exactly: an int variable cannot back a float field, although SetValue would
    // convert its number, because the field holds the variable object itself and needs a
    // SharedValue of its own type.
    if (variable->Type() != type) {
        Log::Error(where + ": variable \"" + name + "\" is a " + std::string(variable->TypeName()) +
                   ", the field a " + std::string(VariableTypeName(type)) +
                   "; the field keeps its default");
        return nullptr;
    }
    return variable;
}

// Call it after the task has declared its fields, since a key not yet in declared_ is reported as
// unknown. With only speed declared, a key "sped" is logged and changes nothing.
void TaskFields::ReportUnknownFields() const {
    if (!fields_.is_object()) return;
    for (const auto& [key, value] : fields_.items()) {
        if (!declared_.contains(key)) {
            Log::Warning(context_ + ": no field named \"" + key + "\"; the value is ignored");
        }
    }
}

}  // namespace engine::bt
