#pragma once

#include "engine/core/Template.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quorvale::UI {

// A world object that wants an interface element floating over it (WorldItemsUIDrawer).
class IWorldUIObject {
public:
    virtual ~IWorldUIObject() = default;
    // The template of the element (one copy per object).
    virtual engine::Template UITemplate() const = 0;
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
