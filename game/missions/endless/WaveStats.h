#pragma once

#include "engine/serial/Fields.h"

// The statistics of one wave or of a whole run. Only the kills are counted so far.
struct WaveStats {
    int Kills = 0;
    int KillRewards = 0;
    int WaveRewardsSoft = 0;
    int WaveRewardsHard = 0;
    float ItemDropsSoft = 0.0f;
    float ItemDropsHard = 0.0f;

    SALTREIGN_RECORD("WaveStats", Kills, KillRewards, WaveRewardsSoft, WaveRewardsHard,
                     ItemDropsSoft, ItemDropsHard)
};
