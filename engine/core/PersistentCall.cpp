/*
 * Resolves a listener's operation by name at call time: the argument is picked first, then the
 * target's dynamic type decides where to look, with the built-in operations tried before those in
 * Messages.
 */
#include "engine/core/PersistentCall.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"

namespace engine {

bool PersistentCall::Invoke(const MessageArg& eventArg) const {
    Object* t = target.Get();
    if (!t || !enabled) return false;
    const MessageArg& arg = dynamic ? eventArg : argument;
    // Null unless the argument holds a bool, so "SetActive" with an int falls through to the
    // component search.
    const bool* flag = std::get_if<bool>(&arg);
    if (auto* go = dynamic_cast<GameObject*>(t)) {
        if (operation == "SetActive" && flag) {
            go->SetActive(*flag);
            return true;
        }
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            // The first component with the operation takes the call, and its result is final;
            // later ones are not tried.
            if (Messages::Has(*c, operation)) return Messages::Call(*c, operation, arg);
        }
    } else if (auto* c = dynamic_cast<Component*>(t)) {
        if (operation == "enabled" && flag) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                b->SetEnabled(*flag);
                return true;
            }
        }
        if (Messages::Has(*c, operation)) return Messages::Call(*c, operation, arg);
    }
    Log::Warning("Authored event: '" + t->name() + "' has no operation '" + operation + "'");
    return false;
}

}  // namespace engine
