/*
 * Runs the map's yes-or-no panel, its port version and the port's goods panel. Showing a panel
 * raises the open event and the no answer raises the close event, while the base yes answer only
 * hides the panel. The port version shows itself on the enter-hub event and answers yes through
 * the scene loader. The goods panel answers inventory requests from Awake until OnDestroy.
 */
#include "game/worldmap/mapscene/locations/MissionMapPort.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/items/goods/Inventory.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/api/MissionMapEvents.h"

void MissionMapMenu::RemapReferences(const engine::CloneMap& map) {
    MenuRoot = map.Remap(MenuRoot);
}

void MissionMapMenu::Show() {
    if (MenuRoot) MenuRoot->SetActive(true);
    MissionMapEvents::OpenMenu();
}

void MissionMapMenu::OnMenuYes() {
    if (MenuRoot) MenuRoot->SetActive(false);
}

void MissionMapMenu::OnMenuNo() {
    if (MenuRoot) MenuRoot->SetActive(false);
    MissionMapEvents::CloseMenu();
}

void MissionMapPort::OnEnable() {
    MissionMapEvents::OnEnterHub.Add(this, &MissionMapPort::Show);
}

void MissionMapPort::OnDisable() {
    MissionMapEvents::OnEnterHub.RemoveAll(this);
}

void MissionMapPort::OnMenuYes() {
    // Reset before the load, so that a slowed or stopped map does not carry its time scale into
    // the next scene.
    engine::Time::SetTimeScale(1.0f);
    if (LoadInScenes* loader = LoadInScenes::Instance()) loader->LoadMenu();
}

void MissionMapPort::OnMenuNo() {
    MissionMapMenu::OnMenuNo();
}

void PortUI::RemapReferences(const engine::CloneMap& map) {
    ButtonEnterPort = map.Remap(ButtonEnterPort);
    ButtonTransferAll = map.Remap(ButtonTransferAll);
    ShipInventory = map.Remap(ShipInventory);
    WarehouseInventory = map.Remap(WarehouseInventory);
}

void PortUI::TransferAll() {
    WarehouseEvents::TransferAllToWarehouse();
}

void PortUI::Awake() {
    if (auto* button = ButtonTransferAll.Get()) {
        // Clears what the button already had, so that one click transfers once; listeners added
        // elsewhere before this go too.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &PortUI::TransferAll);
    }
    // These lambdas hold a bare `this`, so OnDestroy has to remove them.
    MissionMapEvents::OnRequestShipInventory.Add(this, [this] { return ShipInventory.Get(); });
    MissionMapEvents::OnRequestWarehouseInventory.Add(this,
                                                      [this] { return WarehouseInventory.Get(); });
}

void PortUI::OnDestroy() {
    if (auto* button = ButtonTransferAll.Get()) button->onClick.RemoveAllListeners();
    MissionMapEvents::OnRequestShipInventory.RemoveAll(this);
    MissionMapEvents::OnRequestWarehouseInventory.RemoveAll(this);
}
