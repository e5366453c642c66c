#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;

namespace detail {
struct SceneData;
}

// An object in a scene: a name, a tag, a layer, its own active switch, a Transform (always the
// first component) and its other components in the order they were added. Game objects are
// owned by the engine; make them with GameObject::Create (or Instantiate) and end them with
// Object::Destroy.
//
// Components are added with AddComponent<T>(args...). When the object is active in the
// hierarchy the component's creation hook (Awake) and enable hook run at once inside the call
// (inside a scene or template build they run when the build ends, so that builders can set
// fields first, the way authored values are in place before the creation hook).
class GameObject final : public Object {
public:
    // A new active root object in the active scene (in the scene being built, during a build).
    static GameObject* Create(std::string name = "New Game Object");
    static GameObject* Create(std::string name, Transform* parent);

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    // A game object keeps its name in place: its components answer with it.
    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; other values are refused with an error line.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Scene scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component by its registered class name (TypeRegistry); nullptr when unknown.
    Component* AddComponent(std::string_view className);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into `out` (cleared first), so that a kept list is reused.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Self first, then children depth first in child order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;

    // Calls by name on every component (Broadcast: also of the active children).
    void SendMessage(std::string_view name, const MessageArg& arg = {}) const;
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {}) const;

    // An active object by name, or by slash path from a root ("Canvas/Panel"), in creation
    // order; nullptr when none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // True when the object (with its tree) is kept across single scene loads.
    bool IsKeptAcrossLoads() const;

private:
    friend class detail::World;
    friend struct detail::SceneData;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // Walks this object and its descendants depth first (or its parents), skipping inactive
    // objects unless asked; stops when `visit` returns false.
    using Visitor = bool (*)(const GameObject& go, void* context);
    bool WalkTree(bool includeInactive, Visitor visit, void* context) const;
    void WalkParents(bool includeInactive, Visitor visit, void* context) const;
    template <class F>
    static bool Trampoline(const GameObject& go, void* context) {
        return (*static_cast<F*>(context))(go);
    }

    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    detail::SceneData* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int storeIndex_ = -1;
    int rootIndex_ = -1;  // place in its scene's root list, -1 when not a root
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        Attach(std::move(component));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : components_) {
        if constexpr (std::is_same_v<T, Behaviour>) {
            // Behaviours carry a flag: no type walk needed (the contact hooks ask every step).
            if (c->isBehaviour_) out.push_back(static_cast<T*>(c.get()));
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    auto visit = [&](const GameObject& go) {
        for (const auto& c : go.components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
                if (firstOnly) return false;
            }
        }
        return true;
    };
    WalkTree(includeInactive, &Trampoline<decltype(visit)>, &visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    };
    WalkParents(includeInactive, &Trampoline<decltype(visit)>, &visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](const GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
        return true;
    };
    WalkParents(includeInactive, &Trampoline<decltype(visit)>, &visit);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

template <class T>
T* CloneComponent(const T& src, GameObject& target) {
    return target.AddComponent<T>(src);
}

namespace detail {
// Live game objects and components in creation order (nullptr entries are destroyed ones).
const std::vector<GameObject*>& AllGameObjects();
const std::vector<Component*>& AllComponents();
}  // namespace detail

namespace detail {
// Calls `visit(T*)` for each live T in creation order until it returns false.
template <class T, class F>
void VisitObjectsOfType(bool includeInactive, F&& visit) {
    if constexpr (std::is_same_v<T, GameObject>) {
        for (GameObject* go : AllGameObjects()) {
            if (go && !go->IsDestroyed() && (includeInactive || go->activeInHierarchy()) &&
                !visit(go))
                return;
        }
    } else {
        for (Component* c : AllComponents()) {
            if (!c || c->IsDestroyed()) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c); t && !visit(t)) return;
        }
    }
}
}  // namespace detail

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::VisitObjectsOfType<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::VisitObjectsOfType<T>(includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

}  // namespace engine
