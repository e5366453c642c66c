/*
 * Fills the panel's icon, title, message and amount for one currency, skipping each widget that is
 * not set.
 */
#include "game/economy/core/ReceivedCurrencyMessage.h"

#include <string>

#include "engine/i18n/LocalizationManager.h"

void ReceivedCurrencyMessage::SetCurrency(::CurrencyType currencyType, int amount) {
    for (const CurrencyIcon& icon : CurrencyIcons) {
        // The first entry for the currency wins; later duplicates are ignored.
        if (icon.CurrencyType != currencyType) continue;
        if (CurrencyImage) CurrencyImage->SetSprite(icon.Sprite);
        break;
    }
    if (TitleText) {
        // Stays empty for the soft currency, which clears an earlier title.
        std::string title;
        if (currencyType == ::CurrencyType::IAPCurrency)
            title = engine::LocalizationManager::GetTranslation("SpecialReward/Free Gems");
        else if (currencyType == ::CurrencyType::HardCurrency)
            title = engine::LocalizationManager::GetTranslation("SpecialReward/Free Gold");
        TitleText->SetText(title);
    }
    if (MessageText)
        MessageText->SetText(
            engine::LocalizationManager::GetTranslation("SpecialReward/You received"));
    // The amount is written in full, not shortened as in CurrencyUI.
    if (CurrencyText) CurrencyText->SetText(std::to_string(amount));
}
