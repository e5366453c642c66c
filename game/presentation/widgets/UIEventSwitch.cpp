/*
 * Listens to the open, closed and disabled events of the menus whose ids are listed and answers
 * each with a slide of the target. OnEnable subscribes and asks the manager to run Initialise once
 * it is ready, which sets the target's state directly, without a tween. After that each event ends
 * in Slide, which replaces the slide in progress. OnDisable stops the slide and takes off the
 * listeners that OnEnable added.
 */
#include "game/presentation/widgets/UIEventSwitch.h"

#include <algorithm>

#include "engine/tween/UiTweens.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::UI {

namespace {

using Slide = void (UIEventSwitch::*)();

struct SwitchBindings {
    Slide opened, closed, disabled;
};

SwitchBindings BindingsOf(bool disableMenuActive) {
    if (disableMenuActive)
        return {&UIEventSwitch::OpenMenu, &UIEventSwitch::CloseMenu, &UIEventSwitch::CloseMenu};
    return {&UIEventSwitch::CloseMenu, &UIEventSwitch::OpenMenu, &UIEventSwitch::OpenMenu};
}

}  // namespace

void UIEventSwitch::OnEnable() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) return;
    // DisableMenuActive is public and may change while the component is enabled. OnDisable must
    // remove the same methods that were added here, so it works from this copy.
    _boundDisableMenuActive = DisableMenuActive;
    const SwitchBindings b = BindingsOf(DisableMenuActive);
    for (const std::shared_ptr<MenuInfo>& menu : manager->Menus) {
        if (!menu || std::find(Menu.begin(), Menu.end(), menu->Id) == Menu.end()) continue;
        menu->MenuOpen.AddListener(this, b.opened);
        menu->MenuClosed.AddListener(this, b.closed);
        menu->MenuDisable.AddListener(this, b.disabled);
        _bound.push_back(menu);
    }
    // The callback may run later, when the component has been destroyed or disabled, hence the Ref
    // and the two tests inside.
    engine::Ref<UIEventSwitch> self(this);
    manager->WaitForInitialise([self] {
        if (self && self->isActiveAndEnabled()) self->Initialise();
    });
}

void UIEventSwitch::OnDisable() {
    _tween.Kill(false);
    const SwitchBindings b = BindingsOf(_boundDisableMenuActive);
    for (const std::shared_ptr<MenuInfo>& menu : _bound) {
        menu->MenuOpen.RemoveListener(this, b.opened);
        menu->MenuClosed.RemoveListener(this, b.closed);
        menu->MenuDisable.RemoveListener(this, b.disabled);
    }
    _bound.clear();
}

void UIEventSwitch::Initialise() {
    engine::RectTransform* target = Target.Get();
    if (!target) return;
    MenuManager* manager = MenuManager::Instance();
    MenuInfo* current = manager ? manager->CurrentMenu() : nullptr;
    const bool listed = current && std::find(Menu.begin(), Menu.end(), current->Id) != Menu.end();
    if (listed && DisableMenuActive) {
        target->gameObject()->SetActive(true);
        target->SetAnchoredPosition3D(StartPos);
    } else if (!DisableMenuActive) {
        target->gameObject()->SetActive(false);
        target->SetAnchoredPosition3D(EndPos);
    }
}

void UIEventSwitch::OpenMenu() {
    Slide(EndPos, false, true);
}

void UIEventSwitch::CloseMenu() {
    Slide(StartPos, true, false);
}

void UIEventSwitch::Slide(const engine::Vector3& to, bool showAtStart, bool hideAtEnd) {
    // The running slide goes first, so that two tweens never move the target together and an old
    // slide cannot hide an object the new one has shown.
    _tween.Kill(false);
    engine::RectTransform* target = Target.Get();
    if (!target) return;
    // The callbacks run after this method has returned, so they hold a Ref and test it instead of
    // trusting a raw pointer.
    engine::Ref<engine::GameObject> object(target->gameObject());
    engine::tween::Tween tween = engine::tween::AnchorPos3D(target, to, DurationPos);
    tween.SetEase(EasePos).SetUpdate(true).SetDelay(Delay);
    if (showAtStart)
        tween.OnStart([object] {
            if (object) object->SetActive(true);
        });
    if (hideAtEnd)
        tween.OnComplete([object] {
            if (object) object->SetActive(false);
        });
    _tween = tween;
}

}  // namespace Quorvale::UI
