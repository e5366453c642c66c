#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quorvale::UI {

// A world object that wants an interface element floating over it (WorldItemsUIDrawer).
class IWorldUIObject {
public:
    virtual ~IWorldUIObject() = default;
    // The template scene object of the element (copied once per object).
    virtual engine::GameObject* UITemplate() const = 0;
    virtual engine::Transform* ObjTransform() const = 0;
};

// An element that is told the transform of its world object when it is made.
class IWorldUITarget {
public:
    virtual ~IWorldUITarget() = default;
    virtual engine::Transform* Target() const = 0;
    virtual void SetTarget(engine::Transform* value) = 0;
};

}  // namespace Quorvale::UI
