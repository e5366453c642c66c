/*
 * Sets or clears the group's target and chooses the layer of its shots; a null transform clears
 * the target just as a reset does.
 */
#include "game/ai/ships/AllyFireable.h"

#include "engine/core/LayerMask.h"
#include "game/foundation/core/UtilityFunctions.h"

void AllyFireable::SetTarget(bool reset) {
    if (reset) curTarget = nullptr;
}

void AllyFireable::SetTarget(engine::Transform* target) {
    curTarget = target;
}

void AllyFireable::SetLayer(engine::GameObject* instance) {
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        instance, engine::LayerMask::NameToLayer("PlayerFire"), -1);
}
