#pragma once

namespace content {

// The harbour hub's scenes (content/scenes/Hub.cpp), loaded together by the scene loader.
//
//   "Hub"           the harbour: the camera "MainCamera" with the hub's orbit camera
//                   (ShopCamera) and its touch panel's target, the quay, the building
//                   "Warehouse" (a Building that shows the level models of the warehouse
//                   record, each with its scaffolding "Scaffolding"), the town's walkable
//                   ground (a NavMeshSurface) and its points, and TownPedestriansManager with
//                   kNormalPedestrians normal and kDrunkPedestrians drunk walkers
//   "HubEssentials" the hub's interface and HubManager: the event system, the canvas
//                   "HubCanvas" with its menu system (start menu "Hub"), the drag panel
//                   "CameraTouchPanel", the building buttons ("WarehouseButton", a
//                   HubMenuButton that opens "ShopMenu"), the main menu "Hub" (its UICamera frames
//                   the harbour's "HarbourView" whenever it opens) with "SetSail" (the world map),
//                   "EndlessButton" (the endless menu "EndlessMenu", see EndlessMenus.h) and the
//                   cargo overview "CargoHold", and
//                   "ShopMenu" (ShopMenuUI with its page holder "Shop", the button "Close" and the
//                   upgrade page "UpgradeMenu", see HubUpgrade.h); a damaged ship is repaired on
//                   the shipyard's ship page (see ShipyardPanels.h)
//   "Hub/WarehousePage"
//                   the warehouse's page (WarehouseMenu): "MenuName", "MenuLevel",
//                   "MenuLevelNumber", the warehouse grid "WarehouseGoods" (five tier rows
//                   "UI/WarehouseTier") and the cargo grid "ShipGoods" (cells "ShipGoodsSlot0"..)
//                   with their summaries, and the goods transfer's amount panel
//                   "WarehouseTransfer"
//   "Hub/Warehouse_0" .. "Hub/Warehouse_2"
//                   the warehouse's level models (BuildingModel), each with "Scaffolding"
//   "Hub/Pedestrian" one walker: a NavMeshAgent and a Pedestrian
struct HubScenes {
    static constexpr const char* kHub = "Hub";
    static constexpr const char* kEssentials = "HubEssentials";
    static constexpr const char* kWarehouse = "hub/Warehouse";  // the building record
    static constexpr const char* kWarehousePage = "Hub/WarehousePage";
    static constexpr const char* kPedestrian = "Hub/Pedestrian";
    static constexpr int kNormalPedestrians = 8;
    static constexpr int kDrunkPedestrians = 4;
};

}  // namespace content
