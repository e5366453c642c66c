/*
 * Makes game objects, attaches their components, switches them on and off and finds them again.
 * Changes are written to the object's own fields first and reported to the world afterwards, so
 * the world meets an object whose pointers already agree. Searches through children and parents
 * share two walkers that take a plain function pointer and a context, which the header's templates
 * fill in. Lookups by name and tag scan the list of live objects in order and pass over null and
 * destroyed entries.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeCounts.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

// The transform goes straight into slot 0, which ReplaceTransform relies on. The world is not told
// of it here; Create does that once NewGameObject has returned.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject* GameObject::Create(std::string name) {
    auto& world = detail::World::Get();
    GameObject* go = world.NewGameObject(std::move(name));
    world.Attached(go->transform_);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // Parent first, then hooks, so the new object's components see their place.
    auto& world = detail::World::Get();
    world.BeginBatch();
    GameObject* go = Create(std::move(name));
    if (parent) go->transform_->SetParent(parent, false);
    world.EndBatch();
    return go;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again does no work, and an object being destroyed keeps its switch as
    // it is.
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    detail::World::Get().SyncTree(this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(
            "A game object can only be in one layer. The layer needs to be in the range "
            "[0...31], got " +
            std::to_string(layer));
        return;
    }
    // Counts real changes only; setting the same layer again leaves the counter alone.
    if (layer_ != layer) ++ChangeCounts::layers_;
    layer_ = layer;
}

Scene GameObject::scene() const {
    // An object without a scene answers with handle 0.
    return Scene(scene_ ? scene_->handle : 0);
}

bool GameObject::IsKeptAcrossLoads() const {
    return scene_ && scene_->persistent;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move below, which leaves the unique_ptr empty.
    Component* c = component.get();
    c->gameObject_ = this;
    ++ChangeCounts::components_;
    components_.push_back(std::move(component));
    detail::World::Get().Attached(c);
}

// Swaps in another transform without moving the object in the tree. Local position, rotation and
// scale, parent and children are carried over, then each pointer to the old transform is
// redirected: in the children, in the parent's child list (same place, so sibling order holds) and
// in the object itself.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* t = replacement.get();
    t->gameObject_ = this;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* child : t->children_) child->parent_ = t;
    t->MarkHierarchyChanged();
    if (t->parent_) {
        for (Transform*& sibling : t->parent_->children_) {
            if (sibling == old) sibling = t;
        }
    }
    ++ChangeCounts::components_;
    // Ownership of the old transform passes to the world rather than ending here. By the time the
    // world is called, slot 0 and transform_ both name the new one.
    std::unique_ptr<Component> previous = std::move(components_[0]);
    components_[0] = std::move(replacement);
    transform_ = t;
    auto& world = detail::World::Get();
    world.RetireComponent(std::move(previous));
    world.Attached(t);
}

Component* GameObject::AddComponent(std::string_view className) {
    return TypeRegistry::AddComponent(*this, className);
}

// False means that a visitor asked to stop, and it ends the walk at every level above. An inactive
// object that is skipped returns true, so its siblings are still visited, but its own children are
// not.
bool GameObject::WalkTree(bool includeInactive, Visitor visit, void* context) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this, context)) return false;
    for (Transform* child : transform_->children()) {
        if (!child->gameObject()->WalkTree(includeInactive, visit, context)) return false;
    }
    return true;
}

void GameObject::WalkParents(bool includeInactive, Visitor visit, void* context) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Passes over this object but keeps climbing, unlike WalkTree, which drops the whole
        // branch.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (!visit(*go, context)) return;
    }
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg) const {
    // A copy: an operation may add or remove components.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        if (Component* c = ref.Get()) Messages::Call(*c, name, arg);
    }
}

// The tree is gathered as handles before the first call, so an operation may destroy or move
// objects without upsetting the walk. Objects inactive at that moment are left out with their
// children; one switched off by an earlier call still gets the message if it is alive.
void GameObject::BroadcastMessage(std::string_view name, const MessageArg& arg) const {
    std::vector<Ref<GameObject>> tree;
    auto collect = [&tree](const GameObject& g) {
        tree.emplace_back(const_cast<GameObject*>(&g));
        return true;
    };
    WalkTree(false, &Trampoline<decltype(collect)>, &collect);
    for (auto& ref : tree) {
        if (GameObject* g = ref.Get()) g->SendMessage(name, arg);
    }
}

// A plain name such as "Panel" matches at any depth, while a leading slash or a path starts at
// root objects. "Canvas/Panel/Title" splits into first "Canvas" and rest "Panel/Title", which the
// root's transform then looks up.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    const bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos && !fromRoot) {
        for (GameObject* go : detail::AllGameObjects()) {
            if (go && !go->IsDestroyed() && go->activeInHierarchy_ && go->name() == nameOrPath)
                return go;
        }
        return nullptr;
    }
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    for (GameObject* go : detail::AllGameObjects()) {
        if (!go || go->IsDestroyed() || go->transform_->parent_ || go->name() != first) continue;
        Transform* t = rest.empty() ? go->transform_ : go->transform_->Find(rest);
        // A root that lacks the path, or whose match is inactive, does not end the search: the
        // next root with the same name is tried.
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
}

namespace {
// Live, active objects with `tag` in creation order; stops after the first when asked.
std::vector<GameObject*> WithTag(std::string_view tag, bool firstOnly) {
    std::vector<GameObject*> out;
    for (GameObject* go : detail::AllGameObjects()) {
        if (go && !go->IsDestroyed() && go->activeInHierarchy() && go->CompareTag(tag)) {
            out.push_back(go);
            if (firstOnly) break;
        }
    }
    return out;
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // The scan stops at the first match, so the list holds one entry at most.
    auto found = WithTag(tag, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return WithTag(tag, false);
}

}  // namespace engine
