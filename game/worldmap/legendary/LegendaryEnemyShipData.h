#pragma once

#include <memory>
#include <string>

#include "game/foundation/content/ShipType.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/LegendaryShipDataBase.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"

namespace MissionMap {

// A ship type's catalogue id (its enum name; the number without one).
std::string ShipTypeId(::ShipType type);
// The display name of the catalogue's ship of that type (its id when the catalogue lacks it).
std::string ShipTypeDisplayName(::ShipType type);

// The encounter of a legendary or event ship: its definition, its save record and its own end
// menus. Made by the save record's GetShipData; SaveData is the record the victory screen
// marks defeated (a boss's record for a boss encounter).
class LegendaryEnemyShipData : public EnemyShipData {
public:
    std::shared_ptr<LegendaryShipDataBase> ShipData;  // none: no rewards, no background
    std::shared_ptr<LegendaryShipSaveData> SaveData;  // none: no video rewards, no defeat saved

    // The encounter at the player's level for a ship type: the random enemy's crew, goods
    // count and gold, no faction, the ship type's display name, the main ship at that level
    // with its stats, five El_Gigante escorts (L, L, L/2, L/3, L/4) for an El_Gigante, a full
    // level bar, twice a combat's experience and no goods.
    static std::shared_ptr<LegendaryEnemyShipData> Make(int playerLevel, ::ShipType shipType);

    // The definition's rewards, then what AddRewards appends.
    QuestRewardList GetRewards() const {
        QuestRewardList rewards;
        if (ShipData) rewards = ShipData->Rewards;
        AddRewards(rewards);
        return rewards;
    }
    // The definition's video rewards once the save record has them unlocked.
    virtual void AddRewards(QuestRewardList& list) const {
        if (ShipData && SaveData && SaveData->IsVideoAdRewardsAdded) {
            list.insert(list.end(), ShipData->VideoAdRewards.begin(),
                        ShipData->VideoAdRewards.end());
        }
    }

    std::string MissionCompleteMenu() const override { return "MissionCompleteLegendary"; }
    std::string MissionFail() const override { return "MissionFailLegendary"; }

protected:
    // Fills this encounter as Make describes.
    void Build(int playerLevel, ::ShipType shipType);
};

// The encounter of a boss ship: a legendary encounter whose SaveData is the boss's record
// (saved in the boss list); its defeat menu is the legendary one.
class BossEnemyShipData : public LegendaryEnemyShipData {
public:
    static std::shared_ptr<BossEnemyShipData> Make(int playerLevel, ::ShipType shipType);

    std::string MissionCompleteMenu() const override { return "MissionCompleteBoss"; }
};

}  // namespace MissionMap
