/*
 * Supplies the parts common to pools: the debug switch and log, a fallback item, and Pop overloads
 * that hand out nothing. The short Pops forward with handleAutomatic false through virtual calls,
 * so a subclass that overrides a long form changes its short form too.
 */
#include "game/foundation/core/PoolBase.h"

#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/foundation/core/PoolableItem.h"
#include "game/foundation/core/TypeNames.h"

namespace Quorvale::Pool::Impl {

// The flag is set before the hook runs, so a handler that leads to DebugLog already sees the new
// state. Setting the same state again still notifies.
void PoolBase::SetDebug(bool debugState) {
    _isDebugging = debugState;
    DebugStateChanged(debugState);
}

Api::IPoolableItem* PoolBase::Pop(const engine::Vector3& position) {
    return Pop(position, false);
}

Api::IPoolableItem* PoolBase::Pop(const engine::Vector3& position, bool handleAutomatic) {
    return nullptr;
}

Api::IPoolableItem* PoolBase::Pop(const engine::Vector3& position,
                                  const engine::Quaternion& rotation) {
    return Pop(position, rotation, false);
}

Api::IPoolableItem* PoolBase::Pop(const engine::Vector3& position,
                                  const engine::Quaternion& rotation, bool handleAutomatic) {
    return nullptr;
}

void PoolBase::DebugLog(std::string_view message) const {
    if (!_isDebugging) return;
    // typeid on *this yields the concrete subclass, not PoolBase.
    const std::string self = name() + " (" + Tools::FullTypeName(typeid(*this)) + ")";
    engine::Log::Info("<color=green>" + self + "</color> - <b>" + std::string(message) + "</b>");
}

Api::IPoolableItem* PoolBase::HandleNullPrefab() const {
    engine::GameObject* go = engine::GameObject::Create();
    return go->AddComponent<PoolableItem>();
}

}  // namespace Quorvale::Pool::Impl
