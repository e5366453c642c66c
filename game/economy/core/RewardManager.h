#pragma once

#include <cmath>

#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"

// The economy's conversions between experience and gold.
class RewardManager {
public:
    // The gold value of an amount of experience at a level (-1: the profile's own level):
    // experience over what that level needs to level up, times 1000 x level + 2000, rounded
    // to the nearest integer.
    static int GetGoldForXp(int experience, int level) {
        if (level < 0) {
            Account* account = Account::UnSafeInstance();
            level = account ? account->Level() : 0;
        }
        const int needed = Quorvale::Saltreign::XP::XpManager::GetXpRequiredForLevelUp(level);
        if (needed <= 0) return 0;
        const double gold = static_cast<double>(experience) / static_cast<double>(needed) *
                            (1000.0 * level + 2000.0);
        return static_cast<int>(std::lround(gold));
    }
};
