/*
 * Starts two endless tweens, a fade and a sideways sweep, and keeps their handles so that
 * OnDestroy can stop them.
 */
#include "game/items/harbourtown/SetSailButtonGlow.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

void SetSailButtonGlow::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void SetSailButtonGlow::Start() {
    // Set before the sweep is created, as the sweep runs from the current position.
    transform()->SetLocalPosition({kStartX, 0.0f, 0.0f});
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        fade_ = engine::tween::Fade(group, kFadeAlpha, kFadeSeconds)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetLoops(-1, engine::tween::LoopType::Yoyo)
                    .SetUpdate(true);
    }
    // Speed-based, so kSpeed is a rate and not a duration: 300 units at 150 per second take 2 s
    // each way.
    sweep_ = engine::tween::LocalMoveX(transform(), kEndX, kSpeed)
                 .SetSpeedBased(true)
                 .SetEase(engine::tween::Ease::InExpo)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo)
                 .SetUpdate(true);
}

void SetSailButtonGlow::OnDestroy() {
    // Endless loops do not finish by themselves, so they are stopped before their targets go.
    fade_.Kill();
    sweep_.Kill();
}

void SetSailButtonGlow::RemapReferences(const engine::CloneMap& map) {
    canvasGroup = map.Remap(canvasGroup);
}
