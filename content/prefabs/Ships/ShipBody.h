#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace content {

// The body every sailing ship template shares: no gravity, held at sea level and upright, and a
// hull box tall enough for the shots aimed 2 units above a ship's origin. The turning torque is
// an impulse every physics step; the angular drag keeps the spin it builds up to a fraction of
// the helm's own turn.
inline engine::Rigidbody* AddShipBody(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(20.0f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationZ);
    root.AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    return body;
}

}  // namespace content
