#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/bt/VariableValue.h"

namespace engine {
class JsonReader;
}

namespace engine::bt {

// A named value object that tasks and trees share: a tree variable, a global variable, or the
// private value of one task field. Identity matters: a task field bound to a variable holds
// that very object, so every write through either side is seen by the other. Variables are
// always held by std::shared_ptr. The typed form is SharedValue<T> (Shared.h).
class SharedVariable {
public:
    virtual ~SharedVariable() = default;

    // The name under which a tree or the global store declares the variable; empty for the
    // private value of a task field.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // True for a declared (named) variable of a tree or of the global store.
    bool IsShared() const { return !name_.empty(); }
    bool IsGlobal() const { return global_; }
    void SetIsGlobal(bool global) { global_ = global; }

    virtual VariableType Type() const = 0;
    std::string_view TypeName() const { return VariableTypeName(Type()); }

    virtual VariableValue GetValue() const = 0;
    // Takes a value of this variable's kind (a whole number also fills a float variable).
    // Returns false, changing nothing, for a value of another kind.
    virtual bool SetValue(const VariableValue& value) = 0;
    // A new variable of the same name and kind holding a copy of the value (lists copied, so
    // the copy owns its own list).
    virtual std::shared_ptr<SharedVariable> Clone() const = 0;
    // Reads an authored value from tree content; false (with a log line through the reader)
    // when the JSON value does not fit.
    virtual bool ReadValue(const nlohmann::json& json, JsonReader& reader) = 0;

    // A new unnamed variable of the kind; nullptr for an unknown class name.
    static std::shared_ptr<SharedVariable> Create(VariableType type);
    static std::shared_ptr<SharedVariable> Create(std::string_view typeName);

private:
    std::string name_;
    bool global_ = false;
};

}  // namespace engine::bt
