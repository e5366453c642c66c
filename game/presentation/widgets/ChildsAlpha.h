#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::UI {

// Shows a set of graphics at once when the button becomes interactable and fades them out
// over one second (real time) when it stops being so, cancelling a fade still running.
class ChildsAlpha : public ButtonBehaviour {
public:
    engine::tween::Ease Ease = engine::tween::Ease::Linear;
    std::vector<engine::Ref<engine::Graphic>> _graphics;

    void OnInteractable(bool value) override;

private:
    std::vector<engine::tween::TweenHandle> tweens_;
};

}  // namespace Quorvale::UI
