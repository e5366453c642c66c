#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/HandlerTypes.h"

namespace engine {
class Collider;
}
class Health;

// Turns the trigger volume of its object into a list of what is inside and notifications:
// something entered, something left, the volume became empty. Besides physics exits it drops
// entries whose object was destroyed, died or was deactivated (checked every frame), so an
// empty tracker holds no live object. An object with two colliders inside has two entries.
class TriggerObject : public engine::Behaviour {
public:
    enum class TriggerType { SphereCollider = 0, BoxCollider = 1, OtherCollider = 2 };

    struct CollisionData {
        engine::Ref<engine::Transform> Transform;  // the entering collider's transform
        engine::Ref<::Health> Health;              // on that object or a parent; may be none
    };

    Event OnZoneEnterEvent;
    Event OnZoneExitEvent;
    Event OnZoneEmptyEvent;
    std::vector<CollisionData> Collisions;
    GenericDelegate<engine::Transform*> OnTransformEnterEvent;
    GenericDelegate<engine::Transform*> OnTransformExitEvent;
    bool IsEmpty = true;

    TriggerType triggerType() const { return triggerType_; }
    engine::Collider* trigger() const { return trigger_.Get(); }

    // Once: takes the object's collider, or adds a sphere when it has none, and makes it a
    // trigger.
    void Init();
    void SetLayer(int layer);
    // Sets the sphere's radius; refused with an error line for any other shape.
    void SetRadius(float radius);
    // Forgets every entry of `transform`.
    void ForceRemoveCollision(engine::Transform* transform);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override { Init(); }
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void EmptyCheck();

    engine::Ref<engine::Collider> trigger_;
    TriggerType triggerType_ = TriggerType::SphereCollider;
    bool init = false;
};
