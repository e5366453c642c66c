/*
 * Turns menu events into position tweens on the target. Enabling binds the listeners and, once the
 * manager is initialised, may start the open slide for the current menu. Each later event ends in
 * SetTween, which replaces the running tween.
 */
#include "game/presentation/widgets/UIAnimationPosition.h"

#include <functional>

#include "engine/tween/Tweens.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::UI {

void UIAnimationPosition::OnEnable() {
    UIAnimationBase::OnEnable();
    AddListeners(_openTweenSettings, _closeTweenSettings, _disableTweenSettings);
}

void UIAnimationPosition::OnDisable() {
    UIAnimationBase::OnDisable();
    RemoveListeners(_openTweenSettings, _closeTweenSettings, _disableTweenSettings);
}

void UIAnimationPosition::InitialiseEnable() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) return;
    MenuInfo* current = manager->CurrentMenu();
    // If the current menu is not listed, no slide starts here.
    if (current && GetMenu(current->Id)) OpenMenu();
}

void UIAnimationPosition::SetTween(const PositionTweenSettings& settings) {
    // Stops the old slide first, so that two tweens never drive the position together; this
    // happens even when there is no target.
    _tween.Kill(false);
    engine::Transform* target = Target();
    if (!target) return;
    engine::Ref<engine::GameObject> object(target->gameObject());
    const CoordinatePositionsType type = _coordinateType;
    engine::tween::Tween tween = engine::tween::Tweens::To<engine::Vector3>(
        [object, type] { return MenuUtilitys::GetPosition(object.Get(), type); },
        [object, type](engine::Vector3 p) { MenuUtilitys::SetPosition(object.Get(), p, type); },
        settings.Position, settings.Duration);
    tween.SetTarget(target);
    // Must come before SetTweenSettings, which configures whatever _tween refers to.
    _tween = tween;
    settings.SetTweenSettings(*this);
}

}  // namespace Quorvale::UI
