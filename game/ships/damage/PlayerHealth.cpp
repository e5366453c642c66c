/*
 * Shrinks incoming hits before the base Health applies them, and forwards hull, sail and crew
 * changes to EventManager. TakeDamage raises the burst counter and Update clears it after a quiet
 * second. Death only announces the kill; DoDeath, subscribed while enabled, runs the base death
 * when OnPlayerKilled arrives.
 */
#include "game/ships/damage/PlayerHealth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"

void PlayerHealth::TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                              engine::Transform* damageGiver, engine::Collider* collider) {
    float dealt = std::min(amount, StartHealth / 10.0f);
    // With StartHealth 1000, a hit of 80 at counter 4 passes the cap of 100 and becomes 80 / 4 =
    // 20. Counter 0 skips the division and 1 changes nothing, so the first two hits after a reset
    // are undivided.
    if (damageDRcounter != 0) dealt = std::min(dealt, amount / static_cast<float>(damageDRcounter));
    // Rounding up keeps any positive hit at 1 or more, however high the counter.
    dealt = std::ceil(dealt);
    damageDRcounter = engine::Mathf::Clamp(damageDRcounter + 1, 1, 50);
    lastDamageDR = engine::Time::time();
    Health::TakeDamage(dealt, type, hitLocation, damageGiver, collider);
}

void PlayerHealth::Update() {
    const float now = engine::Time::time();
    // Each hit moves lastDamageDR, so the counter clears only after more than one second without
    // hits.
    if (now > lastDamageDR + 1.0f) {
        lastDamageDR = now;
        damageDRcounter = 0;
    }
}

void PlayerHealth::DamageCrew(float /*amount*/) {
    SetCurrentCrewCount(std::max(CurrentCrewCount() - 1, 0));
    OnCrewChanged();
}

int PlayerHealth::CurrentCrewCount() const {
    return ShipProfile::Get().CurrentCrew();
}

void PlayerHealth::SetCurrentCrewCount(int value) {
    ShipProfile::Get().SetCurrentCrew(value);
}

int PlayerHealth::MaxCrew() const {
    return static_cast<int>(std::ceil(ShipProfile::Get().CalcUpgrade(UpgradeSlotType::Crew)));
}

void PlayerHealth::OnEnable() {
    EventManager::OnPlayerKilled.Add(this, &PlayerHealth::DoDeath);
}

void PlayerHealth::OnDisable() {
    Health::OnDisable();
    EventManager::OnPlayerKilled.Remove(this, &PlayerHealth::DoDeath);
}

void PlayerHealth::OnHealthChanged() {
    EventManager::PlayerHealthChanged(currentHealth / StartHealth);
}

void PlayerHealth::OnSailsIntegrityChanged() {
    EventManager::PlayerSailIntegrityChanged(currentSailIntegrity / StartSailIntegrity);
}

void PlayerHealth::OnCrewChanged() {
    EventManager::PlayerCrewChanged();
}

void PlayerHealth::Death() {
    EventManager::PreKillPlayer();
}
