#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/presentation/menus/MenuHooks.h"

namespace Quorvale::Hub {

// The shared menu of the ordinary buildings ("ShopMenu"). When it opens it shows the page of
// the building it was handed: the ShopTemplate of its ShopData, made once under Shop and then
// pooled by the template's name, so buildings with the same page share one object. The page
// currently shown is CurrentMenu; the upgrade page swaps in through SetUpgradePageActive.
class ShopMenuUI : public engine::Behaviour,
                   public IMenuData,
                   public Quorvale::UI::IMenuOpen,
                   public Quorvale::UI::IMenuClose {
public:
    engine::Ref<engine::GameObject> Shop;            // parent of the building pages
    engine::Ref<engine::GameObject> HubMenuUpgrade;  // the building upgrade page, may be none
    engine::Ref<engine::RectTransform> QuestCompleteEffect;

    std::shared_ptr<MenuBaseData> MenuData() const override { return _menuData; }
    void SetMenuData(const std::shared_ptr<MenuBaseData>& menuData) override {
        _menuData = menuData;
    }
    engine::GameObject* CurrentMenu() const { return _currentMenu.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Pool() const { return _pool; }

    void MenuOpen() override;
    void MenuClose() override;
    virtual void SetUpgradePageActive(bool value);
    void DisableCurrentMenu();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayQuestCompleteEffect(engine::Rect rect);

    std::shared_ptr<MenuBaseData> _menuData;
    engine::Ref<engine::GameObject> _currentMenu;
    std::vector<engine::Ref<engine::GameObject>> _pool;
};

}  // namespace Quorvale::Hub
