#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

namespace Quorvale::Pool::Api {

class IPool;

// An object a pool hands out and takes back.
class IPoolableItem {
public:
    virtual ~IPoolableItem() = default;
    // Raised when the item has finished its work (after an automatic return).
    virtual EventSlot<::Event>& OnReady() = 0;
    virtual engine::GameObject* SceneObject() const = 0;
    virtual engine::Transform* Transform() const = 0;
    // The pool that takes the item back automatically, or nullptr.
    virtual IPool* Pool() const = 0;
    virtual bool IsAutomatic() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void SetAutomaticState(bool state, IPool* pool) = 0;
    virtual void ResetState() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Ready() = 0;
};

}  // namespace Quorvale::Pool::Api
