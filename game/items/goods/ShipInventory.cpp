#include "game/items/goods/ShipInventory.h"

#include <algorithm>
#include <cmath>

#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/goods/WarehouseEvents.h"

namespace {

bool IsGoods(ItemType type) {
    return type != ItemType::None && type != ItemType::COUNT;
}

}  // namespace

void ShipInventory::OnEnable() {
    if (InventoryType == ::InventoryType::ShipInventory)
        WarehouseEvents::RegisterShipInventory(this);
}

void ShipInventory::OnDisable() {
    Inventory::OnDisable();
    if (InventoryType == ::InventoryType::ShipInventory)
        WarehouseEvents::UnregisterShipInventory(this);
}

int ShipInventory::MaxWeight() {
    return ItemsProfile::Get().CargoStackSize();
}

int ShipInventory::GetMaxSlotsCount() {
    if (InventoryType == ::InventoryType::ShipInventory) return ItemsProfile::Get().CargoSlots();
    return static_cast<int>(std::max(InventorySlots.size(), curItems.size()));
}

void ShipInventory::ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack) {
    success = false;
    amountBack = amount;
    if (!IsGoods(kind) || amount <= 0) return;
    InventoryBehaviour::AddInventoryItem(curItems, kind, amount, MaxWeight(), true,
                                         GetMaxSlotsCount(), success, amountBack);
    if (amountBack < amount) RedrawSlots();
}

void ShipInventory::DeductAmount(const InventoryItem& record, int amount) {
    InventoryBehaviour::DeductInventoryItem(curItems, record.Type, amount, true);
    RedrawSlots();
}

void ShipInventory::DeductAmount(const InventoryItem& record, InventorySlot*, int amount) {
    DeductAmount(record, amount);
}

int ShipInventory::GetAvailableSpaceLeft(ItemType kind) {
    if (!IsGoods(kind)) return 0;
    return InventoryBehaviour::GetAvailableSpaceLeft(curItems, kind, true, MaxWeight(),
                                                     GetMaxSlotsCount());
}

void ShipInventory::SetAccountData() {
    if (InventoryType != ::InventoryType::ShipInventory) return;
    InventoryItemList copy;
    for (const auto& item : curItems) {
        if (item && item->Amount > 0) copy.push_back(Stack(item->Type, item->Amount));
    }
    ItemsProfile::Get().SetGoods(::InventoryType::ShipInventory, std::move(copy));
}
