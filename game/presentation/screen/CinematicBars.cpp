/*
 * Shows and hides a pair of bars, either at once or with a slide, by changing their anchored
 * positions. Every variant goes through After, which runs the work immediately or after a delay.
 * The stored tweens let a new command stop the slide in progress, and the completion events belong
 * to the sliding variants alone.
 */
#include "game/presentation/screen/CinematicBars.h"

#include <functional>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace Quorvale::Cinematic {

namespace {

float Height(const engine::RectTransform& bar) {
    return bar.rect().height;
}

// A delay of 0 or less runs at once; longer ones on unscaled time.
void After(float delay, const std::function<void()>& fn) {
    if (delay <= 0.0f) {
        fn();
        return;
    }
    // The tweens below set the same unscaled update, so delay and slide both go on while game time
    // is stopped.
    engine::tween::Tweens::DelayedCall(delay, fn, true);
}

}  // namespace

void CinematicBars::OnEnable() {
    // Without automatic play the bars are switched off and wait for an explicit call.
    if (!PlayOnEnable) {
        SetBarsActive(false);
    } else if (TweenBars) {
        ShowBars(OnEnableDelay);
    } else {
        ShowBarsNoAnimtion(OnEnableDelay);
    }
}

void CinematicBars::OnDestroy() {
    KillTweens();
}

// Shown means moved inwards by the bar's own height: a bar 100 high sits at y -100 at the top and
// at +100 at the bottom. The hidden position is 0 for both.
void CinematicBars::PlaceShown() {
    if (TopBar) TopBar->SetAnchoredPosition({0.0f, -Height(*TopBar)});
    if (BottemBar) BottemBar->SetAnchoredPosition({0.0f, Height(*BottemBar)});
}

void CinematicBars::PlaceHidden() {
    if (TopBar) TopBar->SetAnchoredPosition({0.0f, 0.0f});
    if (BottemBar) BottemBar->SetAnchoredPosition({0.0f, 0.0f});
}

void CinematicBars::ShowBarsNoAnimtion(float delay) {
    // Stops a running slide at once, even when a delay follows; ShowBars and HideBars let it go on
    // until their delay is over.
    KillTweens();
    engine::Ref<CinematicBars> self(this);
    After(delay, [self] {
        if (!self) return;
        self->SetBarsActive(true);
        self->PlaceShown();
    });
}

void CinematicBars::HideBarsNoAnimtion(float delay) {
    KillTweens();
    engine::Ref<CinematicBars> self(this);
    After(delay, [self] {
        if (!self) return;
        self->SetBarsActive(false);
        self->PlaceHidden();
    });
}

void CinematicBars::ShowBars(float delay) {
    engine::Ref<CinematicBars> self(this);
    After(delay, [self] {
        if (!self) return;
        self->KillTweens();
        // Activated before the slide starts, since an earlier hide leaves the bars inactive.
        self->SetBarsActive(true);
        if (self->TopBar) {
            self->TopBarTween =
                engine::tween::AnchorPos(self->TopBar.Get(), {0.0f, -Height(*self->TopBar)},
                                         self->Duration)
                    .SetEase(self->Ease)
                    .SetUpdate(true);
        }
        if (self->BottemBar) {
            self->BottemBarTween =
                engine::tween::AnchorPos(self->BottemBar.Get(), {0.0f, Height(*self->BottemBar)},
                                         self->Duration)
                    .SetEase(self->Ease)
                    .SetUpdate(true)
                    .OnComplete([self] {
                        if (self) self->OnShowComplete.Invoke();
                    });
        }
    });
}

void CinematicBars::HideBars(float delay) {
    engine::Ref<CinematicBars> self(this);
    After(delay, [self] {
        if (!self) return;
        self->KillTweens();
        if (self->TopBar) {
            // The slide starts from wherever the bar is now, so hiding during a show turns it back
            // without a jump.
            self->TopBarTween =
                engine::tween::AnchorPos(self->TopBar.Get(), {0.0f, 0.0f}, self->Duration)
                    .SetEase(self->Ease)
                    .SetUpdate(true);
        }
        if (self->BottemBar) {
            self->BottemBarTween =
                engine::tween::AnchorPos(self->BottemBar.Get(), {0.0f, 0.0f}, self->Duration)
                    .SetEase(self->Ease)
                    .SetUpdate(true)
                    .OnComplete([self] {
                        if (!self) return;
                        // Switched off only after the slide, or the bars would vanish before
                        // moving out. Listeners of the event therefore find them already inactive.
                        self->SetBarsActive(false);
                        self->OnHideComplete.Invoke();
                    });
        }
    });
}

void CinematicBars::SetBarsActive(bool active) {
    if (TopBar) TopBar->gameObject()->SetActive(active);
    if (BottemBar) BottemBar->gameObject()->SetActive(active);
}

void CinematicBars::KillTweens() {
    TopBarTween.Kill();
    BottemBarTween.Kill();
}

void CinematicBars::RemapReferences(const engine::CloneMap& map) {
    // Passes both bar references through the clone map, so a cloned component can refer to the
    // bars cloned along with it.
    TopBar = map.Remap(TopBar);
    BottemBar = map.Remap(BottemBar);
}

}  // namespace Quorvale::Cinematic
