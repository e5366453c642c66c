#pragma once

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"

class Inventory;

// The goods-transfer hub: which grids the transfer screen shows (the ship's cargo grid and the
// warehouse side: the warehouse grid, or a defeated ship's hold), the choices of the boarding
// loot screens (crew to move, take all, leave, send to dock) and the world map port's request
// to move the whole cargo into the warehouse. Static members only; each event has its slot and
// one raiser, which calls the handlers of the list as it stood when the raise began and does
// nothing without handlers.
class WarehouseEvents {
public:
    WarehouseEvents() = delete;

    SALTREIGN_HUB_SLOT(OnBoardingDefeatedCrewTransferAmount, GenericDoubleDelegate<int, int>)
    SALTREIGN_HUB_SLOT(OnBoardingPlayerCrewTransferAmount, GenericDelegate<int>)
    SALTREIGN_HUB_SLOT(OnBoardingTakeAll, Event)
    SALTREIGN_HUB_SLOT(OnBoardingLeave, Event)
    SALTREIGN_HUB_SLOT(OnBoardingSendToDock, Event)
    SALTREIGN_HUB_SLOT(OnRegisterWarehouseInventory, GenericDelegate<Inventory*>)
    SALTREIGN_HUB_SLOT(OnUnregisterWarehouseInventory, GenericDelegate<Inventory*>)
    SALTREIGN_HUB_SLOT(OnRegisterShipInventory, GenericDelegate<Inventory*>)
    SALTREIGN_HUB_SLOT(OnUnregisterShipInventory, GenericDelegate<Inventory*>)
    SALTREIGN_HUB_SLOT(OnTransferAllToWarehouse, Event)

    // The defeated crew chosen on the loot screen, out of the defeated ship's full crew.
    static void BoardingDefeatedCrewTransferAmount(int crew, int maxCrew) {
        OnBoardingDefeatedCrewTransferAmount.Raise(crew, maxCrew);
    }
    static void BoardingPlayerCrewTransferAmount(int crew) {
        OnBoardingPlayerCrewTransferAmount.Raise(crew);
    }
    static void BoardingTakeAll() { OnBoardingTakeAll.Raise(); }
    static void BoardingLeave() { OnBoardingLeave.Raise(); }
    static void BoardingSendToDock() { OnBoardingSendToDock.Raise(); }
    static void RegisterWarehouseInventory(Inventory* inventory) {
        OnRegisterWarehouseInventory.Raise(inventory);
    }
    static void UnregisterWarehouseInventory(Inventory* inventory) {
        OnUnregisterWarehouseInventory.Raise(inventory);
    }
    static void RegisterShipInventory(Inventory* inventory) {
        OnRegisterShipInventory.Raise(inventory);
    }
    static void UnregisterShipInventory(Inventory* inventory) {
        OnUnregisterShipInventory.Raise(inventory);
    }

    static void TransferAllToWarehouse() { OnTransferAllToWarehouse.Raise(); }
};
