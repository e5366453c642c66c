/*
 * Forwards battle requests to whatever objects exist at that moment: the static mission events,
 * the manager singletons, the current enemy record or the result of a scene search. Nothing is
 * cached here, so each call looks its object up again. When the object looked up is missing, the
 * call does nothing or answers null or false.
 */
#include "game/missions/BattleProvider.h"

#include "engine/core/Object.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/missions/objectives/Mission.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/api/EnemyShipData.h"

void BattleProvider::ObjectiveComplete() {
    MissionEvents::ObjectiveComplete();
}

void BattleProvider::MissionComplete() {
    MissionEvents::MissionComplete();
}

// The pointer leads into the enemy record itself, so edits change its cargo directly. Fetch it
// again after CurrentEnemy changes.
InventoryItemList* BattleProvider::CurrentEnemyCargo() {
    return PlayerData::CurrentEnemy ? &PlayerData::CurrentEnemy->Cargo : nullptr;
}

bool* BattleProvider::TreasureHandled() {
    // Hands out the address of the manager's own flag, which must not be kept beyond that
    // manager's life.
    GameManager* manager = GameManager::Instance();
    return manager ? &manager->TreasureHandled : nullptr;
}

// During an endless wave the mission cheat only ends the wave; a settlement's fort defence runs
// on the endless mode but is won as any mission.
bool BattleProvider::FinishEndlessWave() {
    EndlessManager* mode = EndlessManager::Instance();
    if (!mode || dynamic_cast<SettlementFortDefence*>(mode)) return false;
    mode->WaveFinished();
    return true;
}

void BattleProvider::OpenMissionCompleteMenu() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(PlayerData::MissionCompleteMenu(), true, false);
}

void BattleProvider::FailObjective() {
    if (auto* mission = engine::Object::FindObjectOfType<Mission>()) mission->OnObjectiveFail();
}

void BattleProvider::DamageAllEnemies(float damage) {
    for (EnemyHealth* enemy : engine::Object::FindObjectsOfType<EnemyHealth>())
        enemy->Damage(damage);
}

void BattleProvider::DamagePlayer(float damage) {
    if (auto* player = engine::Object::FindObjectOfType<PlayerHealth>()) player->Damage(damage);
}
