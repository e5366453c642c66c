/*
 * Runs the level-up panel from opening to closing. LevelUp starts the bar's fill tween, whose
 * completion calls ShowBadge; that plays the sound and particles and changes the level number once
 * the glow has faded in. On a fifth level Close takes two calls: the first grants the gems, the
 * second hides the panel. Hiding goes through DeactiveDisplay, which clears shownReward for the
 * next opening.
 */
#include "game/profile/account/LevelUpHandler.h"

#include <string>

#include "engine/core/StaticState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/presentation/api/IScreens.h"
#include "game/profile/account/Account.h"

SALTREIGN_RESET_STATIC(LevelUpHandler::instance, LevelUpHandler::instance = nullptr);

using engine::tween::Tweens;

namespace {
constexpr int kBackKeyPriority = 5;
}

void LevelUpHandler::Awake() {
    LevelUpSound = gameObject()->GetComponent<engine::AudioSource>();
    instance = this;
    account = Account::Instance();
    // The stored level counts from 0, so a stored 4 is shown as 5. LevelUp's number is shown as
    // passed.
    if (currentLevel) currentLevel->SetText(std::to_string(account->Level() + 1));
}

void LevelUpHandler::OnDestroy() {
    // A newer panel may have taken `instance` over in its Awake, so only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

void LevelUpHandler::LevelUp(int exp, int level, int expReq) {
    if (frame) frame->SetActive(true);
    if (levelImage) levelImage->gameObject()->SetActive(false);
    if (Glow) Glow->gameObject()->SetActive(false);

    // With 300 of 400 gathered the bar starts at 0.75 and fills the rest in (1 - 0.75) * 2 = 0.5
    // seconds. A requirement of 0 or less starts it full instead of dividing by zero.
    const float fill = expReq > 0 ? static_cast<float>(exp) / static_cast<float>(expReq) : 1.0f;
    newLevel = level;
    if (currentExp) {
        currentExp->SetFillAmount(fill);
        engine::tween::FillAmount(currentExp.Get(), 1.0f, (1.0f - fill) * 2.0f)
            .SetUpdate(true)
            .OnComplete([this] { ShowBadge(); });
    } else {
        ShowBadge();
    }
    // DeactiveDisplay unregisters with the same priority and owner, so the two calls must stay in
    // step.
    providers::Provider<IScreens>::Get().RegisterBackKey(
        kBackKeyPriority, [this] { DeactiveDisplay(); }, this);
}

void LevelUpHandler::ShowBadge() {
    if (levelImage) {
        levelImage->gameObject()->SetActive(true);
        levelImage->SetAlpha(0.0f);
        engine::tween::Fade(levelImage.Get(), 1.0f, 0.2f);
    }
    if (LevelUpSound) LevelUpSound->Play();
    if (UpgradeFX) UpgradeFX->Play();
    engine::Transform* text = currentLevel ? currentLevel->transform() : nullptr;
    if (text) engine::tween::Scale(text, 1.5f, 0.5f).SetUpdate(true);
    if (!Glow) {
        if (currentLevel) currentLevel->SetText(std::to_string(newLevel));
        return;
    }
    Glow->gameObject()->SetActive(true);
    auto color = Glow->color();
    color.a = 0.0f;
    Glow->SetColor(color);
    engine::tween::Fade(Glow.Get(), 1.0f, 0.3f).SetUpdate(true).OnComplete([this, text] {
        if (currentLevel) currentLevel->SetText(std::to_string(newLevel));
        if (text) engine::tween::Scale(text, 1.0f, 1.0f).SetUpdate(true);
    });
    Glow->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    engine::tween::Scale(Glow->transform(), 1.0f, 0.3f).SetUpdate(true);
}

void LevelUpHandler::Close() {
    // A stored level of 4 gives (4 + 1) % 5 == 0 and earns the reward. The flag sends the next
    // call past this branch to the actual closing.
    if (!shownReward && (account->Level() + 1) % 5 == 0) {
        shownReward = true;
        if (Container) engine::tween::Fade(Container.Get(), 0.0f, 0.3f);
        engine::Vector3 at;
        if (GemReward) {
            engine::Transform* reward = GemReward->transform();
            reward->SetLocalScale({0.0f, 0.0f, 0.0f});
            GemReward->SetActive(true);
            at = reward->position();
            engine::Ref<engine::Transform> target(reward);
            // The 0.35 second wait lets the 0.3 second fade of Container finish first. The
            // reference is tested again because the reward may be gone by then.
            Tweens::DelayedCall(0.35f, [target] {
                if (target) engine::tween::Scale(target.Get(), 1.0f, 0.3f).SetUpdate(true);
            });
        }
        // The gems are granted even without a GemReward object; `at` then keeps its default value.
        account->IapCurrencyProperty.AddCurrency(GEMS, at);
        return;
    }
    if (Container) Container->SetAlpha(1.0f);
    if (GemReward) GemReward->SetActive(false);
    DeactiveDisplay();
}

void LevelUpHandler::DeactiveDisplay() {
    if (frame) frame->SetActive(false);
    shownReward = false;
    providers::Provider<IScreens>::Get().UnregisterBackKey(kBackKeyPriority, this);
}
