#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
// Bit flags.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

// A 2D body for interface objects. In this engine 2D bodies are not moved by physics: their
// transforms place them (drag and drop moves them). A body makes its colliders (on its object
// and below it, down to a nearer body) report trigger overlaps; an unsimulated body takes
// its colliders out of the 2D world.
class Rigidbody2D : public Component {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D t) { bodyType_ = t; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool v) {
        bodyType_ = v ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D m) { detection_ = m; }
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c) { constraints_ = c; }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool v) { simulated_ = v; }

private:
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
};

}  // namespace engine
