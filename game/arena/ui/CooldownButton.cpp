/*
 * Drives a button's cooldown overlay with one tween and picks the icon of a skill button from the
 * player's profile. SetCooldown, ResetCooldown and OnDestroy each kill the tween held in cdFill
 * first, so an old drain does not work against a new fill amount.
 */
#include "game/arena/ui/CooldownButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/items/api/SkillUpgradeItemData.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/profile/account/Account.h"

namespace Tindrel::Networking {

void CooldownButton::SetCooldown(float time, float customFillAmount) {
    cdFill.Kill();
    cdFill = engine::tween::TweenHandle();
    engine::Image* overlay = Cooldown.Get();
    if (!overlay) return;
    overlay->SetFillAmount(customFillAmount);
    if (time > 0.0f) {
        // SetCooldown(4, 0.5) starts half full and, being linear, stands at 0.25 after 2 s.
        cdFill =
            engine::tween::FillAmount(overlay, 0.0f, time).SetEase(engine::tween::Ease::Linear);
    }
}

void CooldownButton::ResetCooldown() {
    cdFill.Kill();
    cdFill = engine::tween::TweenHandle();
    if (engine::Image* overlay = Cooldown.Get()) overlay->SetFillAmount(0.0f);
}

void CooldownButton::OnDestroy() {
    // Stops the drain before the button goes, so it does not outlive its owner.
    cdFill.Kill();
    UIButton::OnDestroy();
}

void NetworkSkillCooldownButton::SetSkill(SkillNames skill) {
    engine::Image* icon = Icon.Get();
    if (skill == SkillNames::None) {
        if (icon) icon->gameObject()->SetActive(false);
        return;
    }
    const Account* account = Account::UnSafeInstance();
    if (!account) return;
    for (const auto& item : account->Skills) {
        const auto& data = item ? item->SkillData() : nullptr;
        if (!data || data->Type != skill) continue;
        if (icon && !data->TierIcons.empty() && data->TierIcons.front().Icon) {
            icon->SetSprite(data->TierIcons.front().Icon->Sprite());
            icon->gameObject()->SetActive(true);
        }
        // The first item of the type ends the search even when it has no icon to show.
        return;
    }
}

}  // namespace Tindrel::Networking
