/*
 * Connects quest-menu spots to their quest record's accept event and runs what follows an
 * acceptance. Entering a spot hands its record to the menu, and the handler on that record leads
 * back to the spot's own LoadCustomScenes. That override then loads a list of scenes or, for a
 * gate, stores an arrival position and loads another map.
 */
#include "game/worldmap/mapscene/locations/MapLocationCustomScenes.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomMenu.h"
#include "game/worldmap/mapscene/locations/MapLocationMissionMapSwitch.h"
#include "game/worldmap/mapscene/locations/MapPosition.h"

void MapQuestMenuSpot::Subscribe() {
    if (!_UIInfo) return;
    // Removing first keeps repeated calls from stacking: SetUIInfo followed by OnEnable leaves one
    // handler, so one acceptance loads once.
    _UIInfo->OnAcceptMission.RemoveAll(this);
    _UIInfo->OnAcceptMission.Add(this, [this] { LoadCustomScenes(); });
}

void MapQuestMenuSpot::Unsubscribe() {
    if (_UIInfo) _UIInfo->OnAcceptMission.RemoveAll(this);
}

void MapQuestMenuSpot::SetUIInfo(std::shared_ptr<CustomQuestUIInfo> info) {
    // Must come before the swap, because it works on the record still held; afterwards the old
    // record would keep a handler to this spot.
    Unsubscribe();
    _UIInfo = std::move(info);
    Subscribe();
}

void MapQuestMenuSpot::OnEnable() {
    MapIcon::OnEnable();
    Subscribe();
}

void MapQuestMenuSpot::OnDisable() {
    MapIcon::OnDisable();
    Unsubscribe();
}

void MapQuestMenuSpot::PlayerTriggerEnter() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus || MenuName.empty()) return;
    const std::shared_ptr<Quorvale::UI::MenuInfo> menu = menus->GetMenuInfo(MenuName, true, true);
    if (!menu || !menu->MenuRect) return;
    CustomQuestUI* questMenu = menu->MenuRect->GetComponent<CustomQuestUI>();
    if (!questMenu) return;
    // The record is set before the menu opens, and a menu lacking the quest popup is not opened at
    // all.
    questMenu->SetQuestUIData(_UIInfo);
    menus->OpenMenu(MenuName, true, true);
}

void MapLocationCustomMenu::PlayerTriggerEnter() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(MenuName, CloseParent, SaveInHistory);
}

void MapLocationCustomScenes::LoadCustomScenes() {
    if (OnAccept) OnAccept();
    if (LoadInScenes* loader = LoadInScenes::Instance()) loader->LoadCustomScenes(Scenes);
}

void MapLocationMissionMapSwitch::RemapReferences(const engine::CloneMap& map) {
    MapQuestMenuSpot::RemapReferences(map);
    ShipSpawnPoint = map.Remap(ShipSpawnPoint);
}

void MapLocationMissionMapSwitch::LoadCustomScenes() {
    if (engine::Transform* spawn = ShipSpawnPoint.Get()) {
        // SetPosition stamps the record with the map loaded now, so the destination must be
        // written after it; in the reverse order it would be overwritten.
        MapPosition::SetPosition(PlayerData::MapLocationSaveData, *spawn);
        // The position belongs to the map the ship sails to.
        PlayerData::MapLocationSaveData.MissionMapState = MissionMapScene;
    }
    if (LoadInScenes* loader = LoadInScenes::Instance()) loader->LoadMissionMap(MissionMapScene);
}
