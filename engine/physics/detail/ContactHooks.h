#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <string>
#include <vector>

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

// Reusable scratch objects, one per nesting level (a hook may start another delivery inside
// the one that called it); a lease holds one level for its lifetime. References stay valid
// while deeper levels are added.
template <class T>
class ScratchStack {
public:
    class Lease {
    public:
        explicit Lease(ScratchStack& stack) : stack_(stack), item_(stack.Take()) {}
        ~Lease() { --stack_.depth_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        T& operator*() const { return item_; }
        T* operator->() const { return &item_; }

    private:
        ScratchStack& stack_;
        T& item_;
    };

private:
    T& Take() {
        if (depth_ == items_.size()) items_.emplace_back();
        return items_[depth_++];
    }
    std::deque<T> items_;
    std::size_t depth_ = 0;
};

// Runs `call(behaviour)` on the live behaviours of the collider's object and, when it is
// another one, of its body's object (skipping objects that are gone or inactive).
template <class F>
void ForContactReceivers(GameObject* colliderObject, GameObject* bodyObject, F&& call) {
    static ScratchStack<std::vector<Behaviour*>> scratch;
    GameObject* objects[2] = {colliderObject, bodyObject != colliderObject ? bodyObject : nullptr};
    for (GameObject* go : objects) {
        if (!go || !IsAlive(go) || !go->activeInHierarchy()) continue;
        typename ScratchStack<std::vector<Behaviour*>>::Lease receivers(scratch);
        go->GetComponents(*receivers);  // a snapshot: hooks may add or remove components
        for (Behaviour* b : *receivers) {
            if (IsAlive(b)) call(*b);
        }
    }
}

// Whether ForContactReceivers would call anything for these objects: a live behaviour on one
// of them that is alive and active. Lets a delivery skip building what nobody would read.
inline bool HasContactReceivers(GameObject* colliderObject, GameObject* bodyObject) {
    // Behaviours are found by their flag (no type walk): this is asked for every contact.
    static std::vector<Behaviour*> behaviours;
    GameObject* objects[2] = {colliderObject, bodyObject != colliderObject ? bodyObject : nullptr};
    for (GameObject* go : objects) {
        if (!go || !IsAlive(go) || !go->activeInHierarchy()) continue;
        go->GetComponents(behaviours);
        for (Behaviour* b : behaviours) {
            if (IsAlive(b)) return true;
        }
    }
    return false;
}

}  // namespace engine::detail
