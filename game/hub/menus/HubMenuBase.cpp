/*
 * Binds a building page to one building at a time and switches between its normal pages and the
 * upgrade page. BindMenuData moves the event subscriptions to the new building, writes the name
 * and tier, then passes the building on to the other parts. The upgrade toggle and the hub's
 * open-upgrade event both end in SetUpgradePageActive, which keeps the container, the switcher and
 * the listeners in step.
 */
#include "game/hub/menus/HubMenuBase.h"

#include <string>

#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/menus/HubTexts.h"
#include "game/hub/menus/ShopMenuUI.h"

namespace Quorvale::Hub {

void HubMenuBase::Awake() {
    if (auto* button = UpgradeBtn.Get()) {
        button->SetToggle(true);
        button->onClick.AddListener(this, &HubMenuBase::OnClickUpgradeBtn);
    }
    // Held until OnDestroy and not just while enabled, so the tier label is rewritten even if the
    // language changes while the page is hidden.
    EventManager::OnLanguageChanged.Add(this, &HubMenuBase::OnLanguageChanged);
}

void HubMenuBase::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &HubMenuBase::OnLanguageChanged);
    if (_menuData) {
        BuildingProgress& progress = BuildingProgress::Of(_menuData);
        progress.OnUpgrade.Remove(this, &HubMenuBase::OnMenuUpgrade);
        progress.OnDataChange.Remove(this, &HubMenuBase::OnMenuDataUpdate);
    }
}

void HubMenuBase::OnEnable() {
    HubEvents::OnOpenUpgradePage.Add(this, &HubMenuBase::OnOpenUpgradePage);
}

void HubMenuBase::OnDisable() {
    if (auto* button = UpgradeBtn.Get()) button->SetSelected(false);
    // Puts the normal pages back, so a page closed on its upgrade view doesn't come up on it next
    // time.
    SetUpgradePageActive(false);
    HubEvents::OnOpenUpgradePage.Remove(this, &HubMenuBase::OnOpenUpgradePage);
}

void HubMenuBase::OnOpenUpgradePage() {
    if (auto* button = UpgradeBtn.Get()) button->SetSelected(true);
    SetUpgradePageActive(true);
}

ShopMenuUI* HubMenuBase::GetShopMenuUI() {
    // The flag lets the parents be searched once only, even when nothing was found. SetShopMenuUI
    // sets it too, so a container given by hand, null included, is not replaced by a search.
    if (!_shopMenuUI && !_shopMenuUISearched) {
        _shopMenuUISearched = true;
        _shopMenuUI = GetComponentInParent<ShopMenuUI>(true);
    }
    return _shopMenuUI.Get();
}

void HubMenuBase::SetShopMenuUI(ShopMenuUI* value) {
    _shopMenuUI = value;
    _shopMenuUISearched = true;
}

void HubMenuBase::OnClickUpgradeBtn() {
    if (auto* button = UpgradeBtn.Get()) SetUpgradePageActive(button->Selected());
}

void HubMenuBase::SetUpgradePageActive(bool value) {
    if (ShopMenuUI* container = GetShopMenuUI()) container->SetUpgradePageActive(value);
    // The switcher and the event get the opposite of the argument: opening the upgrade page with
    // true hides the pages and buttons and invokes UpgradeUpgradePageActive with false.
    const bool shown = !value;
    if (auto* switcher = UISwitchMenu.Get()) {
        switcher->SetMenusActive(shown);
        switcher->SetButtonsActive(shown);
    }
    UpgradeUpgradePageActive.Invoke(shown);
}

void HubMenuBase::WriteLevel() {
    if (!_menuData || !MenuLevel || !MenuLevelNumber) return;
    MenuLevel->SetText(HubTexts::Localised("General/Tier"));
    // Levels count from 0, so a new building at level 0 reads 1.
    MenuLevelNumber->SetText(std::to_string(BuildingProgress::Of(_menuData).GetLevel() + 1));
}

void HubMenuBase::BindMenuData(const std::shared_ptr<MenuBaseData>& menuData) {
    // The former building is let go first, or its upgrades would go on updating this page. Binding
    // null stops after this and leaves the old texts in place.
    if (_menuData) {
        BuildingProgress& old = BuildingProgress::Of(_menuData);
        old.OnUpgrade.Remove(this, &HubMenuBase::OnMenuUpgrade);
        old.OnDataChange.Remove(this, &HubMenuBase::OnMenuDataUpdate);
    }
    _menuData = menuData;
    if (!_menuData) return;
    BuildingProgress& progress = BuildingProgress::Of(_menuData);
    progress.OnUpgrade.Add(this, &HubMenuBase::OnMenuUpgrade);
    progress.OnDataChange.Add(this, &HubMenuBase::OnMenuDataUpdate);
    if (MenuName) MenuName->SetText(HubTexts::Localised(_menuData->Name()));
    WriteLevel();
    SetSwitchMenuMenuData(UISwitchMenu.Get(), _menuData);
    for (IMenuData* part : gameObject()->GetComponents<IMenuData>()) {
        // This page is an IMenuData part of its own object, so without the check SetMenuData would
        // call itself without end.
        if (part != this) part->SetMenuData(_menuData);
    }
    // Runs last, when the texts, pages and sibling parts already have the building, and fills a
    // newly bound page without waiting for a data change.
    OnMenuDataUpdate();
}

void HubMenuBase::OnMenuUpgrade() {
    WriteLevel();
}

void HubMenuBase::OnLanguageChanged() {
    if (_menuData) WriteLevel();
}

void HubMenuBase::SetSwitchMenuMenuData(Quorvale::UI::UISwitchMenu* switchMenu,
                                        const std::shared_ptr<MenuBaseData>& menuData) {
    if (!switchMenu) return;
    // Only parts on the page's own object are considered, not those on its children; a page
    // without one is passed over.
    for (const auto& rect : switchMenu->Menus) {
        if (!rect) continue;
        auto parts = rect->gameObject()->GetComponents<IMenuData>();
        if (!parts.empty()) parts.front()->SetMenuData(menuData);
    }
}

void HubMenuBase::SetObjsMenuMenuData(const std::vector<engine::GameObject*>& objs,
                                      const std::shared_ptr<MenuBaseData>& menuData) {
    for (engine::GameObject* obj : objs) {
        if (!obj) continue;
        auto parts = obj->GetComponents<IMenuData>();
        if (!parts.empty()) parts.front()->SetMenuData(menuData);
    }
}

}  // namespace Quorvale::Hub
