#pragma once

#include <cstddef>
#include <exception>
#include <memory>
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
        if (depth_ == items_.size()) items_.push_back(std::make_unique<T>());
        return *items_[depth_++];
    }
    std::vector<std::unique_ptr<T>> items_;  // each level stays where it is
    std::size_t depth_ = 0;
};

// Runs `call(behaviour)` on the live behaviours of the collider's object and, when it is
// another one, of its body's object (skipping objects that are gone or inactive). `prepare()`
// runs once, before the first call, and not at all when nobody is there to hear: what only
// the hooks read is built there. `gather(side, object, out)` puts the behaviours of the
// object (side 0 the collider's, 1 the body's) into `out`, as its components hold them now,
// or returns the only one, live, which needs no snapshot. Whether any hook was called.
template <class G, class P, class F>
bool ForGatheredReceivers(GameObject* colliderObject, GameObject* bodyObject, G&& gather,
                          P&& prepare, F&& call) {
    GameObject* objects[2] = {colliderObject, bodyObject != colliderObject ? bodyObject : nullptr};
    bool prepared = false;
    const auto hear = [&](Behaviour& b) {
        if (!prepared) {
            prepared = true;
            prepare();
        }
        call(b);
    };
    for (int side = 0; side < 2; ++side) {
        GameObject* go = objects[side];
        if (!IsAlive(go) || !go->activeInHierarchy()) continue;
        static ScratchStack<std::vector<Behaviour*>> scratch;
        static std::vector<Behaviour*> found;  // looked at first without a lease
        if (Behaviour* only = gather(side, *go, found)) {
            hear(*only);
            continue;
        }
        if (found.empty()) continue;
        typename ScratchStack<std::vector<Behaviour*>>::Lease receivers(scratch);
        receivers->swap(found);  // a snapshot: hooks may add or remove components
        for (Behaviour* b : *receivers) {
            if (IsAlive(b)) hear(*b);
        }
    }
    return prepared;
}

template <class P, class F>
void ForContactReceivers(GameObject* colliderObject, GameObject* bodyObject, P&& prepare,
                         F&& call) {
    ForGatheredReceivers(
        colliderObject, bodyObject,
        [](int, const GameObject& go, std::vector<Behaviour*>& out) -> Behaviour* {
            go.GetComponents(out);
            return nullptr;
        },
        prepare, call);
}

template <class F>
void ForContactReceivers(GameObject* colliderObject, GameObject* bodyObject, F&& call) {
    ForContactReceivers(
        colliderObject, bodyObject, [] {}, call);
}

}  // namespace engine::detail
