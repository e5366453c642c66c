/*
 * Counts the solid colliders inside per root object and raises events only when a count leaves or
 * returns to zero.
 */
#include "game/ships/weapons/TriggerEvents.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

int TriggerEvents::CollidersInside(const engine::GameObject* root) const {
    auto it = inside_.find(root);
    return it == inside_.end() ? 0 : it->second;
}

void TriggerEvents::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger()) return;
    engine::GameObject* root = other.transform()->root()->gameObject();
    if (++inside_[root] > 1) return;
    OnTriggerEntered.Invoke();
    OnObjectEnteredTriggerEvent.Invoke(root);
}

void TriggerEvents::OnTriggerExit(engine::Collider& other) {
    if (other.isTrigger()) return;
    engine::GameObject* root = other.transform()->root()->gameObject();
    auto it = inside_.find(root);
    // An exit with no counted entry is ignored.
    if (it == inside_.end()) return;
    if (--it->second > 0) return;
    // Erased before the events, so a listener asking CollidersInside already gets 0.
    inside_.erase(it);
    OnTriggerLeft.Invoke();
    OnObjectExitedTriggerEvent.Invoke(root);
}
