/*
 * Holds the one set of variables shared by all trees, filled from content and then read and
 * written by name. The first call of Instance loads the declarations and adds a reset hook that
 * loads them again. Writing a declared name changes the value of the object already held, so task
 * fields bound to it see the change.
 */
#include "engine/bt/GlobalVariables.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ContentRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::bt {

namespace {
constexpr std::string_view kOwner = "Global variables";
constexpr std::string_view kDeclarationsPath = "bt/GlobalVariables";

// data/bt/GlobalVariables.json: {"$type": "GlobalVariablesAsset", "variables": [...]}.
struct GlobalVariablesAsset : ContentRecord {
    static constexpr std::string_view kSerialName = "GlobalVariablesAsset";
    void ReadFields(const nlohmann::json& json, JsonReader& reader) {
        if (auto it = json.find("variables"); it != json.end()) {
            variables = VariableStore::ReadDeclarations(*it, reader);
        }
    }
    std::vector<std::shared_ptr<SharedVariable>> variables;
};
}  // namespace

GlobalVariables& GlobalVariables::Instance() {
    static GlobalVariables instance;
    return instance;
}

// Loads directly and not through Instance(), which would re-enter the initialisation of the static
// object being built here.
GlobalVariables::GlobalVariables() {
    LoadDeclarations();
    // A whole-engine reset starts a new session: fresh globals from content.
    Engine::AddResetHook("bt.GlobalVariables", [] { Instance().Reset(); });
}

void GlobalVariables::LoadDeclarations() {
    auto asset = Resources::Load<GlobalVariablesAsset>(kDeclarationsPath);
    // Without the asset the set starts empty, and SetVariable can still add globals.
    if (!asset) return;
    for (const auto& declared : asset->variables) {
        // Each session gets fresh objects: the asset keeps its pristine declarations.
        auto variable = declared->Clone();
        variable->SetIsGlobal(true);
        store_.Declare(std::move(variable));
    }
}

std::shared_ptr<SharedVariable> GlobalVariables::GetVariable(std::string_view name) const {
    return store_.Get(name);
}

void GlobalVariables::SetVariable(std::string_view name,
                                  const std::shared_ptr<SharedVariable>& variable) {
    if (!variable || name.empty()) return;
    if (store_.Get(name)) {
        store_.WriteOrReport(name, *variable, kOwner);
        return;
    }
    // The caller's own object is renamed, marked global and stored, so what the caller later
    // writes to it shows in the global.
    variable->SetName(std::string(name));
    variable->SetIsGlobal(true);
    store_.Declare(variable);
}

void GlobalVariables::SetVariableValue(std::string_view name, const VariableValue& value) {
    store_.WriteOrReport(name, value, kOwner);
}

const std::vector<std::shared_ptr<SharedVariable>>& GlobalVariables::GetAllVariables() const {
    return store_.All();
}

void GlobalVariables::Reset() {
    // LoadDeclarations only adds, so the store is emptied first; otherwise globals added through
    // SetVariable would carry over.
    store_ = VariableStore();
    LoadDeclarations();
}

}  // namespace engine::bt
