/*
 * Gives a concrete pool its shared frame: subclasses create items in ReturnNewItem and empty the
 * pool in Clean, then report through protected hooks, each of which raises the matching public
 * event. Destruction of the component leads to Clean as well.
 */
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/foundation/core/IPool.h"
#include "game/foundation/core/PoolEvents.h"

namespace Quorvale::Pool::Impl {

// The abstract pool component: its events, the debug switch and the debug log.
class PoolBase : public engine::Behaviour, public Api::IPool {
public:
    Api::OnInstantiatedEvent OnInstantiatedEvent;
    Api::OnCleanedEvent OnCleanedEvent;
    Api::OnPoppedEvent OnPoppedEvent;
    Api::OnPushedEvent OnPushedEvent;
    Api::OnDebugStateChangedEvent OnDebugStateChangedEvent;

    // Final, so subclasses react to a switch by overriding DebugStateChanged.
    void SetDebug(bool debugState) final;

    virtual int AliveCount() const = 0;
    using Api::IPool::Pop;
    // The four Pops here return null until a subclass overrides them.
    Api::IPoolableItem* Pop(const engine::Vector3& position) override;
    Api::IPoolableItem* Pop(const engine::Vector3& position, bool handleAutomatic) override;
    Api::IPoolableItem* Pop(const engine::Vector3& position,
                            const engine::Quaternion& rotation) override;
    Api::IPoolableItem* Pop(const engine::Vector3& position, const engine::Quaternion& rotation,
                            bool handleAutomatic) override;

protected:
    virtual Api::IPoolableItem* ReturnNewItem() = 0;
    virtual void Clean() = 0;
    // An override must call this one or Clean itself, or the pool isn't emptied on destruction.
    void OnDestroy() override { Clean(); }

    // An override of this or the hooks below must call the base version, or the public event stays
    // silent.
    virtual void Instantiated() { OnInstantiatedEvent.Invoke(); }
    virtual void Cleaned() { OnCleanedEvent.Invoke(); }
    virtual void Popped(Api::IPoolableItem* item) { OnPoppedEvent.Invoke(item); }
    virtual void Pushed(Api::IPoolableItem* item) { OnPushedEvent.Invoke(item); }
    virtual void DebugStateChanged(bool state) { OnDebugStateChangedEvent.Invoke(state); }

    // An information line "<color=green>{pool}</color> - <b>{message}</b>" while debugging.
    void DebugLog(std::string_view message) const;
    // A bare item: a new empty object carrying a PoolableItem.
    Api::IPoolableItem* HandleNullPrefab() const;

    // Change it through SetDebug; a direct write raises no event.
    bool _isDebugging = false;
};

}  // namespace Quorvale::Pool::Impl
