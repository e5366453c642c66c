/*
 * Sets up the allied fort once, in Start, and looks up its Health on first use. The level is
 * passed on before the health is refilled, and the refill comes before god mode.
 */
#include "game/ai/land/FortBehaviour.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"

::Health* FortBehaviour::Health() {
    if (!health) health = GetComponent<::Health>();
    return health.Get();
}

void FortBehaviour::Start() {
    iskilled = true;
    if (auto* structure = GetComponent<GroundEnemy>()) {
        structure->SetLevel(ShipProfile::Get().Level());
    }
    if (::Health* h = Health()) {
        h->ResetHealth();
        h->ActivateGodMode();
    }
    EventManager::RegisterAlly(transform());
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        gameObject(), engine::LayerMask::NameToLayer("Ally"),
        engine::LayerMask::NameToLayer("Guns"));
}

void FortBehaviour::RemapReferences(const engine::CloneMap& map) {
    // A cloned fort carries over the cached reference, so it is mapped from the source's Health to
    // the clone's own.
    health = map.Remap(health);
}
