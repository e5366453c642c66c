/*
 * Turns each change of interactability into one fade per listed graphic, keeping the tween handles
 * index by index beside the graphics.
 */
#include "game/presentation/widgets/ChildsAlpha.h"

#include "engine/tween/UiTweens.h"

namespace Quorvale::UI {

void ChildsAlpha::OnInteractable(bool value) {
    if (!Graphic) return;
    if (tweens_.size() != _graphics.size()) tweens_.resize(_graphics.size());
    for (std::size_t i = 0; i < _graphics.size(); ++i) {
        // The old fade has to stop first, or two tweens would write the same alpha.
        tweens_[i].Kill(false);
        if (engine::Graphic* g = _graphics[i].Get()) {
            tweens_[i] = engine::tween::Fade(g, value ? 1.0f : 0.0f, value ? 0.0f : 1.0f)
                             .SetEase(Ease)
                             .SetUpdate(true);
        }
    }
}

}  // namespace Quorvale::UI
