#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class Template;

// Base of everything the engine hands out by identity: game objects, components and shared
// assets. Each object has a name, a unique instance id and a handle slot: when the object is
// destroyed its slot's generation moves on, so every `Ref<T>` to it reads as empty from then
// on (see Ref.h). Copying an object (used by cloning) gives the copy a new identity.
//
// Game objects and components are owned by the engine (scene and game object); their memory
// stays valid until the end of the frame in which they were destroyed, so a raw pointer held
// across a Destroy call inside one frame does not dangle. Other objects (assets) are owned by
// whoever made them; destroying one only empties its handles.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const;
    virtual void SetName(std::string name);
    // True once the object has been destroyed (its handles read as empty).
    bool IsDestroyed() const;

    // Handle internals, read by Ref<T>.
    std::uint32_t HandleSlot() const { return slot_; }
    std::uint32_t HandleGeneration() const { return generation_; }

    // Destroys a game object (with its children), a component or an asset at the end of the
    // frame, or after `delaySeconds` of game time. The object still answers until then.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // Destroys at once: hooks run now and handles read as empty on return.
    static void DestroyImmediate(Object* obj);
    // Keeps the object's root game object (and its whole tree) across single scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // First / every live component (or game object) of type T, subclasses included, on
    // objects in loaded scenes and the kept-across-loads set, in creation order. Inactive
    // objects only when asked. Defined in GameObject.h.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // New object trees from a template (registered builder). Positions and rotations are in
    // world space; without them the template's own pose is used (relative to `parent` when
    // given and not in world space). The new root is named after the template with "(Clone)".
    static GameObject* Instantiate(const Template& original);
    static GameObject* Instantiate(const Template& original, Transform* parent,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const Template& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // Copies of a live object tree. Every component of the tree must support cloning
    // (Component::CloneInto); references inside the copied tree are remapped to the copy.
    // Returns nullptr (with an error line) when a component cannot be cloned.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);

protected:
    // Empties every handle to this object. Called by the engine after the destruction hooks.
    void MarkDestroyed();

private:
    friend class ObjectSlots;
    // No name here: game objects keep their own, components answer with their object's, and
    // the rest (assets) keep theirs in a table by instance id. An object is then a few words,
    // and a small component's own fields share its first cache line.
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
};

// The table behind handles: one generation counter per slot. Main thread only; a check is an
// index and a compare.
class ObjectSlots {
public:
    static bool Alive(std::uint32_t slot, std::uint32_t generation) {
        return slot != 0 && slot < generations_.size() && generations_[slot] == generation;
    }
    static void Acquire(Object& obj);
    static void Release(Object& obj);
    static std::size_t LiveCount();

private:
    static inline std::vector<std::uint32_t> generations_{0};
    static inline std::vector<std::uint32_t> free_;
};

inline bool Object::IsDestroyed() const {
    return !ObjectSlots::Alive(slot_, generation_);
}

}  // namespace engine
