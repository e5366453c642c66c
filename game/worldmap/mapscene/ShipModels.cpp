/*
 * Puts a hull under a map ship and sets its looks. Both sources of a model, pool and catalogue,
 * meet in one shared tail that resets sails, pose and wake, so a caller gets the same state from
 * either. The other two helpers work on a model that is already attached and accept a missing
 * layer or ship info without effect.
 */
#include "game/worldmap/mapscene/ShipModels.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/content/Database.h"
#include "game/ships/core/ShipInfo.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace MissionMap {

engine::GameObject* ShipModels::Attach(const std::string& id, engine::Transform* parent,
                                       ::Factions faction, bool fromPool) {
    // An empty answer from the pool is no failure; it leads to the catalogue branch.
    engine::GameObject* model = fromPool ? MissionMapEvents::RequestFromShipPool(id) : nullptr;
    if (model) {
        model->transform()->SetParent(parent, false);
    } else {
        Database* db = Database::Instance();
        Database::Ship* entry = db ? db->GetShip(id) : nullptr;
        if (!entry || !entry->Prefab.IsValid()) return nullptr;
        model = engine::Object::Instantiate(entry->Prefab, parent, false);
        if (!model) return nullptr;
        if (::ShipInfo* info = model->GetComponent<::ShipInfo>()) {
            info->DisableFlag(false);
        } else {
            engine::Log::Error("No ShipInfo component found on ship retrieved from database");
        }
    }
    ::ShipInfo* info = model->GetComponent<::ShipInfo>();
    // With None the model keeps the sails it already has, which for a pooled one may come from its
    // last use.
    if (info && faction != ::Factions::None) info->SetSails(faction);
    engine::Transform* t = model->transform();
    t->SetLocalPosition(engine::Vector3());
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    // A model back from the pool forgets the wake it drew at its last place.
    for (engine::TrailRenderer* wake : model->GetComponentsInChildren<engine::TrailRenderer>(true))
        wake->Clear();
    // Activation follows the reset, so a model that was inactive first appears in its new place.
    model->SetActive(true);
    return model;
}

// Recurses through the whole hierarchy, inactive children included.
void ShipModels::SetLayer(engine::GameObject& root, int layer) {
    if (layer < 0) return;
    root.SetLayer(layer);
    engine::Transform* t = root.transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayer(*t->GetChild(i)->gameObject(), layer);
}

void ShipModels::LowerSails(::ShipInfo* info, bool value) {
    if (!info) return;
    for (const auto& animator : info->SailAnim) {
        if (animator) animator->SetBool(kLowerSails, value);
    }
}

}  // namespace MissionMap
