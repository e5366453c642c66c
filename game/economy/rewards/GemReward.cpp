/*
 * Pays gems into the account's currency property; the plain claim forwards its own `_amount` to
 * the keyed overload, which ignores the key.
 */
#include "game/economy/rewards/GemReward.h"

#include <utility>

#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/profile/account/Account.h"

std::string GemReward::Name() const {
    return engine::LocalizationManager::GetTranslation(_name);
}

std::string GemReward::Amount() const {
    return Quorvale::Utility::UtilityFunctions::AbbreviateMoney(_amount);
}

void GemReward::ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) {
    ClaimReward(uiLocation, _amount, {}, std::move(onComplete));
}

void GemReward::ClaimReward(engine::Vector3 uiLocation, int amount, const std::string&,
                            std::function<void()> onComplete) {
    // Without an account no gems are added, but the completion is still scheduled, so a caller
    // waiting for the callback is not left hanging.
    if (Account* account = Account::UnSafeInstance())
        account->IapCurrencyProperty.AddCurrency(amount, uiLocation);
    RewardClaims::CompleteLater(1.0f, std::move(onComplete));
}
