/*
 * Adds the active flag and a notice of leaving to the base ship's enable and disable steps, and
 * opens the ship's own menu aimed at it.
 */
#include "game/worldmap/mapscene/CustomMapShip.h"

#include "engine/core/GameObject.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/screen/IWorldUIObject.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace MissionMap {

void CustomMapShip::OnEnable() {
    MapShip::OnEnable();
    SetShipActive(true);
}

void CustomMapShip::OnDisable() {
    MapShip::OnDisable();
    MissionMapEvents::ShipBecameInactive(transform());
    SetShipActive(false);
}

void CustomMapShip::LoadMissionMenu() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    // The menu's target is set before the menu opens. Without info, a root or a world target, the
    // menu still opens, just not aimed.
    std::shared_ptr<Quorvale::UI::MenuInfo> info = menus->GetMenuInfo(MissionMenu, true, true);
    engine::GameObject* root = info ? info->MenuRect.Get() : nullptr;
    if (root) {
        if (auto* target = root->GetComponent<Quorvale::UI::IWorldUITarget>())
            target->SetTarget(transform());
    }
    menus->OpenMenu(MissionMenu, true, true);
}

}  // namespace MissionMap
