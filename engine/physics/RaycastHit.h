#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or shape cast hit.
struct RaycastHit {
    Vector3 point;          // world point of the hit
    Vector3 normal;         // world surface normal at the hit
    float distance = 0.0f;  // from the query's origin along its direction, in world units
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
