/*
 * A press reaches OnClick with its slot number, must pass CanUse, and restarts the cooldown before
 * SpecialUsed goes out, so a listener that presses again at once is refused. Awake and OnDestroy
 * pair the button listeners by using this component as their owner.
 */
#include "game/ships/damage/SpecialTypes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/EventManager.h"

bool SpecialTypes::Special::CanUse() const {
    // The starting value of -15 opens the gate at time 0; a use at 40 closes it until 55.
    return engine::Time::time() >= cooldown + static_cast<float>(SPECIAL_COOLDOWN);
}

void SpecialTypes::Special::SetCooldown() {
    cdFill.Kill();
    // The time is stamped before the ring is checked, so a slot without a ring image still cools
    // down.
    cooldown = engine::Time::time();
    if (!Cooldown) return;
    Cooldown->SetFillAmount(1.0f);
    cdFill = engine::tween::FillAmount(Cooldown.Get(), 0.0f, static_cast<float>(SPECIAL_COOLDOWN))
                 .SetEase(engine::tween::Ease::Linear);
}

void SpecialTypes::Awake() {
    for (std::size_t i = 0; i < Specials.size(); ++i) {
        if (Specials[i].Button) {
            Specials[i].Button->onClick.AddListener(this,
                                                    [this, i] { OnClick(static_cast<int>(i)); });
        }
    }
}

void SpecialTypes::OnDestroy() {
    for (Special& special : Specials) {
        // Repeats until RemoveListener returns false, so several listeners held under this owner
        // on one button go too.
        while (special.Button && special.Button->onClick.RemoveListener(this)) {
        }
        special.cdFill.Kill();
    }
}

void SpecialTypes::OnClick(int index) {
    if (index < 0 || index >= static_cast<int>(Specials.size())) {
        engine::Log::Error("Special slots gone wrong");
        return;
    }
    Special& entry = Specials[static_cast<std::size_t>(index)];
    if (!entry.CanUse()) return;
    entry.SetCooldown();
    EventManager::SpecialUsed(entry.Type);
}
