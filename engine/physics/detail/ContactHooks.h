#pragma once

#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine::detail {

// Runs one contact hook; an exception is logged and the delivery goes on.
template <class F>
void GuardHook(const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + hook);
    }
}

// Runs `call(behaviour)` on the live behaviours of the collider's object and, when it is
// another one, of its body's object (skipping objects that are gone or inactive).
template <class F>
void ForContactReceivers(GameObject* colliderObject, GameObject* bodyObject, F&& call) {
    GameObject* objects[2] = {colliderObject, bodyObject != colliderObject ? bodyObject : nullptr};
    for (GameObject* go : objects) {
        if (!go || !IsAlive(go) || !go->activeInHierarchy()) continue;
        for (Behaviour* b : go->GetComponents<Behaviour>()) {
            if (IsAlive(b)) call(*b);
        }
    }
}

}  // namespace engine::detail
