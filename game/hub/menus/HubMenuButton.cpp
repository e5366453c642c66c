/*
 * Runs a hub button that opens a building's menu, shows the building's progress and shrinks away
 * while another menu is up. A click may wait for Delay, then OpenMenu hands the building to the
 * menu, opens it and announces it. That announcement and the menu system's own change event both
 * lead to OnMenuChanged, which shows or hides the button according to the menu's id.
 */
#include "game/hub/menus/HubMenuButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/IMenuAddon.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/hub/menus/HubTexts.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/ships/control/FreezeCameraEffect.h"

namespace Quorvale::Hub {

engine::Component* HubMenuButton::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    copy->MenuId = MenuId;
    copy->CloseParentMenu = CloseParentMenu;
    copy->SaveMenuToHistory = SaveMenuToHistory;
    copy->Delay = Delay;
    copy->Button = Button;
    copy->NameText = NameText;
    copy->LevelSlider = LevelSlider;
    copy->MenuData = MenuData;
    copy->UseCameraFocus = UseCameraFocus;
    copy->FreezeCamera = FreezeCamera;
    copy->CameraSetting = CameraSetting;
    copy->HubMenu = HubMenu;
    copy->Ease = Ease;
    copy->Duration = Duration;
    copy->_target = _target;
    return copy;
}

void HubMenuButton::RemapReferences(const engine::CloneMap& map) {
    Button = map.Remap(Button);
    NameText = map.Remap(NameText);
    LevelSlider = map.Remap(LevelSlider);
    _target = map.Remap(_target);
}

void HubMenuButton::Awake() {
    _camera = engine::Object::FindObjectOfType<ShopCamera>();
    if (auto* button = Button.Get())
        button->onClick.AddListener(this, &HubMenuButton::OnPointerClick);
    Subscribe();
}

void HubMenuButton::Start() {
    // The menu system may be built after the button.
    Subscribe();
}

void HubMenuButton::Subscribe() {
    // Awake and Start both come here; once subscribed, the second call does nothing, so the
    // handler is added a single time.
    if (_menus) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        _menus = menus;
        // This subscription lasts until OnDestroy, unlike those of OnEnable. A hidden button is
        // inactive and has dropped the others, so this is the one that can bring it back.
        menus->OnMenuChanged.Add(this, &HubMenuButton::OnMenuChangedInfo);
    }
}

void HubMenuButton::OnEnable() {
    HubEvents::OnMenuOpened.Add(this, &HubMenuButton::OnMenuChanged);
    engine::LocalizationManager::OnLocalizeEvent.Add(this, &HubMenuButton::UpdateName);
    // The language may have changed while the button was inactive and not listening.
    UpdateName();
}

void HubMenuButton::OnDisable() {
    HubEvents::OnMenuOpened.Remove(this, &HubMenuButton::OnMenuChanged);
    engine::LocalizationManager::OnLocalizeEvent.Remove(this, &HubMenuButton::UpdateName);
}

void HubMenuButton::OnDestroy() {
    if (auto* menus = _menus.Get())
        menus->OnMenuChanged.Remove(this, &HubMenuButton::OnMenuChangedInfo);
    _showTween.Kill(false);
    _hideTween.Kill(false);
    _openTween.Kill(false);
}

void HubMenuButton::UpdateName() {
    if (NameText && MenuData) NameText->SetText(HubTexts::Localised(MenuData->Name()));
}

void HubMenuButton::Update() {
    if (!LevelSlider || !MenuData) return;
    BuildingProgress& progress = BuildingProgress::Of(MenuData);
    const int maxLevel = MenuData->GetMaxLevel();
    // A running upgrade fills its part of one level's share: half built with 4 levels adds 0.5 / 4
    // = 0.125, so a GetLevel01 of 0.5 shows as 0.625. A maximum of 0 adds nothing, which avoids
    // dividing by zero.
    const float step =
        maxLevel > 0 ? progress.GetCurrentBuildTime01(false) / static_cast<float>(maxLevel) : 0.0f;
    LevelSlider->SetFillAmount(step + progress.GetLevel01());
}

