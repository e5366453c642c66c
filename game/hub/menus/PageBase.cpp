/*
 * Runs one refresh step, MenuUpdate, for three sources: the building's data, the account and the
 * language. OnEnable subscribes to them and OnDisable undoes it, while SetMenuData swaps the
 * building and calls the switch hook, then Init, before any refresh.
 */
#include "game/hub/menus/PageBase.h"

#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

void PageBase::UpdateStep() {
    if (!gameObject() || IsDestroyed()) return;
    MenuUpdate();
}

void PageBase::Detach() {
    // The handler is removed through the current _menuData, so Detach has to run before that field
    // is replaced.
    if (attachedTo_ && _menuData && _menuData.get() == attachedTo_)
        BuildingProgress::Of(_menuData).OnDataChange.Remove(this, &PageBase::UpdateStep);
    attachedTo_ = nullptr;
}

void PageBase::OnEnable() {
    if (_menuData) {
        BuildingProgress::Of(_menuData).OnDataChange.Add(this, &PageBase::UpdateStep);
        attachedTo_ = _menuData.get();
        UpdateStep();
    }
    if (Account* account = Account::UnSafeInstance()) {
        account->OnChanged.Add(this, &PageBase::UpdateStep);
        profileAttached_ = true;
    }
    EventManager::OnLanguageChanged.Add(this, &PageBase::UpdateStep);
}

void PageBase::OnDisable() {
    Detach();
    if (profileAttached_) {
        if (Account* account = Account::UnSafeInstance())
            account->OnChanged.Remove(this, &PageBase::UpdateStep);
        profileAttached_ = false;
    }
    EventManager::OnLanguageChanged.Remove(this, &PageBase::UpdateStep);
}

void PageBase::SetMenuData(const std::shared_ptr<MenuBaseData>& newData) {
    Detach();
    const std::shared_ptr<MenuBaseData> previous = _menuData;
    const bool changed = newData && newData != previous;
    // The hook runs while _menuData still holds the old building, null if none was set; Init
    // already finds the new one.
    if (changed) MenuDataSwitched(previous, newData);
    _menuData = newData;
    if (!newData) return;
    if (!_initialized) {
        _initialized = true;
        Init();
    }
    if (changed && _awake) UpdateStep();
}

}  // namespace Quorvale::Hub
