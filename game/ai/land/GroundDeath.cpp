/*
 * Swaps a dying structure for its ruin through a chain of lookups in which a miss at any step
 * yields null and skips the rest.
 */
#include "game/ai/land/GroundDeath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/weapons/TemplateRoots.h"

void GroundDeath::DoDeath() {
    DisableColliders();
    const std::string id =
        DestroyedBuildingTemplate.empty() ? std::string(kDefaultRuin) : DestroyedBuildingTemplate;
    Database* db = Database::Instance();
    Database::Ship* entry = db ? db->GetShip(id) : nullptr;
    engine::Transform* root = entry ? TemplateRoot(entry->Prefab) : nullptr;
    engine::GameObject* ruin = root ? EventManager::RequestEnemy(root->gameObject()) : nullptr;
    if (ruin) {
        ruin->transform()->SetPosition(transform()->position());
        ruin->transform()->SetRotation(transform()->rotation());
    }
    // Outside the ruin check, so a missing catalogue record costs the ruin but still ends the
    // death.
    Complete();
}
