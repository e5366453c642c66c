/*
 * Gives each object an instance id and a handle slot, and passes destruction on to the World. Each
 * constructor takes a new id and acquires a slot, so a copy shares only the name with its source.
 * Handles go stale when the slot is released, by MarkDestroyed or at the latest by the destructor.
 * Names set through this base class sit in a table keyed by instance id.
 */
#include "engine/core/Object.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

void ObjectSlots::Acquire(Object& obj) {
    // Freed slots are reused first. Index 0 is taken from the start by the table's initial entry,
    // so the first object gets slot 1.
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(0);
    }
    // Generation 0 never names a live object, so a default handle is always empty.
    std::uint32_t& gen = generations_[slot];
    // Skips 0 when the counter wraps. A slot released at generation 1 moves to 2, and its next
    // owner gets 3, so old handles match neither state.
    gen = gen + 1 == 0 ? 1 : gen + 1;
    obj.slot_ = slot;
    obj.generation_ = gen;
}

void ObjectSlots::Release(Object& obj) {
    // An object can be released twice, by MarkDestroyed and then by its destructor. Without this
    // check the slot would enter the free list twice and two objects would share it.
    if (!Alive(obj.slot_, obj.generation_)) return;
    generations_[obj.slot_] += 1;
    if (generations_[obj.slot_] == 0) generations_[obj.slot_] = 1;
    free_.push_back(obj.slot_);
}

std::size_t ObjectSlots::LiveCount() {
    // Slot 0 is not counted: 5 entries with 1 free means 3 live objects.
    return generations_.size() - 1 - free_.size();
}

Object::Object() : instanceId_(nextInstanceId++) {
    ObjectSlots::Acquire(*this);
}

namespace {

// The names of objects that are neither game objects nor attached components. Never
// destroyed: objects may be destroyed until the very end of the program.
std::unordered_map<int, std::string>& ObjectNames() {
    static auto* names = new std::unordered_map<int, std::string>;
    return *names;
}

}  // namespace

Object::Object(std::string name) : instanceId_(nextInstanceId++) {
    ObjectSlots::Acquire(*this);
    if (!name.empty()) ObjectNames().emplace(instanceId_, std::move(name));
}

Object::Object(const Object& other) : instanceId_(nextInstanceId++) {
    ObjectSlots::Acquire(*this);
    auto& names = ObjectNames();
    if (auto it = names.find(other.instanceId_); it != names.end())
        names.emplace(instanceId_, it->second);
}

Object::~Object() {
    ObjectSlots::Release(*this);
    auto& names = ObjectNames();
    if (!names.empty()) names.erase(instanceId_);
}

// Map nodes do not move on a rehash, so the returned reference holds until the object's entry is
// erased, though SetName changes the text behind it.
const std::string& Object::name() const {
    static const std::string empty;
    const auto& names = ObjectNames();
    auto it = names.find(instanceId_);
    return it == names.end() ? empty : it->second;
}

void Object::SetName(std::string name) {
    auto& names = ObjectNames();
    if (auto it = names.find(instanceId_); it != names.end()) {
        it->second = std::move(name);
    } else if (!name.empty()) {
        names.emplace(instanceId_, std::move(name));
    }
}

void Object::MarkDestroyed() {
    ObjectSlots::Release(*this);
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    detail::World::Get().DestroyLater(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    detail::World::Get().DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        // A component stands for its game object; the whole tree moves because the root is what
        // gets passed on.
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;  // assets live for the whole run anyway
    GameObject* root = go->transform()->root()->gameObject();
    auto& world = detail::World::Get();
    world.MoveToScene(root, world.PersistentScene());
}

}  // namespace engine
