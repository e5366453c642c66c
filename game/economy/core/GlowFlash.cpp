/*
 * Drives a white image through one 0.85 s flash and hides it at the end.
 */
#include "game/economy/core/GlowFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

engine::tween::Tween GlowFlash(engine::Image* glow) {
    if (!glow) return {};
    // Made transparent before it is activated, so an old colour does not show.
    glow->SetColor({1, 1, 1, 0});
    glow->gameObject()->SetActive(true);
    // Both callbacks look the image up through this reference and do nothing once it is gone.
    const engine::Ref<engine::Image> target(glow);
    return engine::tween::Tweens::Custom(
               0.85f,
               [target](float t, int) {
                   auto* image = target.Get();
                   if (!image) return;
                   const float seconds = t * 0.85f;
                   // At t = 0.5, 0.425 s have passed and alpha is 0.7 x (1 - 0.325 / 0.75), about
                   // 0.4.
                   const float alpha = seconds < 0.1f ? 0.7f * seconds / 0.1f
                                                      : 0.7f * (1.0f - (seconds - 0.1f) / 0.75f);
                   image->SetColor({1, 1, 1, alpha});
               })
        .SetUpdate(true)
        .OnComplete([target] {
            if (auto* image = target.Get()) image->gameObject()->SetActive(false);
        });
}
