/*
 * Carries a companion's health between its stored record and the live ship, and keeps count of the
 * enemies it still has to fight. SetHealth keeps the record it is given; OnTakenDamage and OnDeath
 * write back into that same shared object. Separately, the two EventManager handlers hold
 * registeredEnemies and enemyCount in step, and the last kill stops the repeating fire.
 */
#include "game/ai/ships/CompanionShip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/Account.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/HealthModifierSaveData.h"

void CompanionShip::OnEnable() {
    EnemyShip::OnEnable();
    EventManager::OnEnemyKilled.Add(this, &CompanionShip::EventManager_OnEnemyKilled);
    EventManager::OnRegisterEnemy.Add(this, &CompanionShip::EventManager_OnRegisterEnemy);
}

void CompanionShip::OnDisable() {
    CharacterShip::OnDisable();
    EventManager::OnEnemyKilled.Remove(this, &CompanionShip::EventManager_OnEnemyKilled);
    EventManager::OnRegisterEnemy.Remove(this, &CompanionShip::EventManager_OnRegisterEnemy);
}

void CompanionShip::Start() {
    // Only registers the ship and calls no base Start, so no hull is spawned from here.
    EventManager::RegisterCompanion(transform());
}

std::shared_ptr<StatsModifierData> CompanionShip::SetEntityStats() {
    Account* account = Account::Instance();
    // Without an account the ship falls back on the stats of an ordinary AI ship.
    return account ? account->GetPlayerStats(true, true) : Enemy::SetEntityStats();
}

void CompanionShip::SetHealth(std::shared_ptr<HealthModifierSaveData> healthData) {
    // Kept before the checks below, so later hits and the death are still recorded when the ship
    // data is missing. A null record turns that recording off.
    SetHealthsaveData(healthData);
    if (!ShipData()) {
        engine::Log::Error("Companion Ship: " + gameObject()->name() +
                           " failed to load EnemyShipData the health will not work proper on "
                           "this object");
        return;
    }
    Health* h = health();
    if (!h || !healthData) return;
    const float crew = ShipData()->Crew;
    // nearbyint rounds halves to the even number in the default rounding mode: 2.5 becomes 2 and
    // 3.5 becomes 4. ResetHealth still gets the unrounded crew.
    h->StartCrew = static_cast<int>(std::nearbyint(crew));
    // The record holds a fraction of full health: a StartHealth of 200 with 0.5 stored starts the
    // ship at 100.
    h->ResetHealth(h->StartHealth * healthData->Health(), crew);
}

void CompanionShip::OnTakenDamage(DamageInfo damageInfo) {
    Enemy::OnTakenDamage(damageInfo);
    Health* h = health();
    // The sinking hit reaches here after the death: the record keeps the death's -1.
    if (_healthsaveData && h && h->IsAlive()) _healthsaveData->SetHealth(h->CurrentHealth01());
}

void CompanionShip::OnDeath() {
    if (SelectedCircle) SelectedCircle->SetActive(false);
    // -1 lies outside the range of a hull fraction, so a sunk ship can't be confused with one that
    // is merely at 0.
    if (_healthsaveData) _healthsaveData->SetHealth(-1.0f);
}

void CompanionShip::SetShipLayer(engine::GameObject* instance) {
    SetHullLayer(instance, "Ally", -1, false);
}

void CompanionShip::EventManager_OnRegisterEnemy(engine::Transform* enemy) {
    if (!enemy) return;
    registeredEnemies.emplace_back(enemy);
    ++enemyCount;
}

void CompanionShip::EventManager_OnEnemyKilled(engine::Transform* enemy) {
    const auto it = std::find_if(registeredEnemies.begin(), registeredEnemies.end(),
                                 [enemy](const auto& e) { return e.Raw() == enemy; });
    // A kill of something that is not in the list leaves before the count is touched. With two
    // enemies registered, the first kill leaves 1 and the fire goes on; the second gives 0 and
    // stops it.
    if (it == registeredEnemies.end()) return;
    registeredEnemies.erase(it);
    --enemyCount;
    if (enemyCount <= 0) StopCoroutine("RepeatingFireCommand");
}
