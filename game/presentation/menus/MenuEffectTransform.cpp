/*
 * Plays a menu's state changes as tweens of the object's position. The object starts at the close
 * coordinate, and each finished move applies its finish state and reports to the menu record.
 */
#include "game/presentation/menus/MenuEffectTransform.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvale::UI {

void MenuEffectLocation::IniEffect() {
    MenuEffectBase::IniEffect();
    if (!CloseEffect.enable) return;
    if (CloseEffect.CoordinateType == Quorvale::UI::CoordinateType::World)
        transform()->SetPosition(CloseEffect.Coordinate);
    else
        transform()->SetLocalPosition(CloseEffect.Coordinate);
}

void MenuEffectLocation::PlayEffect(const TransformEffect& effect) {
    if (!effect.enable) return;
    SetActiveState(effect.BeginState);
    // Stops the previous move first, so two tweens do not pull the object to different places.
    tweener.Kill(false);
    // The completion callback runs after this call has returned, so it captures a copy instead of
    // the reference.
    const TransformEffect played = effect;
    engine::tween::Tween move =
        played.CoordinateType == Quorvale::UI::CoordinateType::World
            ? engine::tween::Move(transform(), played.Coordinate, played.Duration)
            : engine::tween::LocalMove(transform(), played.Coordinate, played.Duration);
    move.SetEase(played.Ease).SetDelay(played.Delay).SetUpdate(true).OnComplete([this, played] {
        TransformEffectFinish(played);
    });
    tweener = move;
    waitforEffectToFinish = played.WaitToFinish;
}

}  // namespace Quorvale::UI
