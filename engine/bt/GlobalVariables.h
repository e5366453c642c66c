#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/bt/Shared.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/VariableStore.h"

namespace engine::bt {

// The variables every tree shares ("Player", "AllyList", "DifficultyLevel"...). Their
// declarations are content: data/bt/GlobalVariables.json lists them like a tree's variables.
// Task fields bind to a global by name and then hold the global's own value object, so later
// writes reach them. Main thread only.
class GlobalVariables {
public:
    static GlobalVariables& Instance();

    // The declared global of that name, or nullptr.
    std::shared_ptr<SharedVariable> GetVariable(std::string_view name) const;
    // For a new name, declares `variable` itself as the global; for a declared one, copies its
    // value into the declared variable (bindings stay). A value of another kind is refused with
    // a warning.
    void SetVariable(std::string_view name, const std::shared_ptr<SharedVariable>& variable);
    template <class T>
    void SetVariable(std::string_view name, const Shared<T>& variable) {
        SetVariable(name, std::static_pointer_cast<SharedVariable>(variable.Variable()));
    }
    // Writes a declared global; a name nobody declared is ignored (logged once).
    void SetVariableValue(std::string_view name, const VariableValue& value);
    const std::vector<std::shared_ptr<SharedVariable>>& GetAllVariables() const;

    // Forgets every global and reads the declarations from content again (a new session,
    // tests). Trees bound to the old objects keep them.
    void Reset();

private:
    GlobalVariables();
    void LoadDeclarations();
    VariableStore store_;
};

}  // namespace engine::bt
