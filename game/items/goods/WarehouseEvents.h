#pragma once

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

class ShipInventory;

// The goods-transfer hub: which inventories the transfer screen shows (the ship's and the
// warehouse side's), and the choices of the boarding loot screens (crew to move, take all,
// leave, send to dock). Static members only; each event has its slot and one raiser.
class WarehouseEvents {
public:
    WarehouseEvents() = delete;

    static inline EventSlot<GenericDoubleDelegate<int, int>> OnBoardingDefeatedCrewTransferAmount;
    static inline EventSlot<GenericDelegate<int>> OnBoardingPlayerCrewTransferAmount;
    static inline EventSlot<Event> OnBoardingTakeAll;
    static inline EventSlot<Event> OnBoardingLeave;
    static inline EventSlot<Event> OnBoardingSendToDock;
    static inline EventSlot<GenericDelegate<ShipInventory*>> OnRegisterWarehouseInventory;
    static inline EventSlot<GenericDelegate<ShipInventory*>> OnUnregisterWarehouseInventory;
    static inline EventSlot<GenericDelegate<ShipInventory*>> OnRegisterShipInventory;
    static inline EventSlot<GenericDelegate<ShipInventory*>> OnUnregisterShipInventory;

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
    static void RegisterWarehouseInventory(ShipInventory* inventory) {
        OnRegisterWarehouseInventory.Raise(inventory);
    }
    static void UnregisterWarehouseInventory(ShipInventory* inventory) {
        OnUnregisterWarehouseInventory.Raise(inventory);
    }
    static void RegisterShipInventory(ShipInventory* inventory) {
        OnRegisterShipInventory.Raise(inventory);
    }
    static void UnregisterShipInventory(ShipInventory* inventory) {
        OnUnregisterShipInventory.Raise(inventory);
    }

    static void ClearAll() {
        OnBoardingDefeatedCrewTransferAmount.Clear();
        OnBoardingPlayerCrewTransferAmount.Clear();
        OnBoardingTakeAll.Clear();
        OnBoardingLeave.Clear();
        OnBoardingSendToDock.Clear();
        OnRegisterWarehouseInventory.Clear();
        OnUnregisterWarehouseInventory.Clear();
        OnRegisterShipInventory.Clear();
        OnUnregisterShipInventory.Clear();
    }
};
