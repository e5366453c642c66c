/*
 * Defines the static handler lists declared in WarehouseEvents, covering boarding actions, the
 * registering of warehouse and ship grids, and the transfer of everything to the warehouse. Each
 * definition is paired with a reset that clears that same list. The lists are shared by the whole
 * program, so handlers added by one screen stay until they are removed or the list is cleared. A
 * new list needs both its definition and its reset here.
 */
#include "game/items/goods/WarehouseEvents.h"

#include "engine/core/StaticState.h"

// The hub's handler lists; each is emptied again with the program's statics.

decltype(WarehouseEvents::OnBoardingDefeatedCrewTransferAmount)
    WarehouseEvents::OnBoardingDefeatedCrewTransferAmount;
// The list is named twice, once as the object being reset and once in the statement that empties
// it; the two have to match, or another list would be cleared.
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnBoardingDefeatedCrewTransferAmount,
                          WarehouseEvents::OnBoardingDefeatedCrewTransferAmount.Clear());
decltype(WarehouseEvents::OnBoardingPlayerCrewTransferAmount)
    WarehouseEvents::OnBoardingPlayerCrewTransferAmount;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnBoardingPlayerCrewTransferAmount,
                          WarehouseEvents::OnBoardingPlayerCrewTransferAmount.Clear());
decltype(WarehouseEvents::OnBoardingTakeAll) WarehouseEvents::OnBoardingTakeAll;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnBoardingTakeAll,
                          WarehouseEvents::OnBoardingTakeAll.Clear());
decltype(WarehouseEvents::OnBoardingLeave) WarehouseEvents::OnBoardingLeave;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnBoardingLeave,
                          WarehouseEvents::OnBoardingLeave.Clear());
decltype(WarehouseEvents::OnBoardingSendToDock) WarehouseEvents::OnBoardingSendToDock;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnBoardingSendToDock,
                          WarehouseEvents::OnBoardingSendToDock.Clear());
// decltype takes the type from the class declaration, so a changed handler signature there needs
// no edit here.
decltype(WarehouseEvents::OnRegisterWarehouseInventory)
    WarehouseEvents::OnRegisterWarehouseInventory;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnRegisterWarehouseInventory,
                          WarehouseEvents::OnRegisterWarehouseInventory.Clear());
decltype(WarehouseEvents::OnUnregisterWarehouseInventory)
    WarehouseEvents::OnUnregisterWarehouseInventory;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnUnregisterWarehouseInventory,
                          WarehouseEvents::OnUnregisterWarehouseInventory.Clear());
// Registering and unregistering have separate lists, so code that follows ship grids has to add
// itself to both and remove itself from both.
decltype(WarehouseEvents::OnRegisterShipInventory) WarehouseEvents::OnRegisterShipInventory;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnRegisterShipInventory,
                          WarehouseEvents::OnRegisterShipInventory.Clear());
decltype(WarehouseEvents::OnUnregisterShipInventory) WarehouseEvents::OnUnregisterShipInventory;
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnUnregisterShipInventory,
                          WarehouseEvents::OnUnregisterShipInventory.Clear());
decltype(WarehouseEvents::OnTransferAllToWarehouse) WarehouseEvents::OnTransferAllToWarehouse;
// Clear empties the list but leaves the object in place, so handlers can be added again after a
// reset.
SALTREIGN_RESET_STATIC_IN(Events, WarehouseEvents::OnTransferAllToWarehouse,
                          WarehouseEvents::OnTransferAllToWarehouse.Clear());
