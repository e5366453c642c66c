/*
 * Switches a prop between its intact and destroyed looks when its health is reset or it dies.
 */
#include "game/ships/damage/DestructiblePropHealth.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/events/EventManager.h"

void DestructiblePropHealth::ResetHealth() {
    Health::ResetHealth();
    if (PropAlive) PropAlive->SetActive(true);
    if (PropDestroyed) PropDestroyed->SetActive(false);
    // Emptied first so that a second reset doesn't list the same effects twice.
    destroyFX.clear();
    for (engine::ParticleSystem* fx : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        destroyFX.push_back(fx);
    }
}

void DestructiblePropHealth::Death() {
    Health::Death();
    if (PropAlive) PropAlive->SetActive(false);
    if (PropDestroyed) PropDestroyed->SetActive(true);
    // The destroyed look is already switched on here, so effects placed under it aren't played
    // while it is hidden.
    for (const auto& fx : destroyFX) {
        if (fx) fx->Play();
    }
    EventManager::EnemyKilled(transform());
}

void DestructiblePropHealth::RemapReferences(const engine::CloneMap& map) {
    PropAlive = map.Remap(PropAlive);
    PropDestroyed = map.Remap(PropDestroyed);
    for (auto& fx : destroyFX) fx = map.Remap(fx);
}
