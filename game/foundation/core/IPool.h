/*
 * Interface for lending out items: an Instantiation call names the template and the capacity, Pop
 * lends an item and Push takes one back. Pool and items know each other, since an item can hold
 * the pool that takes it back automatically and carries the mark that guards against queueing it
 * twice.
 */
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/foundation/core/IPoolableItem.h"

namespace Quorvale::Pool::Api {

// A pool of copies of a template item.
class IPool {
public:
    virtual ~IPool() = default;
    virtual int Count() const = 0;
    virtual void Instantiation(IPoolableItem* prefab, int capacity, bool resizable) = 0;
    virtual void Instantiation(IPoolableItem* prefab, int capacity, bool resizable,
                               bool debugState) = 0;
    // The fourth argument here is usePoolAsParent, not debugState as in the shorter form.
    virtual void Instantiation(IPoolableItem* prefab, int capacity, bool resizable,
                               bool usePoolAsParent, bool debugState) = 0;
    virtual void SetDebug(bool debugState) = 0;
    virtual IPoolableItem* Pop() = 0;
    virtual IPoolableItem* Pop(bool handleAutomatic) = 0;
    virtual IPoolableItem* Pop(const engine::Vector3& position) = 0;
    virtual IPoolableItem* Pop(const engine::Vector3& position, bool handleAutomatic) = 0;
    virtual IPoolableItem* Pop(const engine::Vector3& position,
                               const engine::Quaternion& rotation) = 0;
    virtual IPoolableItem* Pop(const engine::Vector3& position, const engine::Quaternion& rotation,
                               bool handleAutomatic) = 0;
    virtual void Push(IPoolableItem* item) = 0;
};

}  // namespace Quorvale::Pool::Api
