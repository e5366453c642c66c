/*
 * Calls an operation by name on the components of an object that have it, and returns how many
 * calls were made.
 */
#include "engine/anim/detail/Calls.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace engine::detail {

int CallOnComponents(GameObject& target, std::string_view operation, const MessageArg& arg) {
    // Handles: an operation may destroy components of the object.
    std::vector<Ref<Component>> components;
    // The list is complete before the first call, so components added by an operation are not
    // called.
    for (Component* c : target.GetComponents<Component>()) components.emplace_back(c);
    int received = 0;
    for (const auto& c : components) {
        if (c && Messages::Has(*c, operation)) {
            Messages::Call(*c, operation, arg);
            ++received;
        }
    }
    return received;
}

}  // namespace engine::detail
