/*
 * Tags a text field with the one kind of animator parameter it may name, and pairs each kind with
 * its text name for the serial layer.
 */
#pragma once

#include "engine/serial/Fields.h"
#include "game/foundation/devtools/attributes/FieldAttribute.h"

// A text field holding the name of an animator parameter of one kind (None: any kind).
class AnimatorParameterAttribute : public FieldAttribute {
public:
    // The values are explicit and have gaps (2 and 5 to 8 name no kind), so don't use a kind as an
    // array index or loop over it by counting.
    enum class ParameterType : int {
        Float = 1,
        Int = 3,
        Bool = 4,
        Trigger = 9,
        None = 9999,
    };

    explicit AnimatorParameterAttribute(ParameterType parameterType = ParameterType::None)
        : parameterType(parameterType) {}

    ParameterType parameterType = ParameterType::None;
    int selectedValue = 0;  // editor state
};

// This list is separate from the enum, so a new kind needs a row here too.
SALTREIGN_ENUM(AnimatorParameterAttribute::ParameterType,
               "AnimatorParameterAttribute+ParameterType",
               {AnimatorParameterAttribute::ParameterType::Float, "Float"},
               {AnimatorParameterAttribute::ParameterType::Int, "Int"},
               {AnimatorParameterAttribute::ParameterType::Bool, "Bool"},
               {AnimatorParameterAttribute::ParameterType::Trigger, "Trigger"},
               {AnimatorParameterAttribute::ParameterType::None, "None"})
