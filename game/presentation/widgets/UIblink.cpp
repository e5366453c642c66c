/*
 * Toggles an image's enabled flag from an endless tween sequence that lives as long as the
 * component.
 */
#include "game/presentation/widgets/UIblink.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Quorvale::UI {

void UIblink::Awake() {
    _image = gameObject()->GetComponent<engine::Image>();
}

void UIblink::Start() {
    if (!_image) return;
    _image->SetEnabled(Alternate);
    // The flip runs from the tween, so it tests a Ref in case the image is gone.
    engine::Ref<engine::Behaviour> image = _image;
    auto flip = [image] {
        if (image) image->SetEnabled(!image->enabled());
    };
    engine::tween::Sequence sequence = engine::tween::Tweens::NewSequence();
    sequence.AppendCallback(flip).AppendInterval(BlinkSeconds).SetLoops(-1).SetUpdate(true);
    _sequence = sequence;
}

void UIblink::OnDestroy() {
    // The sequence loops without end and has to be stopped here.
    _sequence.Kill(false);
}

}  // namespace Quorvale::UI