void HubMenuButton::OnMenuChangedInfo(Quorvale::UI::MenuInfo* menu) {
    // No menu becomes an empty id, which OnMenuChanged treats like the hub menu, so the button
    // shows.
    OnMenuChanged(menu ? menu->Name : std::string());
}

void HubMenuButton::OnMenuChanged(const std::string& menuId) {
    // Staggers the row of buttons by their place among their siblings: the first moves at once,
    // the fourth after 0.6.
    const float delay = 0.2f * static_cast<float>(transform()->GetSiblingIndex());
    // The callback holds a reference it checks again, so a button destroyed before the tween ends
    // is left alone.
    const engine::Ref<HubMenuButton> self(this);
    if (menuId == HubMenu || menuId == "DailyRewards" || menuId.empty() || menuId == "DailyLogin") {
        // The same change can arrive from both events; a show already playing is left to finish
        // and doesn't start over.
        if (!_showTween.IsPlaying()) {
            _hideTween.Kill(false);
            // Needed before scaling up, since the end of an earlier hide switched the object off.
            gameObject()->SetActive(true);
            _showTween = engine::tween::Scale(transform(), 1.0f, Duration)
                             .SetEase(Ease)
                             .SetDelay(delay)
                             .SetUpdate(true);
        }
        if (auto* button = Button.Get()) button->SetInteractableValue(true);
    } else {
        // A show still playing would otherwise pull the scale up while the hide pulls it down.
        _showTween.Kill(false);
        _hideTween = engine::tween::Scale(transform(), 0.0f, Duration)
                         .SetEase(Ease)
                         .SetDelay(delay)
                         .SetUpdate(true)
                         .OnComplete([self] {
                             // Switched off only after shrinking, so the animation can be seen.
                             if (auto* b = self.Get()) b->gameObject()->SetActive(false);
                         });
        if (auto* button = Button.Get()) button->SetInteractableValue(false);
    }
}

void HubMenuButton::OnPointerClick() {
    if (_blockClick) return;
    // Drops an opening still waiting from an earlier click, so the menu isn't opened twice.
    _openTween.Kill(false);
    if (Delay == 0.0f) {
        OpenMenu(MenuId);
    } else {
        const engine::Ref<HubMenuButton> self(this);
        _openTween = engine::tween::Tweens::DelayedCall(Delay, [self] {
            if (auto* b = self.Get()) b->OpenMenu(b->MenuId);
        });
    }
    // The camera starts moving at once, even when the menu itself waits for Delay.
    if (UseCameraFocus) FocusCamera();
    // Stays off until OnMenuChanged sees the hub menu, or one treated like it, and turns it on
    // again.
    if (auto* button = Button.Get()) button->SetInteractableValue(false);
}

void HubMenuButton::OpenMenu(const std::string& menuId) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    if (auto record = menus->GetMenuInfo(menuId, true, true)) {
        if (engine::GameObject* root = record->MenuRect.Get()) {
            // The building is handed over before the menu opens, so the parts on its root already
            // know which one to show. Without a record or a root this is skipped, but the open
            // call below is still made.
            for (IMenuData* part : root->GetComponents<IMenuData>()) part->SetMenuData(MenuData);
            // The building's add-ons (its mixer fade) reach the menu's parts that take them.
            if (MenuData) MenuData->HandAddons(root->GetComponents<IMenuAddon>());
        }
    }
    menus->OpenMenu(menuId, CloseParentMenu, SaveMenuToHistory);
    // Tells the listening hub buttons, this one included, which then hide unless the id is one
    // they show for.
    HubEvents::MenuOpened(menuId);
    FreezeCameraEffect::FreezeCamera(FreezeCamera);
}

void HubMenuButton::FocusCamera() {
    // Looks again in case the camera didn't exist yet in Awake or has since been replaced.
    if (!_camera) _camera = engine::Object::FindObjectOfType<ShopCamera>();
    if (auto* camera = _camera.Get()) camera->SetCameraSettings(CameraSetting, _target.Get());
}

}  // namespace Quorvale::Hub
