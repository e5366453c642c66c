/*
 * Shows one building page at a time inside a shared menu and keeps the pages it has made for
 * reuse. SetMenuData must supply the building before MenuOpen, which hides the old page, finds or
 * makes the new one, hands it the building and raises the opened event. MenuClose hides the page,
 * raises the closed event and releases the camera. The upgrade page draws on the same _menuData
 * and enters or leaves the menu history as it is switched.
 */
#include "game/hub/menus/ShopMenuUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MenuUtilitys.h"
#include "game/ships/control/FreezeCameraEffect.h"

namespace Quorvale::Hub {

using Quorvale::UI::MenuUtilitys;

void ShopMenuUI::RemapReferences(const engine::CloneMap& map) {
    Shop = map.Remap(Shop);
    HubMenuUpgrade = map.Remap(HubMenuUpgrade);
    QuestCompleteEffect = map.Remap(QuestCompleteEffect);
    _currentMenu = map.Remap(_currentMenu);
    for (auto& page : _pool) page = map.Remap(page);
}

void ShopMenuUI::Awake() {
    if (engine::GameObject* shop = Shop.Get()) {
        // Children already placed under Shop join the pool, so MenuOpen reuses one whose name
        // matches a template.
        for (int i = 0; i < shop->transform()->childCount(); ++i)
            _pool.emplace_back(shop->transform()->GetChild(i)->gameObject());
    }
    if (engine::GameObject* upgrade = HubMenuUpgrade.Get())
        MenuUtilitys::SetMenuActive(upgrade, false, true);
}

void ShopMenuUI::OnEnable() {
    EventManager::OnPlayQuestCompleteEffect.Add(this, &ShopMenuUI::OnPlayQuestCompleteEffect);
}

void ShopMenuUI::OnDisable() {
    EventManager::OnPlayQuestCompleteEffect.Remove(this, &ShopMenuUI::OnPlayQuestCompleteEffect);
    // Releases the camera even if the object is disabled without MenuClose having run.
    FreezeCameraEffect::FreezeCamera(false);
}

void ShopMenuUI::OnPlayQuestCompleteEffect(engine::Rect rect) {
    engine::RectTransform* effect = QuestCompleteEffect.Get();
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    // Only x and y come from the rect; the effect keeps its own z.
    const engine::Vector3 at = effect->position();
    effect->SetPosition({rect.x, rect.y, at.z});
}

void ShopMenuUI::DisableCurrentMenu() {
    if (engine::GameObject* page = _currentMenu.Get())
        MenuUtilitys::SetMenuActive(page, false, true);
    _currentMenu = nullptr;
}

void ShopMenuUI::MenuOpen() {
    // Comes before the checks below, so if the data is no ShopData or its template is not found,
    // no page stays current.
    DisableCurrentMenu();
    auto shop = std::dynamic_pointer_cast<ShopData>(_menuData);
    if (!shop) return;
    const engine::Template page = engine::Templates::Find(shop->ShopTemplate);
    if (shop->ShopTemplate.empty() || !page) {
        engine::Log::Error(shop->Name() + " is empty");
        return;
    }
    engine::GameObject* object = nullptr;
    for (const auto& pooled : _pool) {
        if (pooled && pooled->name() == page.name()) {
            object = pooled.Get();
            break;
        }
    }
    if (!object) {
        engine::Transform* parent = Shop ? Shop->transform() : transform();
        object = engine::Object::Instantiate(page, parent);
        // The pool search compares names, so the copy must bear the template's exact name or the
        // next opening would make another page.
        object->SetName(page.name());
        object->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        object->transform()->SetLocalRotation(engine::Quaternion::Identity());
        _pool.emplace_back(object);
    }
    MenuUtilitys::SetMenuActive(object, true, false);
    _currentMenu = object;
    if (auto* pageBase = object->GetComponent<HubMenuBase>()) {
        pageBase->SetMenuData(_menuData);
        pageBase->SetShopMenuUI(this);
    }
    HubEvents::MenuOpened(shop->Name());
}

void ShopMenuUI::MenuClose() {
    DisableCurrentMenu();
    if (_menuData) HubEvents::MenuClosed(_menuData->Name());
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        if (HubMenuUpgrade) menus->RemoveMenuFromHistory(HubMenuUpgrade.Get());
    }
    FreezeCameraEffect::FreezeCamera(false);
}

void ShopMenuUI::SetUpgradePageActive(bool value) {
    engine::GameObject* upgrade = HubMenuUpgrade.Get();
    // Leaving early when the state already matches keeps a repeated call from adding the page to
    // the history twice.
    if (!upgrade || upgrade->activeSelf() == value) return;
    MenuUtilitys::SetMenuActive(upgrade, value, false);
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (value) {
        for (IMenuData* part : upgrade->GetComponents<IMenuData>()) part->SetMenuData(_menuData);
        if (menus) menus->AddMenusToHistory(upgrade, "UpgradeMenu");
    } else if (menus) {
        menus->RemoveMenuFromHistory("UpgradeMenu");
    }
}

}  // namespace Quorvale::Hub
