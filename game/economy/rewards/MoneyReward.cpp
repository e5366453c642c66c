/*
 * Works out what a gold reward is worth and pays it into the account. The label and the payout
 * both use GetAmount, so the figure shown is the one paid as long as the level does not change in
 * between.
 */
#include "game/economy/rewards/MoneyReward.h"

#include <algorithm>
#include <utility>

#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/profile/account/Account.h"

std::string MoneyReward::Name() const {
    return engine::LocalizationManager::GetTranslation(_name);
}

std::string MoneyReward::Amount() const {
    return Quorvale::Utility::UtilityFunctions::AbbreviateMoney(GetAmount());
}

int MoneyReward::GetAmount() const {
    if (!UseXpMultiply) return _amount;
    Account* account = Account::UnSafeInstance();
    const int level = account ? account->Level() : 0;
    const int amount = _amount * (level + 1);
    // With an _amount of 50, level 3 gives 50 * 4 = 200, which the default bounds cut to 100. The
    // inner max keeps the upper bound from dropping below the lower one, as std::clamp requires.
    return _maxAmount > 0 ? std::clamp(amount, _minAmount, std::max(_minAmount, _maxAmount))
                          : amount;
}

void MoneyReward::ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) {
    ClaimReward(uiLocation, _amount, {}, std::move(onComplete));
}

void MoneyReward::ClaimReward(engine::Vector3 uiLocation, int, const std::string&,
                              std::function<void()> onComplete) {
    // Without an account nothing is paid, but the completion still runs, so a waiting claim list
    // can finish.
    if (Account* account = Account::UnSafeInstance())
        account->HardCurrencyProperty.AddCurrency(GetAmount(), uiLocation);
    RewardClaims::CompleteLater(1.0f, std::move(onComplete));
}
