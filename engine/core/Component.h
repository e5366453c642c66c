#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"

namespace engine {

class CloneMap;
class GameObject;
class Transform;
namespace detail {
class ComponentBooks;
class World;
}  // namespace detail

// Everything attached to a GameObject derives from Component. The engine calls the lifecycle
// hooks below (see Behaviour.h for the full order); engine modules override them to register
// with their systems (a collider joins the physics world in OnEnable, and so on).
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    // Components of one size are made side by side, in the order they are made (ComponentPool.h):
    // the frame then walks the components of each kind through memory in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A component's name is its game object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Lookups on the owning game object (see GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Calls the operation registered under `name` on every component of this object (and, for
    // Broadcast, of its children); no error when none answers. See Messages.h.
    void SendMessage(std::string_view name, const MessageArg& arg = {}) const;
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {}) const;

    // The per-type execution order that orders this component's hooks (ExecutionOrder.h).
    int executionOrder() const;
    // True once the creation hook has run.
    bool awoken() const { return awoken_; }

    // Cloning support: make a copy of this component on `target` (return nullptr when the
    // type cannot be cloned), then point references at the copied tree. Use
    // `return CloneComponent(*this, target);` in a copyable component.
    virtual Component* CloneInto(GameObject& target) const;
    virtual void RemapReferences(const CloneMap& map) {}

protected:
    // Creation hook: once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    // Enable hook: each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // Disable hook: each time it stops being so (also before destruction).
    virtual void OnDisable() {}
    // Destruction hook: once, for a component whose creation hook ran.
    virtual void OnDestroy() {}
    // Whether the component's own switch is on (Behaviour overrides it with `enabled`).
    virtual bool IsEnabledSelf() const { return true; }
    // Re-evaluates the enable state after the component's own switch changed.
    void RefreshEnabled();

private:
    friend class detail::World;
    friend class GameObject;
    friend class Behaviour;
    friend class detail::ComponentBooks;
    // Packed so that a small behaviour's own fields share the first cache line with the
    // pointer to its type, which is all the frame loop reads before the call. The rest is in
    // its entry of the engine's table (ComponentBooks.h).
    std::uint32_t book_;
    GameObject* gameObject_ = nullptr;
    bool awoken_ : 1 = false;
    bool enabledState_ : 1 = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ : 1 = false;
    bool collected_ : 1 = false;  // scratch flag for the activation pass
    bool isBehaviour_ : 1 = false;
};

// Copy-constructs `src` onto `target`; T must be copy-constructible.
template <class T>
T* CloneComponent(const T& src, GameObject& target);

}  // namespace engine

#include "engine/core/GameObject.h"
