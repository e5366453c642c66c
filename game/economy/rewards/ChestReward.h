#pragma once

#include "game/economy/rewards/QuestReward.h"

// A chest as a reward; its contents are rolled by the chest screens at `CustomLevel`.
class ChestReward : public QuestReward {
public:
    int CustomLevel = 0;

    SALTREIGN_RECORD_DERIVED("ChestReward", QuestReward, CustomLevel)
};
