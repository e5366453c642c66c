/*
 * Stores a ship's speeds, then stops the ship on construction; EnableBehavior and ContinueNPC
 * together undo this.
 */
#include "game/missions/kinds/RescueMissionNPC.h"

#include "game/ai/ships/ConeSize.h"

RescueMissionNPC::RescueMissionNPC(engine::bt::BehaviorTree* tree, Ship* enemy)
    : tree(tree), enemy(enemy) {
    if (enemy) {
        // Must be read before FreezeNPC zeroes them, or ContinueNPC would restore 0 and the ship
        // would never move again.
        oldSpeed = enemy->Speed;
        oldRotationSpeed = enemy->RotationSpeed;
    }
    if (tree) tree->SetEnabled(false);
    // The AI ship's firing cones.
    if (enemy) {
        if (auto* cone = enemy->gameObject()->GetComponentInChildren<ConeSize>(true))
            cones = cone->gameObject();
    }
    // Comes last, because it can only hide the cones once they have been found.
    FreezeNPC();
}

void RescueMissionNPC::FreezeNPC() {
    if (enemy) {
        enemy->Speed = 0.0f;
        enemy->RotationSpeed = 0.0f;
    }
    if (cones) cones->SetActive(false);
}

void RescueMissionNPC::EnableBehavior() {
    if (tree) tree->SetEnabled(true);
}

void RescueMissionNPC::ContinueNPC() {
    if (enemy) {
        enemy->Speed = oldSpeed;
        enemy->RotationSpeed = oldRotationSpeed;
    }
    if (cones) cones->SetActive(true);
}
