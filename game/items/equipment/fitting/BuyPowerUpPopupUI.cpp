/*
 * Connects the popup's buttons to payment and cancelling. Both pay buttons end in Pay, which
 * charges the given counter and, on success, locks the showing and calls OnPurchasedClick to
 * schedule the close and tell the opener. The lock lasts until OnEnable runs again.
 */
#include "game/items/equipment/fitting/BuyPowerUpPopupUI.h"

#include "engine/core/Transform.h"
#include "engine/i18n/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::PowerUp {

void BuyPowerUpPopupUI::RemapReferences(const engine::CloneMap& map) {
    TitleText = map.Remap(TitleText);
    HardCurrencyText = map.Remap(HardCurrencyText);
    SoftCurrencyText = map.Remap(SoftCurrencyText);
    HardCurrencyButton = map.Remap(HardCurrencyButton);
    SoftCurrencyButton = map.Remap(SoftCurrencyButton);
    // Taken by reference so that the list's own entries are replaced.
    for (auto& button : CancelButtons) button = map.Remap(button);
    Icon = map.Remap(Icon);
    AmountText = map.Remap(AmountText);
}

// The listeners call the virtual handlers, so a derived popup can replace what a click does
// without connecting the buttons again.
void BuyPowerUpPopupUI::Awake() {
    if (UI::UIButton* gold = SoftCurrencyButton.Get())
        gold->onClick.AddListener(this, [this] { OnClickSoftCurrency(); });
    if (UI::UIButton* gems = HardCurrencyButton.Get())
        gems->onClick.AddListener(this, [this] { OnClickHardCurrency(); });
    for (const auto& cancel : CancelButtons) {
        if (UI::UIButton* button = cancel.Get())
            button->onClick.AddListener(this, [this] { OnCancelClick(); });
    }
}

// Undoes the lock of the previous showing; without it a popup that is reused after a purchase
// could not sell again.
void BuyPowerUpPopupUI::OnEnable() {
    purchased_ = false;
    SetBuyButtonsInteractable(true);
}

void BuyPowerUpPopupUI::SetTitle(const std::string& localizeId) {
    if (TitleText) TitleText->SetTerm(localizeId);
}

void BuyPowerUpPopupUI::SetIcon(const std::shared_ptr<engine::Sprite>& icon) {
    if (Icon) Icon->SetSprite(icon);
}

// The maximum is ignored here; it is there for overrides.
void BuyPowerUpPopupUI::SetAmount(int current, int /*max*/) {
    if (AmountText) AmountText->SetText(std::to_string(current));
}

void BuyPowerUpPopupUI::SetHardCurrencyCost(int value) {
    hardCurrencyCost = value;
    if (HardCurrencyText) HardCurrencyText->SetText(std::to_string(value));
}

void BuyPowerUpPopupUI::SetSoftCurrencyCost(int value) {
    softCurrencyCost = value;
    if (SoftCurrencyText) SoftCurrencyText->SetText(std::to_string(value));
}

void BuyPowerUpPopupUI::SetBuyButtonsInteractable(bool value) {
    if (HardCurrencyButton) HardCurrencyButton->SetInteractableValue(value);
    if (SoftCurrencyButton) SoftCurrencyButton->SetInteractableValue(value);
}

void BuyPowerUpPopupUI::Pay(CurrencyProperty& counter, int cost,
                            const engine::Ref<UI::UIButton>& button) {
    if (purchased_) return;
    const engine::Vector3 origin = button ? button->transform()->position() : engine::Vector3{};
    // A refused payment returns before the lock is set, so the buttons stay usable and the player
    // can try again.
    if (!counter.PurchaseItem(cost, origin, kItemName)) return;
    // Set before OnPurchasedClick, so a callback that leads back into Pay cannot charge twice.
    purchased_ = true;
    SetBuyButtonsInteractable(false);
    OnPurchasedClick();
}

void BuyPowerUpPopupUI::OnClickSoftCurrency() {
    // The soft cost is taken from HardCurrencyProperty, the counter that ammunition is also paid
    // from; the hard cost goes to IapCurrencyProperty. Without an account a click does nothing.
    if (Account* account = Account::UnSafeInstance())
        Pay(account->HardCurrencyProperty, softCurrencyCost, SoftCurrencyButton);
}

void BuyPowerUpPopupUI::OnClickHardCurrency() {
    if (Account* account = Account::UnSafeInstance())
        Pay(account->IapCurrencyProperty, hardCurrencyCost, HardCurrencyButton);
}

void BuyPowerUpPopupUI::CloseMenu() {
    if (auto* menus = UI::MenuManager::Instance()) menus->CloseMenu(MenuName);
}

void BuyPowerUpPopupUI::OnPurchasedClick() {
    // Drops a close still pending from an earlier call, so that one timer at most is running.
    closing_.Kill();
    // The popup may be destroyed during the delay, so the callback holds a reference it can test
    // instead of a bare pointer.
    const engine::Ref<BuyPowerUpPopupUI> self(this);
    closing_ = engine::tween::Tweens::DelayedCall(
        kCloseDelay,
        [self] {
            if (BuyPowerUpPopupUI* popup = self.Get()) popup->CloseMenu();
        },
        true);
    // Called after the close is scheduled, so the opener's callback runs while the popup is still
    // showing.
    if (OnPurchased) OnPurchased();
}

void BuyPowerUpPopupUI::OnCancelClick() {
    CloseMenu();
    if (OnCancel) OnCancel();
}

}  // namespace Quorvale::PowerUp
