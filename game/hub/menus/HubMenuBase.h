#pragma once

#include <memory>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace Quorvale::Hub {

class ShopMenuUI;

// The base of every building page: the building's name and tier, the page switcher and the
// toggle that swaps the pages for the building's upgrade page. SetMenuData binds a building:
// its upgrades and data changes reach OnMenuUpgrade and OnMenuDataUpdate, and the switcher's
// pages and the object's other IMenuData parts receive it too.
class HubMenuBase : public engine::Behaviour, public IMenuData {
public:
    engine::Ref<engine::Text> MenuName;
    engine::Ref<engine::Text> MenuLevel;
    engine::Ref<engine::Text> MenuLevelNumber;
    engine::Ref<Quorvale::UI::UIButton> UpgradeBtn;
    engine::Ref<Quorvale::UI::UISwitchMenu> UISwitchMenu;
    Quorvale::UI::BoolEvent UpgradeUpgradePageActive;

    std::shared_ptr<MenuBaseData> MenuData() const override { return _menuData; }
    void SetMenuData(const std::shared_ptr<MenuBaseData>& menuData) override {
        BindMenuData(menuData);
    }
    // The enclosing building menu container, looked up among the parents on first use.
    ShopMenuUI* GetShopMenuUI();
    void SetShopMenuUI(ShopMenuUI* value);

    virtual void SetUpgradePageActive(bool value);
    void OnClickUpgradeBtn();

    // Hands the building to the first IMenuData part of each of the switcher's pages.
    static void SetSwitchMenuMenuData(Quorvale::UI::UISwitchMenu* switchMenu,
                                      const std::shared_ptr<MenuBaseData>& menuData);
    // Hands the building to the first IMenuData part of each object.
    static void SetObjsMenuMenuData(const std::vector<engine::GameObject*>& objs,
                                    const std::shared_ptr<MenuBaseData>& menuData);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnMenuUpgrade();
    virtual void BindMenuData(const std::shared_ptr<MenuBaseData>& menuData);
    virtual void OnMenuDataUpdate() {}

    std::shared_ptr<MenuBaseData> _menuData;

private:
    void WriteLevel();
    void OnLanguageChanged();
    void OnOpenUpgradePage();

    engine::Ref<ShopMenuUI> _shopMenuUI;
    bool _shopMenuUISearched = false;
};

}  // namespace Quorvale::Hub
