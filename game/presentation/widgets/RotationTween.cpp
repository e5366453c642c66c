/*
 * Supplies the resting rotation and the tween that the inline handlers in the header use.
 */
#include "game/presentation/widgets/RotationTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

engine::Vector3 RotationTween::Rest() const {
    return UIButton && UIButton->Selected() ? SelectedRotation : normalRotation;
}

void RotationTween::OnSelected() {
    // Unlike the pointer handlers, selection needs a graphic and an interactable button; otherwise
    // no tween starts.
    if (Graphic && UIButton && UIButton->Interactable()) TweenTo(Rest());
}

void RotationTween::TweenTo(const engine::Vector3& euler) {
    if (engine::Transform* t = Target.Get()) {
        engine::tween::LocalRotate(t, euler, fadeDuration, engine::tween::RotateMode::Fast)
            .SetEase(easetype)
            .SetUpdate(true);
    }
}

}  // namespace Quorvale::UI
