#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders: shapes in the x-y plane of their object, used for trigger overlaps
// between interface objects (plain overlap tests, no solver).
//
// After each physics step, every pair of enabled colliders on active objects whose shapes
// overlap, of which at least one is a trigger and at least one belongs to a simulated
// Rigidbody2D (and not both to the same one), reports OnTriggerEnter2D in the step it begins,
// OnTriggerStay2D in each later step and OnTriggerExit2D in the step it ends, each side with
// the other collider, to the behaviours of the collider's object and of its body's object.
// Pairs are reported in a fixed order. Disabling, destroying or deactivating a collider ends
// its pairs at once: the exit hooks run on both sides during the call. Shapes that only touch
// do not overlap. Non-trigger 2D collisions are not simulated.
class Collider2D : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v) { isTrigger_ = v; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }
    // The nearest Rigidbody2D on its object or a parent, or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape (z of the object).
    Bounds bounds() const;
    // True when the world point (x, y) lies inside the shape.
    bool OverlapPoint(Vector2 point) const;
    // True when the two shapes overlap now.
    bool IsTouching(const Collider2D& other) const;

    // The shape's corners in world x-y, in order around it.
    virtual std::array<Vector2, 4> WorldCorners() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

// A rectangle of `size` (local units, before the object's scale) centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    std::array<Vector2, 4> WorldCorners() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
