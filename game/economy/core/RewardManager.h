#pragma once

#include "engine/core/Mathf.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"

// What the rewards of a battle are worth. So far only the gold value of experience.
class RewardManager {
public:
    // Experience over what the next level needs at `level`, times (1000 x level + 2000),
    // rounded to the nearest integer; a level of -1 is the profile's own level.
    static int GetGoldForXp(int experience, int level) {
        if (level == -1) level = Account::Instance()->Level();
        const int needed = Quorvale::Saltreign::XP::XpManager::GetXpRequiredForLevelUp(level + 1);
        if (needed <= 0) return 0;
        return engine::Mathf::RoundToInt(static_cast<float>(experience) /
                                         static_cast<float>(needed) *
                                         (1000.0f * static_cast<float>(level) + 2000.0f));
    }
};
