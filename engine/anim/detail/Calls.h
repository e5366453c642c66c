#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/MessageArg.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

// The fixed argument of an authored call (animation events, signal markers).
inline MessageArg ArgumentOf(const AuthoredArgument& a) {
    switch (a.argument) {
        case AnimationEventArgument::None:
            break;
        case AnimationEventArgument::Float:
            return a.floatParameter;
        case AnimationEventArgument::Int:
            return a.intParameter;
        case AnimationEventArgument::String:
            return a.stringParameter;
        case AnimationEventArgument::Bool:
            return a.boolParameter;
    }
    return {};
}

// Calls `operation` on every live component of `target` that has it; returns how many did.
int CallOnComponents(GameObject& target, std::string_view operation, const MessageArg& arg);

}  // namespace engine::detail
