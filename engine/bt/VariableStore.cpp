/*
 * Holds variables in a vector searched by name, and builds variable objects from authored JSON.
 * Writing goes through Get and changes the value inside the existing object, whereas Declare puts
 * a different object in the store. ReadDeclarations touches no store: it returns what it built,
 * and the variables join one when a caller hands them to Declare. Write answers with a result
 * code, which WriteOrReport turns into log lines and a bool.
 */
#include "engine/bt/VariableStore.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace engine::bt {

std::shared_ptr<SharedVariable> VariableStore::Get(std::string_view name) const {
    for (const auto& v : variables_) {
        if (v->Name() == name) return v;
    }
    return nullptr;
}

void VariableStore::Declare(std::shared_ptr<SharedVariable> variable) {
    if (!variable || variable->Name().empty()) return;
    // The replacement takes the earlier variable's slot, so declaration order stays as it was.
    // Code that already holds a pointer to the earlier object keeps that object and does not see
    // writes made to the new one.
    for (auto& v : variables_) {
        if (v->Name() == variable->Name()) {
            v = std::move(variable);
            return;
        }
    }
    variables_.push_back(std::move(variable));
}

VariableStore::WriteResult VariableStore::Write(std::string_view name, const VariableValue& value) {
    auto variable = Get(name);
    if (!variable) return WriteResult::Undeclared;
    return variable->SetValue(value) ? WriteResult::Written : WriteResult::WrongType;
}

bool VariableStore::WriteOrReport(std::string_view name, const VariableValue& value,
                                  std::string_view owner) {
    switch (Write(name, value)) {
        case WriteResult::Written:
            return true;
        case WriteResult::Undeclared:
            // insert().second is true only when the name was not yet in the set, which limits the
            // line to one per name. Clear() empties the variables but not this set, so a name
            // stays quiet afterwards.
            if (reportedUndeclared_.insert(std::string(name)).second) {
                Log::Debug(std::string(owner) + ": no variable named \"" + std::string(name) +
                           "\"; writes to it are ignored");
            }
            return false;
        case WriteResult::WrongType:
            // Get cannot return null here, because Write answers WrongType only after finding the
            // variable.
            Log::Warning(std::string(owner) + ": variable \"" + std::string(name) + "\" is a " +
                         std::string(Get(name)->TypeName()) +
                         "; a value of another kind is ignored");
            return false;
    }
    return false;
}

bool VariableStore::WriteOrReport(std::string_view name, const SharedVariable& from,
                                  std::string_view owner) {
    return WriteOrReport(name, from.GetValue(), owner);
}

std::vector<std::shared_ptr<SharedVariable>> VariableStore::ReadDeclarations(
    const nlohmann::json& json, JsonReader& reader) {
    std::vector<std::shared_ptr<SharedVariable>> out;
    if (json.is_null()) return out;
    if (!json.is_array()) {
        Log::Error(reader.Source() + ": \"variables\" must be an array; no variables declared");
        return out;
    }
    for (const auto& entry : json) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() ||
            type == entry.end() || !type->is_string() ||
            name->get_ref<const std::string&>().empty()) {
            Log::Error(reader.Source() + ": a variable needs a \"name\" and a \"type\"; entry " +
                       entry.dump() + " skipped");
            continue;
        }
        auto variable = SharedVariable::Create(type->get_ref<const std::string&>());
        if (!variable) {
            Log::Error(reader.Source() + ": unknown variable type \"" +
                       type->get_ref<const std::string&>() + "\" of \"" +
                       name->get_ref<const std::string&>() + "\"; skipped");
            continue;
        }
        variable->SetName(name->get<std::string>());
        // "value" is optional, and the result of ReadValue does not decide anything: the variable
        // is declared either way.
        if (auto value = entry.find("value"); value != entry.end()) {
            variable->ReadValue(*value, reader);
        }
        // Duplicate names are all returned. Declared in this order, the last one ends up in the
        // first one's slot.
        out.push_back(std::move(variable));
    }
    return out;
}

}  // namespace engine::bt
