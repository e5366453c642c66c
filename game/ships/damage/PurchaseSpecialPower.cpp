/*
 * Turns a button press into a purchase request to ShipProfile and lists buttons set to a currency
 * that buys nothing. Awake finds the button on the same object, hooks the click and writes the
 * price; OnDestroy unhooks it.
 */
#include "game/ships/damage/PurchaseSpecialPower.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/ships/core/ShipProfile.h"

void PurchaseSpecialPower::Awake() {
    UIButton = GetComponent<engine::Button>();
    if (UIButton) UIButton->onClick.AddListener(this, &PurchaseSpecialPower::OnClick);
    // The label is written once, while OnClick reads Price at each press, so a later change of
    // Price needs the label set again.
    if (PriceText) PriceText->SetText(Quorvale::Utility::UtilityFunctions::ConvertToMoney(Price));
}

void PurchaseSpecialPower::OnDestroy() {
    if (UIButton) UIButton->onClick.RemoveListener(this, &PurchaseSpecialPower::OnClick);
}

void PurchaseSpecialPower::OnClick() {
    ShipProfile::Get().PurchaseSpecialPower(SpecialType, PowerUpAmount, Price, currencyType,
                                            transform()->position());
}

std::vector<std::string> PurchaseSpecialPower::CheckCurrencies(engine::GameObject& root,
                                                               const std::string& where) {
    std::vector<std::string> problems;
    for (PurchaseSpecialPower* button : root.GetComponentsInChildren<PurchaseSpecialPower>(true)) {
        // Anything other than these two currencies is reported, so a newly added paying currency
        // must be named here too.
        if (button->currencyType == CurrencyType::HardCurrency ||
            button->currencyType == CurrencyType::IAPCurrency)
            continue;
        problems.push_back(where + ": buy button \"" + button->gameObject()->name() +
                           "\" pays in SoftCurrency, which buys nothing");
    }
    return problems;
}
