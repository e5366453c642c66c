#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

// Reports the contacts of chosen colliders of its object only: when a contact begins, every
// contact point whose own-side collider is one of `listenedColliders` raises OnContactEvent
// once (so one collision can raise it several times). Nothing happens while nobody listens.
class CollisionListener : public engine::Behaviour {
public:
    engine::Event<const engine::Collision&, engine::Vector3> OnContactEvent;
    std::vector<engine::Ref<engine::Collider>> listenedColliders;

    void SetListenedColliders(std::vector<engine::Ref<engine::Collider>> colliders) {
        listenedColliders = std::move(colliders);
    }

    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
