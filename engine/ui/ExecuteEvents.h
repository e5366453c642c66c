#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

// Sends an event to the components of an object that implement handler interface T.
class ExecuteEvents {
public:
    // True when `go` has an active, enabled component implementing T.
    template <class T>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (T* h : go->GetComponents<T>()) {
            if (Live(h)) return true;
        }
        return false;
    }

    // Calls `fn(handler)` on each live T of `go`; true when one ran.
    template <class T, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        bool ran = false;
        for (T* h : go->GetComponents<T>()) {
            if (!Live(h)) continue;
            fn(*h);
            ran = true;
        }
        return ran;
    }

    // The nearest object from `go` up through its parents that handles T, or nullptr.
    template <class T>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
            if (CanHandle<T>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Sends to the nearest handler from `go` up; returns the object that handled it.
    template <class T, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* handler = GetEventHandler<T>(go);
        if (handler) Execute<T>(handler, fn);
        return handler;
    }

private:
    template <class T>
    static bool Live(T* h) {
        const auto* b = dynamic_cast<const Behaviour*>(h);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine
