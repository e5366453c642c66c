/*
 * Runs the purchase popup: the setters fill the labels and remember the two prices, and Awake ties
 * the buttons to the click handlers. A pay button charges the account with the remembered price,
 * so the costs have to be set before the player can tap. A payment that succeeds reports through
 * OnPurchased and closes the popup after a delay; one that fails changes nothing here. Cancelling
 * closes at once and then calls OnCancel.
 */
#include "game/items/equipment/screens/BuyPowerUpPopupUI.h"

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
    for (auto& button : CancelButtons) button = map.Remap(button);
    Icon = map.Remap(Icon);
    AmountText = map.Remap(AmountText);
}

void BuyPowerUpPopupUI::Awake() {
    if (UI::UIButton* gold = SoftCurrencyButton.Get())
        gold->onClick.AddListener(this, [this] { OnClickSoftCurrency(); });
    if (UI::UIButton* gems = HardCurrencyButton.Get())
        gems->onClick.AddListener(this, [this] { OnClickHardCurrency(); });
    // Several buttons may cancel; empty entries in the list are skipped.
    for (const auto& cancel : CancelButtons) {
        if (UI::UIButton* button = cancel.Get())
            button->onClick.AddListener(this, [this] { OnCancelClick(); });
    }
}

void BuyPowerUpPopupUI::SetTitle(const std::string& localizeId) {
    if (TitleText) TitleText->SetTerm(localizeId);
}

void BuyPowerUpPopupUI::SetIcon(const std::shared_ptr<engine::Sprite>& icon) {
    if (Icon) Icon->SetSprite(icon);
}

// The maximum is accepted but not shown; the label carries the held count alone.
void BuyPowerUpPopupUI::SetAmount(int current, int /*max*/) {
    if (AmountText) AmountText->SetText(std::to_string(current));
}

void BuyPowerUpPopupUI::SetHardCurrencyCost(int value) {
    // The price is stored even when there is no label, since the click handler charges the stored
    // number and not the text.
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

void BuyPowerUpPopupUI::OnClickSoftCurrency() {
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    const engine::Vector3 origin =
        SoftCurrencyButton ? SoftCurrencyButton->transform()->position() : engine::Vector3{};
    // This button pairs softCurrencyCost with HardCurrencyProperty, while the other pairs
    // hardCurrencyCost with IapCurrencyProperty. The names do not line up, so keep price and purse
    // together when changing either.
    if (account->HardCurrencyProperty.PurchaseItem(softCurrencyCost, origin, kItemName))
        OnPurchasedClick();
}

void BuyPowerUpPopupUI::OnClickHardCurrency() {
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    const engine::Vector3 origin =
        HardCurrencyButton ? HardCurrencyButton->transform()->position() : engine::Vector3{};
    if (account->IapCurrencyProperty.PurchaseItem(hardCurrencyCost, origin, kItemName))
        OnPurchasedClick();
}

void BuyPowerUpPopupUI::CloseMenu() {
    if (auto* menus = UI::MenuManager::Instance()) menus->CloseMenu(MenuName);
}

void BuyPowerUpPopupUI::OnPurchasedClick() {
    // A second purchase within the delay drops the pending close and starts the wait again, so the
    // popup does not shut under a player who is still buying.
    closing_.Kill();
    // The delayed call holds a reference and looks it up when it fires, because the popup may be
    // destroyed during the wait.
    const engine::Ref<BuyPowerUpPopupUI> self(this);
    closing_ = engine::tween::Tweens::DelayedCall(
        kCloseDelay,
        [self] {
            if (BuyPowerUpPopupUI* popup = self.Get()) popup->CloseMenu();
        },
        true);
    if (OnPurchased) OnPurchased();
}

void BuyPowerUpPopupUI::OnCancelClick() {
    // The menu is told to close before the callback runs, so OnCancel may open another menu
    // without this close coming after it.
    CloseMenu();
    if (OnCancel) OnCancel();
}

}  // namespace Quorvale::PowerUp
