/*
 * Makes new object trees, either by running a registered template's builder on a fresh root or by
 * cloning a live object, and keeps the registry of templates by path. The Instantiate overloads
 * wrap creating and placing in Build, whose batch holds the creation hooks back until both are
 * done. A live clone takes two passes: CloneTree copies the tree and records original-to-copy
 * pairs in a CloneMap, then RemapReferences runs on the copied components with the complete map.
 * Failures that are caught get logged and come back as nullptr.
 */
#include "engine/core/Template.h"

#include <map>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/ContentCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

// Built on first use, so a RegisterTemplate in another unit can run during static initialisation
// in any order. std::less<> allows lookup by string_view without building a string.
std::map<std::string, Template, std::less<>>& TemplateRegistry() {
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}

// Runs `make` inside one activation batch, so the new tree's creation hooks run together
// (by execution order) once it is complete and placed.
template <class F>
GameObject* Build(F&& make) {
    auto& world = detail::World::Get();
    world.BeginBatch();
    GameObject* root = nullptr;
    // Catching here lets EndBatch close the batch opened above; root is still null then, so the
    // caller gets nullptr.
    try {
        root = make();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception while instantiating: ") + e.what());
    }
    world.EndBatch();
    // Hooks run by EndBatch may destroy the new root, so this is checked after it.
    return root && !root->IsDestroyed() ? root : nullptr;
}

GameObject* FromTemplate(const Template& t) {
    if (!t.IsValid()) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    // A template at "Ships/Sloop" gives a root named "Sloop(Clone)".
    GameObject* root = GameObject::Create(t.name() + "(Clone)");
    try {
        t.builder()(*root);
    } catch (const std::exception& e) {
        Log::Error("Exception in the template builder of '" + t.path() + "': " + e.what());
        // The builder may have filled part of the root before throwing, so the whole of it is
        // discarded.
        Object::DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

// Copies src and then its children, depth first, adding to map and copies as it goes. A component
// that cannot be cloned clears ok but does not stop the walk, so one call logs all such
// components; FromLive then destroys the result.
GameObject* CloneTree(const GameObject* src, Transform* parent, CloneMap& map, bool& ok,
                      std::vector<Component*>& copies) {
    GameObject* dst = GameObject::Create(src->name());
    dst->SetTag(src->tag());
    dst->SetLayer(src->layer());
    map.Add(src, dst);
    const Transform* st = src->transform();
    st->CloneInto(*dst);  // a Transform subclass puts itself in place of the plain one
    // Read after CloneInto, since a pointer taken earlier could be to the transform that was
    // replaced.
    Transform* dt = dst->transform();
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    map.Add(st, dt);
    copies.push_back(dt);
    // Passing false keeps the local position, rotation and scale just copied as they are under the
    // new parent.
    if (parent) dt->SetParent(parent, false);
    // Starts at 1 because component 0 is the transform, already copied above.
    for (int i = 1; i < src->componentCount(); ++i) {
        const Component* sc = src->GetComponentAt(i);
        Component* dc = sc->CloneInto(*dst);
        if (!dc) {
            Log::Error("Can't clone '" + src->name() + "': a component of type " +
                       typeid(*sc).name() + " has no CloneInto");
            ok = false;
            continue;
        }
        map.Add(sc, dc);
        copies.push_back(dc);
    }
    for (Transform* child : st->children()) CloneTree(child->gameObject(), dt, map, ok, copies);
    if (!src->activeSelf()) dst->SetActive(false);
    return dst;
}

GameObject* FromLive(const GameObject* original) {
    if (!original || original->IsDestroyed()) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    CloneMap map;
    bool ok = true;
    std::vector<Component*> copies;
    GameObject* root = CloneTree(original, nullptr, map, ok, copies);
    // The suffix goes on the root alone; children keep their original names.
    root->SetName(original->name() + "(Clone)");
    if (!ok) {
        Object::DestroyImmediate(root);
        return nullptr;
    }
    // This needs its own pass: a component may refer to an object that was cloned after it, so the
    // map must be complete first.
    for (Component* c : copies) c->RemapReferences(map);
    return root;
}

void Place(GameObject* root, Transform* parent, bool worldSpace) {
    if (root && parent) root->transform()->SetParent(parent, worldSpace);
}

void Place(GameObject* root, const Vector3& position, const Quaternion& rotation,
           Transform* parent) {
    if (!root) return;
    if (parent) root->transform()->SetParent(parent, false);
    // The pose is set after parenting so that it has the last word; parenting afterwards with
    // false would treat it as local to the parent.
    root->transform()->SetPositionAndRotation(position, rotation);
}

}  // namespace

// Registering a path again replaces its entry. Template values handed out earlier share ownership
// of the old builder and go on working with it. A path without a slash is its own name.
void Templates::Register(std::string path, Template::Builder builder) {
    Template t;
    t.path_ = path;
    const std::size_t slash = path.find_last_of('/');
    t.name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    t.builder_ = std::make_shared<const Template::Builder>(std::move(builder));
    TemplateRegistry()[std::move(path)] = std::move(t);
}

void Templates::Unregister(std::string_view path) {
    auto it = TemplateRegistry().find(path);
    if (it != TemplateRegistry().end()) TemplateRegistry().erase(it);
}

bool Templates::Has(std::string_view path) {
    return TemplateRegistry().find(path) != TemplateRegistry().end();
}

Template Templates::Find(std::string_view path) {
    auto it = TemplateRegistry().find(path);
    return it == TemplateRegistry().end() ? Template() : it->second;
}

// The map is sorted, so the paths come out in ascending order.
std::vector<std::string> ContentCatalogue::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : TemplateRegistry()) paths.push_back(entry.first);
    return paths;
}

GameObject* Object::Instantiate(const Template& original) {
    return Build([&] { return FromTemplate(original); });
}

GameObject* Object::Instantiate(const Template& original, Transform* parent,
                                bool instantiateInWorldSpace) {
    return Build([&] {
        GameObject* root = FromTemplate(original);
        Place(root, parent, instantiateInWorldSpace);
        return root;
    });
}

GameObject* Object::Instantiate(const Template& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    return Build([&] {
        GameObject* root = FromTemplate(original);
        Place(root, position, rotation, parent);
        return root;
    });
}

GameObject* Object::Instantiate(const GameObject* original) {
    return Build([&] { return FromLive(original); });
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent,
                                bool instantiateInWorldSpace) {
    return Build([&] {
        GameObject* root = FromLive(original);
        Place(root, parent, instantiateInWorldSpace);
        return root;
    });
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    return Build([&] {
        GameObject* root = FromLive(original);
        Place(root, position, rotation, parent);
        return root;
    });
}

}  // namespace engine
