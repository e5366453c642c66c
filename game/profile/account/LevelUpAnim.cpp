/*
 * Plays the level-up banner as overlapping tweens. ShowLevelUp starts the canvas fade, the text
 * scaling and both swords together; the end of the text scaling calls ShowNumber, which sets the
 * number and starts the glow. HideLevelUp fades the canvas out. Earlier tweens on a target are
 * killed before a new run, so two never drive the same value.
 */
#include "game/profile/account/LevelUpAnim.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using engine::tween::Ease;
using engine::tween::Tweens;

void LevelUpAnim::Awake() {
    if (LevelUpCanvasGroup) LevelUpCanvasGroup->SetAlpha(0.0f);
    if (LevelTextAnimText) LevelTextAnimText->SetText("");
}

void LevelUpAnim::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void LevelUpAnim::ShowLevelUp(int level) {
    // Must be tested before SetActive, after which the object always counts as active; a repeat
    // call on a visible banner skips this sound.
    if (!gameObject()->activeSelf()) Play(Smack);
    gameObject()->SetActive(true);

    if (LevelUpCanvasGroup) {
        Tweens::Kill(LevelUpCanvasGroup.Get());
        // Speed-based, so 8 is alpha per second: a fade from 0 to 1 takes 0.125 s.
        engine::tween::Fade(LevelUpCanvasGroup.Get(), 1.0f, 8.0f).SetSpeedBased().SetUpdate(true);
    }
    if (LevelTextAnimRect) {
        Tweens::Kill(LevelTextAnimRect.Get());
        engine::tween::Scale(LevelTextAnimRect.Get(), 1.0f, 10.0f)
            .SetSpeedBased()
            .SetEase(Ease::OutExpo)
            .SetUpdate(true)
            .OnComplete([this, level] { ShowNumber(level); });
    }
    MoveSword(LeftSword.Get(), 0.2f);
    MoveSword(RightSword.Get(), 0.4f);
}

void LevelUpAnim::ShowNumber(int level) {
    if (LevelTextAnimText) LevelTextAnimText->SetText(std::to_string(level));
    if (LevelTextAnimRect) {
        engine::tween::PunchScale(LevelTextAnimRect.Get(), {0.6f, 0.6f, 0.6f}, 0.3f, 1, 1.0f)
            .SetUpdate(true);
    }
    Play(LevelUpSound);
    if (GlowRect) {
        Tweens::Kill(GlowRect.Get());
        // The glow restarts from zero size and grows to 2 over one second. The image's fade fills
        // the same second: 0.1 in, 0.6 held, 0.3 out.
        GlowRect->SetLocalScale({0.0f, 0.0f, 0.0f});
        engine::tween::Scale(GlowRect.Get(), 2.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    }
    if (GlowImage) {
        engine::Image* glow = GlowImage.Get();
        Tweens::Kill(glow);
        auto color = glow->color();
        color.a = 0.0f;
        glow->SetColor(color);
        engine::tween::Fade(glow, 1.0f, 0.1f).SetUpdate(true).OnComplete([glow] {
            engine::tween::Fade(glow, 0.0f, 0.3f).SetDelay(0.6f).SetUpdate(true);
        });
    }
}

void LevelUpAnim::MoveSword(engine::Transform* sword, float delay) {
    if (!sword) return;
    Tweens::Kill(sword);
    // The sword flies from wherever it stands to its parent's origin, so the distance sets the
    // time: 500 units take 0.2 s. The sound hangs on the tween's start to keep step with the
    // delay.
    engine::tween::LocalMove(sword, {0.0f, 0.0f, 0.0f}, 2500.0f)
        .SetSpeedBased()
        .SetEase(Ease::OutExpo)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnStart([this] { Play(SwordCling); });
}

// Only the alpha changes and the object stays active; from full alpha the fade takes 0.5 s.
void LevelUpAnim::HideLevelUp() {
    if (!LevelUpCanvasGroup) return;
    Tweens::Kill(LevelUpCanvasGroup.Get());
    engine::tween::Fade(LevelUpCanvasGroup.Get(), 0.0f, 2.0f).SetSpeedBased().SetUpdate(true);
}
