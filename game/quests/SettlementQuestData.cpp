#include "game/quests/SettlementQuestData.h"

#include "game/profile/account/PlayerData.h"
#include "game/worldmap/EnemyShipData.h"
#include "game/worldmap/MissionMapEvents.h"

void SettlementKillQuestData::StartCombat(int shipIndex) {
    if (shipIndex < 0 || shipIndex >= static_cast<int>(Enemies.size())) return;
    const auto& enemy = Enemies[static_cast<std::size_t>(shipIndex)];
    if (!enemy) return;
    PlayerData::CurrentEnemy = enemy;
    MissionMapEvents::StartCombatData(enemy);
}
