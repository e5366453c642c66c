/*
 * Shows the hull fraction and runs the repair offer that PayWith selects. SetHealth sets the bar
 * and decides whether the button can be pressed; a click leads to RepairWithAd or RepairWithGems,
 * and both end in RepairShip. This class changes only the display, so the health itself has to be
 * restored by whoever sets OnRepair.
 */
#include "game/missions/endless/EndlessHealthUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/core/CurrencyAnim.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Endless {

void EndlessHealthUI::Awake() {
    if (repairShipButton) {
        repairShipButton->onClick.AddListener(this, &EndlessHealthUI::RepairClicked);
    }
}

float EndlessHealthUI::Fill() const {
    return shipHealthBar ? shipHealthBar->fillAmount() : 0.0f;
}

void EndlessHealthUI::SetFill(float value) {
    if (shipHealthBar) shipHealthBar->SetFillAmount(value);
}

void EndlessHealthUI::SetCost(const char* text) {
    if (shipRepairCostText) shipRepairCostText->SetText(text);
}

void EndlessHealthUI::SetInteractable(bool value) {
    if (repairShipButton) repairShipButton->SetInteractableValue(value);
}

void EndlessHealthUI::SetHealth(float health, bool healed, engine::Vector3 animStartPos) {
    if (healed && HealthAnimationTarget) {
        // The gain is split evenly over the icons: going from a fill of 0.5 to a health of 1.0
        // gives 0.1 for each of the five.
        PlayHealthAnimation(animStartPos, HealthAnimationTarget->position(),
                            (health - Fill()) / static_cast<float>(MAXBLOBCOUNT));
    } else {
        SetFill(health);
    }
    // The offer follows the new health, not the bar, which may still be filling while the icons
    // fly.
    if (health < 1.0f) {
        if (PayWith == PayWith::Ad) {
            SetInteractable(true);
        } else if (PayWith == PayWith::Gems) {
            SetCost("1");
            Quorvale::Analytics::AnalyticsManager::CreateEvent("Endless_Repair_Gem", "");
            Account* account = Account::Instance();
            // The gem offer can be pressed only with at least one gem in the account.
            SetInteractable(account && account->IAPCurrency() >= 1);
        }
        if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    } else {
        SetInteractable(false);
        if (canvasGroup) canvasGroup->SetAlpha(0.5f);
        if (PayWith == PayWith::Money || PayWith == PayWith::Gems) SetCost("0");
    }
}

void EndlessHealthUI::PlayHealthAnimation(engine::Vector3 start, engine::Vector3 end,
                                          float healthPerBlob) {
    // The icons are created on first use and kept, inactive, for later animations.
    if (_currencyFX.empty() && HealthFXTemplate) {
        engine::GameObject* holder = engine::GameObject::Create("HealthFX", transform());
        holder->transform()->SetLocalPosition({});
        holder->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        for (int i = 0; i < MAXBLOBCOUNT; ++i) {
            engine::GameObject* icon =
                engine::Object::Instantiate(HealthFXTemplate, holder->transform());
            auto* anim = icon ? icon->GetComponent<CurrencyAnim>() : nullptr;
            if (!anim) continue;
            anim->Duration = 0.5f;
            anim->Ease = engine::tween::Ease::Linear;
            icon->SetActive(false);
            _currencyFX.emplace_back(anim);
        }
    }
    if (_currencyFX.empty()) {
        // Without icons the whole gain is applied at once: 0.1 for each of five adds 0.5.
        SetFill(Fill() + healthPerBlob * static_cast<float>(MAXBLOBCOUNT));
        return;
    }
    for (std::size_t i = 0; i < _currencyFX.size(); ++i) {
        // The starts are 0.2 seconds apart, so the first icon leaves with no added delay and the
        // fifth after 0.8 seconds.
        engine::tween::Tweens::DelayedCall(0.2f * static_cast<float>(i), [this, i, start, end,
                                                                          healthPerBlob] {
            // The icon may be gone by the time the delayed call runs, so it is looked up and
            // tested again.
            if (i >= _currencyFX.size() || !_currencyFX[i]) return;
            // The fill is read on arrival rather than captured at the start, so each icon adds to
            // what the earlier ones have already filled.
            _currencyFX[i]->Play(start, end, false,
                                 [this, healthPerBlob] { SetFill(Fill() + healthPerBlob); });
        }).SetTarget(this);
    }
}

void EndlessHealthUI::RepairClicked() {
    switch (PayWith) {
        case PayWith::Ad:
            Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards", "Repair in Endless");
            // The repair hangs on the video's callback; the click alone changes neither the bar
            // nor the button.
            Quorvale::Ads::VideoAdHandler::ShowRewardVideo([this] { RepairWithAd(); }, this);
            break;
        case PayWith::Gems:
            RepairWithGems();
            break;
        // Money has no repair path here, although SetHealth shows a cost of 0 for it at full
        // health.
        default:
            engine::Log::Error("Enum choice not supported.");
            break;
    }
}

void EndlessHealthUI::RepairWithGems() {
    Account* account = Account::Instance();
    if (!account) return;
    const engine::Vector3 from = GoldLocation ? GoldLocation->position() : engine::Vector3{};
    // The purchase comes first, and a refused one leaves the bar, the button and the cost text as
    // they were.
    if (!account->IapCurrencyProperty.PurchaseItem(1, from, "EndlessShipRepair", false)) return;
    RepairShip();
    SetCost("0");
}

void EndlessHealthUI::RepairWithAd() {
    RepairShip();
    SetCost("");
}

void EndlessHealthUI::RepairShip() {
    if (shipHealthBar) {
        engine::tween::FillAmount(shipHealthBar.Get(), 1.0f, 1.2f)
            .SetEase(engine::tween::Ease::OutBounce)
            .SetUpdate(true)
            .SetTarget(this);
    }
    // The button goes off at once rather than after the 1.2 second fill, so a second press cannot
    // start another repair meanwhile.
    SetInteractable(false);
    if (canvasGroup) canvasGroup->SetAlpha(0.5f);
    // The bar already fills at this point, so without a callback the repair is only visible on
    // screen, and that is logged as an error.
    if (OnRepair) {
        OnRepair();
    } else {
        engine::Log::Error("Ship repaired, but callback is null");
    }
}

}  // namespace Quorvale::Endless
