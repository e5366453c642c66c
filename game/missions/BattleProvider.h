#pragma once

#include "game/missions/api/IBattle.h"

// The battle as the lower libraries reach it: the mission events, the current enemy's cargo,
// the battle manager's chest flag and the fights the cheats end.
class BattleProvider : public IBattle {
public:
    void ObjectiveComplete() override;
    void MissionComplete() override;
    InventoryItemList* CurrentEnemyCargo() override;
    bool* TreasureHandled() override;
    bool FinishEndlessWave() override;
    void OpenMissionCompleteMenu() override;
    void FailObjective() override;
    void DamageAllEnemies(float damage) override;
    void DamagePlayer(float damage) override;
};
