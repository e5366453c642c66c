#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an engine Object. It reads as empty once its target is destroyed (the
// engine's "a destroyed object counts as empty" rule) and never dangles: the check is one
// index into the handle table and a generation compare, no search and no lock.
//
//   Ref<Ship> ship = go->GetComponent<Ship>();
//   if (ship) ship->Fire();          // false once the ship is destroyed
//   ship == other                    // equal when both point at the same live object or both
//                                    // are empty (a destroyed target equals nullptr)
//   ship.Raw() == other.Raw()        // a plain identity test, true even after destruction
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target)          // NOLINT(google-explicit-constructor)
        : ptr_(target),
          slot_(target ? static_cast<const Object*>(target)->HandleSlot() : 0),
          generation_(target ? static_cast<const Object*>(target)->HandleGeneration() : 0) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : ptr_(other.Raw()), slot_(other.Slot()), generation_(other.Generation()) {}

    // The target, or nullptr once it is destroyed.
    T* Get() const { return ObjectSlots::Alive(slot_, generation_) ? ptr_ : nullptr; }
    bool IsAlive() const { return ObjectSlots::Alive(slot_, generation_); }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)

    // The pointer this handle was made from, live or not: for identity tests only.
    T* Raw() const { return ptr_; }
    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }
    void Reset() { *this = Ref(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* other) const { return Get() == other; }

    // A handle of another type to the same object, empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        T* live = Get();
        return Ref<U>(live ? dynamic_cast<U*>(live) : nullptr);
    }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// True when `obj` is a live object. Only for pointers whose memory is known to be valid (the
// engine keeps destroyed game objects and components until the end of their frame).
inline bool IsAlive(const Object* obj) {
    return obj && !obj->IsDestroyed();
}

}  // namespace engine
