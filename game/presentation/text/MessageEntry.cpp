/*
 * Runs one entry's show, fade and hide cycle on a single tween handle: SetMessage starts it and
 * EndCycle closes it, telling the list first and hiding the object last.
 */
#include "game/presentation/text/MessageEntry.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace Quorvale::Messages {

void MessageEntry::OnEnable() {
    _object = gameObject();
}

void MessageEntry::SetMessage(const Message& /*message*/) {
    // The replaced cycle ends here without freeing the entry: the new one frees it.
    cycle_.Kill();
    _inUse = true;
    if (CanvasGroup) CanvasGroup->SetAlpha(1.0f);
    if (!_object) _object = gameObject();
    _object->SetActive(true);
    if (CanvasGroup) {
        cycle_ = engine::tween::Fade(CanvasGroup.Get(), 0.0f, FadeSeconds)
                     .SetDelay(ShowSeconds)
                     .OnComplete([this] { EndCycle(); });
    } else {
        // Without a canvas group there is nothing to fade, so the entry stays fully visible for
        // the same 10 + 3 = 13 seconds before it is freed.
        cycle_ = engine::tween::Tweens::DelayedCall(
            ShowSeconds + FadeSeconds, [this] { EndCycle(); }, false);
    }
}

void MessageEntry::EndCycle() {
    cycle_ = engine::tween::Tween();
    if (OnRemove) OnRemove();
    _inUse = false;
    if (_object) _object->SetActive(false);
}

}  // namespace Quorvale::Messages
