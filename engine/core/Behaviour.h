#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Collision;
class Collider2D;
class Collision2D;
namespace detail {
class HookList;
struct RoutineTask;
}  // namespace detail

// The base of game scripts and of engine components with an `enabled` switch.
//
// Hook order (one test asserts it, LifecycleTest.cpp):
// - Awake: once, at once inside AddComponent / Instantiate when the object is active in the
//   hierarchy (inside a scene or template build: when the build ends); for an inactive
//   object when it first becomes active.
// - OnEnable: right after Awake when enabled, then each time it becomes enabled again.
// - Start: once, before the first FixedUpdate / Update, in the next update phase (so every
//   object made in the same frame, a whole scene, has run Awake first).
// - FixedUpdate (each fixed step), Update, LateUpdate: while enabled on an active object.
// - OnDisable: on `SetEnabled(false)` or deactivation, and before destruction.
// - OnDestroy: once, for a component whose Awake ran.
// - OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit: sent to every
//   live behaviour whose Awake ran.
// Hooks of different types are ordered by their execution order (ExecutionOrder.h), then by
// when they were enabled. An exception thrown by a hook is logged and the frame goes on.
//
// Frame hooks that a type does not override cost nothing after the first frame: the base
// versions take the behaviour off that hook's list. Never call Behaviour::Update() (or the
// other frame hooks of this class) from an override.
//
// Properties follow the engine's rule: `enabled()` / `SetEnabled(v)`.
class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines (Routine.h). Starting on an inactive object logs an error and runs nothing.
    Coroutine StartCoroutine(Routine routine);
    // A named routine can be stopped by its name (several of one name may run).
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Delayed calls of operations registered with Messages, on game time. A new call never
    // cancels an earlier one; destruction cancels them all (deactivation does not).
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Hooks (public so engine modules can deliver them; game code overrides them).
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Contacts, delivered by the physics module after its step.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    // Renderer visibility, delivered by the render module.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // On a camera's object: just before and just after that camera draws (render module).
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    // Hierarchy changes: this object's parent changed / a child was added or removed.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    // Frame hooks a behaviour takes part in (bits are cleared by the base versions).
    enum HookBits : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

protected:
    bool IsEnabledSelf() const override { return enabled_; }

private:
    friend class detail::World;
    friend class detail::HookList;
    friend struct detail::RoutineTask;
    friend class RoutineScheduler;
    bool enabled_ : 1 = true;
    bool started_ : 1 = false;
    bool pendingStart_ : 1 = false;
    std::uint8_t hooks_ = kFixedUpdate | kUpdate | kLateUpdate;
};

}  // namespace engine
