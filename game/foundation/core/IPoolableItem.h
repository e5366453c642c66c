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

    // Set while the item waits in a pool's queue: the pool's guard against queueing it twice.
    // A copy of an item starts outside every queue.
    bool InPoolQueue() const { return inPoolQueue_.set; }
    void SetInPoolQueue(bool queued) { inPoolQueue_.set = queued; }

private:
    struct QueueMark {
        bool set = false;
        QueueMark() = default;
        QueueMark(const QueueMark&) {}
        QueueMark& operator=(const QueueMark&) { return *this; }
    };
    QueueMark inPoolQueue_;
};

}  // namespace Quorvale::Pool::Api
