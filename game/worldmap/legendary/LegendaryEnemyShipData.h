#pragma once

#include <memory>
#include <string>

#include "game/worldmap/EnemyShipData.h"
#include "game/worldmap/LegendaryShipDataBase.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"

namespace MissionMap {

// The encounter of a legendary ship: its definition, its save record and its own end menus.
class LegendaryEnemyShipData : public EnemyShipData {
public:
    std::shared_ptr<LegendaryShipDataBase> ShipData;  // none: no rewards, no background
    std::shared_ptr<LegendaryShipSaveData> SaveData;  // none: no video rewards, no defeat saved

    // The definition's rewards, then its video rewards when the save record has them added.
    QuestRewardList GetRewards() const {
        QuestRewardList rewards;
        if (!ShipData) return rewards;
        rewards = ShipData->Rewards;
        if (SaveData && SaveData->IsVideoAdRewardsAdded) {
            rewards.insert(rewards.end(), ShipData->VideoAdRewards.begin(),
                           ShipData->VideoAdRewards.end());
        }
        return rewards;
    }

    std::string MissionCompleteMenu() const override { return "MissionCompleteLegendary"; }
    std::string MissionFail() const override { return "MissionFailLegendary"; }
};

// The encounter of a boss ship: a legendary encounter whose SaveData is of the boss kind
// (BossShipSaveData, saved in the boss list).
class BossEnemyShipData : public LegendaryEnemyShipData {
public:
    std::string MissionCompleteMenu() const override { return "MissionCompleteBoss"; }
};

}  // namespace MissionMap
