#pragma once

#include "engine/core/Behaviour.h"
#include "game/foundation/core/IPool.h"
#include "game/foundation/core/IPoolableItem.h"

namespace Quorvale::Pool::Impl {

// The item component of a pool. Its owner calls Ready() when the item has done its work; an
// item handed out with automatic return then goes back to its pool before OnReady is raised.
// Copies (pool items are copies of a template object) start with no handlers and no pool.
class PoolableItem : public engine::Behaviour, public Api::IPoolableItem {
public:
    PoolableItem() = default;
    PoolableItem(const PoolableItem& other);

    EventSlot<::Event>& OnReady() override { return onReady_; }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    engine::Transform* Transform() const override { return transform(); }
    Api::IPool* Pool() const override { return _pool; }
    bool IsAutomatic() const override { return _isAutomatic; }
    bool IsEnabled() const override { return _isEnabled; }
    bool IsAlive() const override { return _isAlive; }

    void SetAutomaticState(bool state, Api::IPool* pool) override;
    void ResetState() override;
    // Activates the object and marks the item enabled.
    void Enable() override;
    // Deactivates the object; the enabled mark stays until Ready().
    void Disable() override;
    void Ready() override;

    engine::Component* CloneInto(engine::GameObject& target) const override;

protected:
    Api::IPool* _pool = nullptr;
    bool _isAutomatic = false;
    bool _isEnabled = false;
    bool _isAlive = false;  // written by subclasses only

private:
    EventSlot<::Event> onReady_;
};

}  // namespace Quorvale::Pool::Impl
