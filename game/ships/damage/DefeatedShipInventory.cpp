#include "game/ships/damage/DefeatedShipInventory.h"

#include <algorithm>

#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/ships/damage/BoardingServices.h"

void DefeatedShipInventory::Start() {
    WarehouseEvents::RegisterWarehouseInventory(this);
}

void DefeatedShipInventory::OnDisable() {
    ShipInventory::OnDisable();
    WarehouseEvents::UnregisterWarehouseInventory(this);
}

void DefeatedShipInventory::Initialize(const InventoryItemList& items) {
    const InventoryItemList* cargo =
        BoardingServices::CurrentEnemyCargo ? BoardingServices::CurrentEnemyCargo() : nullptr;
    ShipInventory::Initialize(cargo ? *cargo : items);
    for (const auto& slot : InventorySlots) {
        if (slot->Type != ItemType::None) continue;
        if (std::find(FreeSlots.begin(), FreeSlots.end(), slot) != FreeSlots.end()) continue;
        GoldReward += static_cast<int>(slot->CurrentAmount);
        slot->ResetSlot();
        FreeSlots.push_back(slot);
    }
    std::erase_if(Items, [](const auto& item) { return item->Type == ItemType::None; });
    RedrawSlots();
}

int DefeatedShipInventory::GetAvailableSpaceLeft(ItemType item) {
    return InventoryBehaviour::GetAvailableSpaceLeft(Items, item, true, static_cast<int>(MaxWeight),
                                                     ShipInventorySpace);
}
