/*
 * Carries an item's state between its pool and its user: SetAutomaticState binds the pool, Enable
 * and Disable switch the object, and Ready ends the use.
 */
#include "game/foundation/core/PoolableItem.h"

namespace Quorvale::Pool::Impl {

PoolableItem::PoolableItem(const PoolableItem& other)
    : engine::Behaviour(other),
      Api::IPoolableItem(other),
      _isAutomatic(other._isAutomatic),
      _isEnabled(other._isEnabled),
      _isAlive(other._isAlive) {}

void PoolableItem::SetAutomaticState(bool state, Api::IPool* pool) {
    _isAutomatic = state;
    _pool = pool;
}

// Leaves _isAutomatic as it was, which is why Ready checks _pool too: an automatic item without a
// pool only raises its event.
void PoolableItem::ResetState() {
    _pool = nullptr;
}

void PoolableItem::Enable() {
    gameObject()->SetActive(true);
    _isEnabled = true;
}

void PoolableItem::Disable() {
    gameObject()->SetActive(false);
}

void PoolableItem::Ready() {
    _isEnabled = false;
    if (_isAutomatic && _pool) _pool->Push(this);
    onReady_.Raise();
}

engine::Component* PoolableItem::CloneInto(engine::GameObject& target) const {
    return engine::CloneComponent(*this, target);
}

}  // namespace Quorvale::Pool::Impl
