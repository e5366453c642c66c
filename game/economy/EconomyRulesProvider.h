#pragma once

#include "game/economy/api/IEconomyRules.h"

// The economy's formula book (RewardManager) answers the profile: the crew factor, the
// commander's boosts and the current ship's upgraded stats; the shop the gold of a level.
class EconomyRulesProvider : public IEconomyRules {
public:
    float CrewBonus(float value) override;
    float CommanderBoost(UpgradeSlotType slot) override;
    std::optional<float> CalcUpgrade(UpgradeSlotType slot) override;
    int GoldForLevel(int level) override;
};
