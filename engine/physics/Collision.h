#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as seen from the receiving side.
struct ContactPoint {
    Vector3 point;            // world position
    Vector3 normal;           // points from the other collider towards this one
    float separation = 0.0f;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact between two colliders, handed to OnCollisionEnter / Stay / Exit of the components
// on one side; `collider` is the other side's collider. Valid for the duration of the call.
class Collision {
public:
    Collider* collider = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;  // this side's velocity minus the other side's, world units/s
    Vector3 impulse;           // total impulse the solver applied in this step, N*s

    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
