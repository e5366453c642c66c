#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/api/CameraSetting.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/presentation/screen/IWorldUIObject.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {
class MenuInfo;
class MenuManager;
}  // namespace Quorvale::UI

namespace Quorvale::Hub {

class ShopCamera;

// A building's floating button in the hub. A tap hands the building to the menu's IMenuData
// parts, opens the menu (after Delay seconds of real time), focuses the hub camera on Target
// and raises the hub's menu-opened event. The button shows (scaled up, staggered 0.2 s per
// sibling index) while the hub's main menu, the daily rewards or no menu is in front, and hides
// otherwise; its LevelSlider stands at level / maximum level plus the running upgrade's share.
// A button floating over its building is told the building (its Target) when it is made.
class HubMenuButton : public engine::Behaviour, public Quorvale::UI::IWorldUITarget {
public:
    std::string MenuId;
    bool CloseParentMenu = true;
    bool SaveMenuToHistory = true;
    float Delay = 0.0f;  // seconds of real time between the tap and the opening
    engine::Ref<Quorvale::UI::UIButton> Button;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> LevelSlider;
    std::shared_ptr<MenuBaseData> MenuData;
    bool UseCameraFocus = true;
    bool FreezeCamera = true;
    Quorvale::Hub::CameraSetting CameraSetting;
    std::string HubMenu;  // the hub's main menu
    engine::tween::Ease Ease = engine::tween::Ease::OutBack;
    float Duration = 0.5f;  // seconds of the show and hide tweens

    engine::Transform* Target() const override { return _target.Get(); }
    void SetTarget(engine::Transform* value) override { _target = value; }

    void OpenMenu(const std::string& menuId);
    void FocusCamera();
    void OnPointerClick();
    void OnMenuChanged(const std::string& menuId);

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMenuChangedInfo(Quorvale::UI::MenuInfo* menu);
    void UpdateName();
    void Subscribe();

    engine::Ref<engine::Transform> _target;
    engine::Ref<ShopCamera> _camera;
    engine::Ref<Quorvale::UI::MenuManager> _menus;
    engine::tween::Tween _showTween, _hideTween, _openTween;
    bool _blockClick = false;
};

}  // namespace Quorvale::Hub
