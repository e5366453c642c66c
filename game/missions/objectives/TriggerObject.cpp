/*
 * Tracks which colliders are inside a trigger volume and tells listeners about entries, exits and
 * the volume becoming empty. Physics callbacks add and remove entries, and a check on each frame
 * drops those whose object is gone, dead or inactive. IsEmpty mirrors the list so that an empty
 * tracker skips the frame check. Init must have run before the collider is used, which Awake and
 * SetRadius both see to.
 */
#include "game/missions/objectives/TriggerObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/ships/damage/Health.h"

void TriggerObject::Init() {
    // Awake and SetRadius both call this, in either order; the second call changes nothing.
    if (init) return;
    engine::Collider* collider = GetComponent<engine::Collider>();
    if (collider) {
        if (dynamic_cast<engine::BoxCollider*>(collider)) {
            triggerType_ = TriggerType::BoxCollider;
        } else if (dynamic_cast<engine::SphereCollider*>(collider)) {
            triggerType_ = TriggerType::SphereCollider;
        } else {
            triggerType_ = TriggerType::OtherCollider;
        }
    } else {
        collider = gameObject()->AddComponent<engine::SphereCollider>();
        triggerType_ = TriggerType::SphereCollider;
    }
    collider->SetIsTrigger(true);
    trigger_ = collider;
    init = true;
}

void TriggerObject::SetLayer(int layer) {
    gameObject()->SetLayer(layer);
}

void TriggerObject::SetRadius(float radius) {
    Init();
    auto* sphere = dynamic_cast<engine::SphereCollider*>(trigger_.Get());
    // The cast also fails when the sphere has been destroyed since Init, so the stored type alone
    // is not enough.
    if (triggerType_ != TriggerType::SphereCollider || !sphere) {
        engine::Log::Error(
            "Attempting to modify radius of a collider that is not of type SphereCollider");
        return;
    }
    sphere->SetRadius(radius);
}

void TriggerObject::OnTriggerEnter(engine::Collider& other) {
    // Recorded before the events, so handlers already see the newcomer. The entry keeps the
    // collider's own transform, while listeners are given its root.
    Collisions.push_back({other.transform(), other.GetComponentInParent<Health>(true)});
    IsEmpty = false;
    OnZoneEnterEvent.Invoke();
    OnTransformEnterEvent.Invoke(other.transform()->root());
}

void TriggerObject::OnTriggerExit(engine::Collider& other) {
    engine::Transform* leaving = other.transform();
    auto it = std::find_if(Collisions.begin(), Collisions.end(),
                           [&](const CollisionData& c) { return c.Transform.Raw() == leaving; });
    // Removes one entry only, as each collider leaves separately.
    if (it != Collisions.end()) Collisions.erase(it);
    OnZoneExitEvent.Invoke();
    OnTransformExitEvent.Invoke(leaving->root());
    if (Collisions.empty()) {
        IsEmpty = true;
        OnZoneEmptyEvent.Invoke();
    }
}

void TriggerObject::Update() {
    if (IsEmpty) return;
    // Walks backwards, so erasing index 2 does not move entries 0 and 1, which are still to be
    // visited.
    for (int i = static_cast<int>(Collisions.size()) - 1; i >= 0; --i) {
        const CollisionData& entry = Collisions[static_cast<std::size_t>(i)];
        engine::Transform* t = entry.Transform.Get();
        // The first IsAlive asks whether the reference is valid, the second whether the health is.
        // An entry without Health is never dropped as dead.
        const bool dead = entry.Health.IsAlive() && !entry.Health->IsAlive();
        if (!t || dead || !t->gameObject()->activeInHierarchy()) {
            Collisions.erase(Collisions.begin() + i);
            OnZoneExitEvent.Invoke();
        }
    }
    EmptyCheck();
}

void TriggerObject::EmptyCheck() {
    if (!Collisions.empty()) return;
    IsEmpty = true;
    OnZoneEmptyEvent.Invoke();
}

void TriggerObject::ForceRemoveCollision(engine::Transform* transform) {
    for (int i = static_cast<int>(Collisions.size()) - 1; i >= 0; --i) {
        if (Collisions[static_cast<std::size_t>(i)].Transform.Raw() == transform) {
            Collisions.erase(Collisions.begin() + i);
            OnZoneExitEvent.Invoke();
        }
    }
    EmptyCheck();
}

void TriggerObject::OnDisable() {
    IsEmpty = true;
    OnZoneExitEvent.Invoke();
    // Works on a copy, since the handlers and the other trackers called below may change the list.
    const std::vector<CollisionData> entries = Collisions;
    for (const CollisionData& entry : entries) {
        engine::Transform* t = entry.Transform.Get();
        if (!t) continue;
        // Trackers carried by the objects inside forget this one too, so overlapping trackers do
        // not keep a disabled one listed.
        for (TriggerObject* other : t->gameObject()->GetComponentsInChildren<TriggerObject>(true)) {
            if (other != this) other->ForceRemoveCollision(transform());
        }
        OnTransformExitEvent.Invoke(t->root());
    }
    OnZoneEmptyEvent.Invoke();
    Collisions.clear();
}
