#pragma once

#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/bt/Shared.h"
#include "engine/core/JsonRecord.h"

namespace engine::bt {

class VariableStore;

// Reads a task's authored fields from tree content. A task lists its fields once:
//
//   class Patrol : public Action {
//   public:
//       SharedFloat speed = 5.0f;
//       SharedGameObject target;
//       float arriveDistance = 0.2f;
//       BT_FIELDS(speed, target, arriveDistance)
//   };
//
// and the content gives values by field name:
//
//   "fields": {"speed": 7.5, "target": {"variable": "Target"},
//              "players": {"global": "AllyList"}, "arriveDistance": 1}
//
// A shared field is given a value, or bound to a tree variable ({"variable": name}) or to a
// global variable ({"global": name}) of the same kind; a bound field holds that variable's
// own object. Other fields take plain values as content records do (JsonRecord.h). Bad
// values, unknown variables and unknown field names are logged, naming the tree and the task,
// and leave the field at its default.
class TaskFields {
public:
    TaskFields(const nlohmann::json& fields, JsonReader& reader, const VariableStore& treeVariables,
               std::string context);

    template <class T>
    void Field(std::string_view name, Shared<T>& field) {
        declared_.insert(std::string(name));
        const nlohmann::json* value = Find(name);
        if (!value) return;
        if (IsBinding(*value)) {
            auto bound = Shared<T>::From(Resolve(name, *value, VariableTraits<T>::kType));
            if (bound) field = bound;
            return;
        }
        Shared<T> authored = field.Value();
        if (authored.Variable()->ReadValue(*value, reader_)) field = authored;
    }

    template <class T>
    void Field(std::string_view name, T& field) {
        declared_.insert(std::string(name));
        if (const nlohmann::json* value = Find(name)) reader_.Read(*value, field);
    }

    // The field declarations walk a task as they walk a record (BT_FIELDS).
    template <class T>
    void operator()(std::string_view name, T& field) {
        Field(name, field);
    }

    // Logs every authored field that the task did not declare.
    void ReportUnknownFields() const;

private:
    const nlohmann::json* Find(std::string_view name) const;
    // Whether an authored value binds the field to a variable rather than giving its value.
    static bool IsBinding(const nlohmann::json& value);
    // The variable a binding names, when it exists and is of `type`; nullptr (logged) if not.
    std::shared_ptr<SharedVariable> Resolve(std::string_view field, const nlohmann::json& binding,
                                            VariableType type) const;

    const nlohmann::json& fields_;
    JsonReader& reader_;
    const VariableStore& treeVariables_;
    std::string context_;
    std::set<std::string, std::less<>> declared_;
};

}  // namespace engine::bt

// Declares a task's authored fields (see TaskFields), walked like a record's fields
// (engine/core/RecordFields.h).
#define BT_FIELDS(...)                                                \
    void DeclareFields(::engine::bt::TaskFields& visitor_) override { \
        (void)visitor_;                                               \
        SALTREIGN_FOR_EACH_(SALTREIGN_FIELD_, __VA_ARGS__)            \
    }
// The same for a task whose base class declares fields of its own.
#define BT_FIELDS_DERIVED(Base, ...)                                  \
    void DeclareFields(::engine::bt::TaskFields& visitor_) override { \
        Base::DeclareFields(visitor_);                                \
        SALTREIGN_FOR_EACH_(SALTREIGN_FIELD_, __VA_ARGS__)            \
    }
