#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/bt/SharedVariable.h"

namespace engine {
class JsonReader;
}

namespace engine::bt {

// Variables by name, in declaration order: the variables of one tree, and the global store.
class VariableStore {
public:
    enum class WriteResult { Written, Undeclared, WrongType };

    // The declared variable of that name, or nullptr.
    std::shared_ptr<SharedVariable> Get(std::string_view name) const;
    // Declares `variable` under its name, in place of any earlier one of that name.
    void Declare(std::shared_ptr<SharedVariable> variable);
    // Copies `value` into the declared variable, keeping the variable object (and so every
    // binding to it). An undeclared name or a value of another kind changes nothing.
    WriteResult Write(std::string_view name, const VariableValue& value);

    // Write, with the log lines of the runtime: an undeclared name is reported once per name
    // (writes to variables a tree does not use are normal), a value of the wrong kind every
    // time. `owner` names the tree or store in the line.
    bool WriteOrReport(std::string_view name, const VariableValue& value, std::string_view owner);
    // Write of another variable's value (SetVariable with a variable object).
    bool WriteOrReport(std::string_view name, const SharedVariable& from, std::string_view owner);

    const std::vector<std::shared_ptr<SharedVariable>>& All() const { return variables_; }
    bool Empty() const { return variables_.empty(); }
    void Clear() { variables_.clear(); }

    // Reads variable declarations from tree content:
    //   [{"name": "Speed", "type": "SharedFloat", "value": 5}, {"name": "Target", ...}]
    // A damaged entry is logged (naming the reader's source) and skipped.
    static std::vector<std::shared_ptr<SharedVariable>> ReadDeclarations(const nlohmann::json& json,
                                                                         JsonReader& reader);

private:
    std::vector<std::shared_ptr<SharedVariable>> variables_;
    std::set<std::string, std::less<>> reportedUndeclared_;
};

}  // namespace engine::bt
