/*
 * A button that acts as a drop zone by remembering in current the draggable whose collider entered
 * it. Setup gives it a trigger collider and a kinematic body, and the trigger callbacks then
 * maintain current. MoveToPosition takes an object into the zone by making it a child.
 */
#include "game/presentation/widgets/UIDroppable.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/presentation/widgets/UIDraggable.h"
#include "game/presentation/widgets/UISetup.h"

namespace Quorvale::UI {

namespace {

// Prefers a draggable on the collider's own object and only then searches its children, so the
// collider may sit on a parent.
UIDraggable* DraggableOf(engine::Collider2D& collider) {
    engine::GameObject* object = collider.gameObject();
    if (auto* own = object->GetComponent<UIDraggable>()) return own;
    return object->GetComponentInChildren<UIDraggable>(true);
}

}  // namespace

void UIDroppable::Awake() {
    UIButton::Awake();
    AutoSetup();
}

void UIDroppable::Reset() {
    UIButton::Reset();
    AutoSetup();
}

void UIDroppable::AutoSetup() {
    SetTarget();
    SetRect();
    SetCollider();
    SetImage();
}

void UIDroppable::SetTarget() {
    UISetup::SetTarget(*this);
}

void UIDroppable::SetRect() {
    UISetup::SetRect(*this);
}

// A collider assigned beforehand is still configured: only the lookup is skipped, and
// AutoSizeCollider decides whether its size is replaced.
void UIDroppable::SetCollider() {
    if (!myColl) myColl = UISetup::BoxColliderOf(*this);
    if (!myColl) return;
    if (AutoSizeCollider && Rect()) myColl->SetSize(Rect()->rect().size());
    myColl->SetIsTrigger(true);
    // The body goes on the collider's object, which need not be the zone's own. An existing body
    // is reused and reconfigured, so repeated setup adds no second one.
    engine::GameObject* object = myColl->gameObject();
    auto* body = object->GetComponent<engine::Rigidbody2D>();
    if (!body) body = object->AddComponent<engine::Rigidbody2D>();
    body->SetIsKinematic(true);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Discrete);
    body->SetConstraints(engine::RigidbodyConstraints2D::None);
}

void UIDroppable::SetImage() {
    UISetup::SetImage(*this);
}

void UIDroppable::OnTriggerEnter2D(engine::Collider2D& other) {
    current = DraggableOf(other);
}

// If A enters, then B, current is B; A leaving afterwards keeps B, and B leaving clears it.
void UIDroppable::OnTriggerExit2D(engine::Collider2D& other) {
    // Only the current draggable leaving clears it; another one leaving changes nothing.
    if (current && DraggableOf(other) == current.Get()) current = nullptr;
}

engine::Routine UIDroppable::MoveToPosition(engine::Ref<engine::Transform> object) {
    if (!object) co_return;
    // The zone does not move while this runs, so the object settles in the first step.
    engine::Log::Info("transition complete");
    object->SetParent(transform());
    // Placed after the zone's other children, which has to follow the reparenting to count among
    // them.
    object->SetAsLastSibling();
    co_return;
}

}  // namespace Quorvale::UI
