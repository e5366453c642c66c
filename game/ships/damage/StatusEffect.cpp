/*
 * Init sets up the icon and lets the ring's drain tween call Kill at its end, so a timed effect
 * hides itself, while an untimed one waits for a call to Kill.
 */
#include "game/ships/damage/StatusEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"

void StatusEffect::Init(int type, float duration) {
    if (type < 0 || type >= static_cast<int>(EffectImages.size())) {
        engine::Log::Warning("StatusEffect: unknown status effect type " + std::to_string(type));
        return;
    }
    if (Icon) Icon->SetSprite(EffectImages[static_cast<std::size_t>(type)]);
    // An earlier drain left running would reach its end and hide the icon during the new effect.
    cd_tween.Kill();
    if (Cooldown) {
        if (duration == -1.0f) {
            Cooldown->SetFillAmount(0.0f);
        } else {
            Cooldown->SetFillAmount(1.0f);
            cd_tween = engine::tween::FillAmount(Cooldown.Get(), 0.0f, duration);
            cd_tween.SetEase(engine::tween::Ease::Linear).OnComplete([this] { Kill(); });
        }
    }
    gameObject()->SetActive(true);
}

void StatusEffect::Kill() {
    cd_tween.Kill();
    gameObject()->SetActive(false);
}
