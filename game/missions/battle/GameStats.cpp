/*
 * Tallies one battle from hub events: enemy and allied kills both end in ShipKilled, while the
 * player's registration supplies the ship whose hull DamageCost measures. The subscriptions run
 * from Awake to OnDestroy, so disabling the component does not stop the count. A later Awake
 * replaces the shared Instance.
 */
#include "game/missions/battle/GameStats.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"

engine::Ref<GameStats>& GameStats::Instance() {
    static engine::Ref<GameStats> instance;
    SALTREIGN_RESET_LOCAL(instance, instance = nullptr);
    return instance;
}

void GameStats::Awake() {
    Instance() = this;
    EventManager::OnRegisterPlayer.Add(this, &GameStats::RegisterPlayer);
    EventManager::OnEnemyKilled.Add(this, &GameStats::ShipKilled);
    EventManager::OnAllyKilled.Add(this, &GameStats::ShipKilled);
}

void GameStats::OnDestroy() {
    EventManager::OnRegisterPlayer.Remove(this, &GameStats::RegisterPlayer);
    EventManager::OnEnemyKilled.Remove(this, &GameStats::ShipKilled);
    EventManager::OnAllyKilled.Remove(this, &GameStats::ShipKilled);
}

void GameStats::RegisterPlayer(engine::Transform* node) {
    // A null node clears the player, after which DamageCost answers 0.
    player = node ? node->gameObject()->GetComponent<::Player>() : nullptr;
}

void GameStats::ShipKilled(engine::Transform* node) {
    if (!node) return;
    auto* ship = node->gameObject()->GetComponent<CharacterShip>();
    if (!ship) return;
    if (const auto record = std::dynamic_pointer_cast<EnemyShipData>(ship->Data))
        UnitsDestroyed += record->DestructionReward;
}

int GameStats::DamageCost() const {
    if (!player) return 0;
    const Health* health = player->health();
    if (!health) return 0;
    // Computed on request, so a repair lowers the result: a start of 500 and a current 320.4 give
    // 179.6, returned as 180.
    return static_cast<int>(std::lround(health->StartHealth - health->CurrentHealth()));
}
