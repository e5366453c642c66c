#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine::bt {

// Lists held by list variables. The list object itself is shared: a variable that is given a
// list aliases it, so an owner that publishes its own list (the battle's ally list) and adds
// to it later is seen by every tree without publishing again.
using GameObjectList = std::vector<Ref<GameObject>>;
using TransformList = std::vector<Ref<Transform>>;
using GameObjectListPtr = std::shared_ptr<GameObjectList>;
using TransformListPtr = std::shared_ptr<TransformList>;

// The kinds of tree and global variables, in the order of VariableValue's alternatives.
enum class VariableType {
    GameObject = 0,
    GameObjectList,
    TransformList,
    Float,
    Bool,
    String,
    Int,
    Transform,
    Vector3,
};

// The class name of a variable kind as tree content spells it ("SharedFloat"...).
std::string_view VariableTypeName(VariableType type);
// The kind of a class name; false when the name is not a variable class.
bool VariableTypeFromName(std::string_view name, VariableType& out);

// A value of any variable kind, for writing a variable by name. Converts from the natural
// C++ types: `tree->SetVariableValue("Speed", 4.5f)`, `("Target", playerObject)`.
class VariableValue {
public:
    using Storage = std::variant<Ref<GameObject>, GameObjectListPtr, TransformListPtr, float, bool,
                                 std::string, int, Ref<Transform>, Vector3>;

    VariableValue(GameObject* v) : storage_(Ref<GameObject>(v)) {}       // NOLINT
    VariableValue(Ref<GameObject> v) : storage_(std::move(v)) {}         // NOLINT
    VariableValue(GameObjectListPtr v) : storage_(std::move(v)) {}       // NOLINT
    VariableValue(TransformListPtr v) : storage_(std::move(v)) {}        // NOLINT
    VariableValue(float v) : storage_(v) {}                              // NOLINT
    VariableValue(double v) : storage_(static_cast<float>(v)) {}         // NOLINT
    VariableValue(bool v) : storage_(v) {}                               // NOLINT
    VariableValue(std::string v) : storage_(std::move(v)) {}             // NOLINT
    VariableValue(const char* v) : storage_(std::string(v ? v : "")) {}  // NOLINT
    VariableValue(std::string_view v) : storage_(std::string(v)) {}      // NOLINT
    VariableValue(int v) : storage_(v) {}                                // NOLINT
    VariableValue(Transform* v) : storage_(Ref<Transform>(v)) {}         // NOLINT
    VariableValue(Ref<Transform> v) : storage_(std::move(v)) {}          // NOLINT
    VariableValue(const Vector3& v) : storage_(v) {}                     // NOLINT

    VariableType Type() const { return static_cast<VariableType>(storage_.index()); }
    const Storage& storage() const { return storage_; }

private:
    Storage storage_;
};

}  // namespace engine::bt
