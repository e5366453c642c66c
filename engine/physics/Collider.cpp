/*
 * Collider setters store the new value and then tell the physics world that something changed,
 * leaving the rebuild to the world. Shape, centre and trigger changes also raise a dirty flag in
 * the collider's ColliderState, while a change of excluded layers only touches the world. Enabling
 * and disabling add and remove the collider, and the destructor removes it if it is still
 * registered.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

// The copy takes the settings but gets a state of its own, so registration, body and dirty flag
// are not shared.
Collider::Collider(const Collider& other)
    : Component(other),
      state_(std::make_unique<detail::ColliderState>()),
      center_(other.center_),
      enabled_(other.enabled_),
      isTrigger_(other.isTrigger_),
      excludeLayers_(other.excludeLayers_) {}

Collider::~Collider() {
    if (state_->registered) detail::PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabled();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetExcludeLayers(int layers) {
    if (excludeLayers_ == layers) return;
    excludeLayers_ = layers;
    detail::PhysicsWorld::Get().Touch();
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A registered collider answers with the body recorded in its state, so after re-parenting
    // this can lag behind the hierarchy until the world looks again.
    if (state_->registered) return state_->body;
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::bounds() const {
    return detail::PhysicsWorld::Get().ColliderBounds(*this);
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
    detail::PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::ShapeChanged() {
    state_->shapeDirty = true;
    detail::PhysicsWorld::Get().Touch();
}

}  // namespace engine
