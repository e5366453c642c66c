/*
 * Places a map location on the navigation mesh at start and turns the ship's arrival into a menu,
 * an event or both, chosen by LocationType. The same type and building data also go into the icon
 * record through the virtual MakeRecord, so icon and entry agree.
 */
#include "game/worldmap/mapscene/locations/MapLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/ShopData.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/worldmap/api/MissionMapEvents.h"

void MapLocation::Start() {
    // MapIcon::Start is not called from here, so the transform is stored and Initialise run
    // directly.
    _transform = transform();
    Initialise();
    if (LocationType != ::LocationType::Island) SnapToNavMesh();
}

void MapLocation::SnapToNavMesh() {
    engine::NavMeshHit hit;
    // With no mesh point in range the place keeps its position.
    if (engine::NavMesh::SamplePosition(transform()->position(), hit, 1000.0f,
                                        engine::NavMesh::AllAreas)) {
        transform()->SetPosition(hit.position);
    }
}

std::shared_ptr<DatabaseFields::Location> MapLocation::MakeRecord() {
    auto record = MapIcon::MakeRecord();
    record->LocationType = LocationType;
    record->ShopData = ShopData;
    return record;
}

Quorvale::UI::MenuInfo* MapLocation::OpenMenu(const std::string& menuName) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return nullptr;
    if (ShopData) {
        const std::shared_ptr<Quorvale::UI::MenuInfo> menu =
            menus->GetMenuInfo(menuName, true, true);
        // The parts get their data before the menu opens. A menu not found here skips only this
        // handover; opening is still attempted below.
        if (menu && menu->MenuRect) {
            for (Quorvale::Hub::IMenuData* part :
                 menu->MenuRect->GetComponents<Quorvale::Hub::IMenuData>()) {
                part->SetMenuData(ShopData);
            }
        }
    }
    return menus->OpenMenu(menuName, true, true);
}

void MapLocation::PlayerTriggerEnter() {
    switch (LocationType) {
        case ::LocationType::Hub:
            // The returned menu is ignored, so the event is raised even when no menu could open.
            OpenMenu("ShopMenu");
            MissionMapEvents::EnterHub();
            break;
        case ::LocationType::Settlement:
            OpenMenu(SettlementFrame);
            MissionMapEvents::EnterSettlement(LocationID, ShopData);
            break;
        case ::LocationType::MainQuest:
            MissionMapEvents::ShowMainQuest();
            break;
        case ::LocationType::TutorialShip:
            MissionMapEvents::CombatTutorialShip();
            break;
        case ::LocationType::StoryQuest:
            MissionMapEvents::ShowStoryQuest();
            break;
        default:
            break;
    }
}
