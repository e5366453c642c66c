#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/Vector3.h"
#include "game/economy/rewards/QuestReward.h"
#include "game/profile/account/Account.h"

// The gold reward kind: a fixed amount, or with UseXpMultiply the amount times the player's
// shown level (level + 1), kept between Min and Max when Max is above 0.
class MoneyReward : public QuestReward {
public:
    int AmountValue = 0;  // gold
    bool UseXpMultiply = false;
    int Min = 0;  // gold, with UseXpMultiply
    int Max = 0;  // gold, with UseXpMultiply

    int GetAmount() const {
        if (!UseXpMultiply) return AmountValue;
        Account* account = Account::UnSafeInstance();
        const int level = account ? account->Level() : 0;
        const int amount = AmountValue * (level + 1);
        // Without a maximum the level-scaled amount stands unclamped.
        return Max > 0 ? std::clamp(amount, Min, std::max(Min, Max)) : amount;
    }

    void ClaimReward(engine::Vector3 uiWorldPosition, std::function<void()> onDone) override {
        if (Account* account = Account::UnSafeInstance()) {
            account->HardCurrencyProperty.AddCurrency(GetAmount(), uiWorldPosition);
        }
        if (onDone) onDone();
    }

    SALTREIGN_RECORD_DERIVED("MoneyReward", QuestReward, AmountValue, UseXpMultiply, Min, Max)
};
