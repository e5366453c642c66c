/*
 * Hands a finished particle effect's root to EventManager for despawning and then deactivates it,
 * driven by the message that Awake registers.
 */
#include "game/ships/weapons/DespawnProjectile.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/foundation/events/EventManager.h"

void DespawnProjectile::Awake() {
    engine::Messages::Register<DespawnProjectile>("OnParticleSystemStopped",
                                                  &DespawnProjectile::OnParticleSystemStopped);
    if (RootObject) rootTransform = RootObject->transform();
}

void DespawnProjectile::OnParticleSystemStopped() {
    if (!RootObject) return;
    EventManager::DespawnProjectile(RootObject->transform());
    RootObject->SetActive(false);
}

void DespawnProjectile::RemapReferences(const engine::CloneMap& map) {
    // Without this a clone would keep naming the root of the object it was copied from.
    RootObject = map.Remap(RootObject);
}
