/*
 * Translates between a variable's kind, its class name in text and a new object of the matching
 * SharedValue type. Creation by name looks the kind up in the table and then takes the same switch
 * as creation by kind.
 */
#include "engine/bt/SharedVariable.h"

#include <array>

#include "engine/bt/Shared.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace engine::bt {

namespace {
// The position in this table is the enum's numeric value: one function indexes by it, the other
// casts the index back. "SharedFloat" sits at 3, so it reads back as the kind whose value is 3. A
// new kind needs its name at the matching position and a case in Create.
constexpr std::array<std::string_view, 9> kTypeNames = {
    "SharedGameObject", "SharedGameObjectList", "SharedTransformList",
    "SharedFloat",      "SharedBool",           "SharedString",
    "SharedInt",        "SharedTransform",      "SharedVector3",
};
}  // namespace

std::string_view VariableTypeName(VariableType type) {
    const auto index = static_cast<std::size_t>(type);
    // The fallback name is not in the table, so it cannot be turned back into a kind.
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view("SharedVariable");
}

bool VariableTypeFromName(std::string_view name, VariableType& out) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        // The match is exact, case included; out is written only on a match.
        if (kTypeNames[i] == name) {
            out = static_cast<VariableType>(i);
            return true;
        }
    }
    return false;
}

std::shared_ptr<SharedVariable> SharedVariable::Create(VariableType type) {
    switch (type) {
        case VariableType::GameObject:
            return std::make_shared<SharedValue<Ref<GameObject>>>();
        case VariableType::GameObjectList:
            return std::make_shared<SharedValue<GameObjectListPtr>>();
        case VariableType::TransformList:
            return std::make_shared<SharedValue<TransformListPtr>>();
        case VariableType::Float:
            return std::make_shared<SharedValue<float>>();
        case VariableType::Bool:
            return std::make_shared<SharedValue<bool>>();
        case VariableType::String:
            return std::make_shared<SharedValue<std::string>>();
        case VariableType::Int:
            return std::make_shared<SharedValue<int>>();
        case VariableType::Transform:
            return std::make_shared<SharedValue<Ref<Transform>>>();
        case VariableType::Vector3:
            return std::make_shared<SharedValue<Vector3>>();
    }
    // Reached only by a value outside the listed kinds, so callers must be ready for null.
    return nullptr;
}

std::shared_ptr<SharedVariable> SharedVariable::Create(std::string_view typeName) {
    VariableType type{};
    if (!VariableTypeFromName(typeName, type)) return nullptr;
    return Create(type);
}

}  // namespace engine::bt
