/*
 * Moves goods between the cargo grid and a second grid, either through a tap and a confirmed
 * amount or in bulk, and writes the result to the profile. Registration events supply the grids
 * and fill them from the profile while the component is enabled. A tapped cell goes through Open,
 * which stores the source, destination, item and limit that DoTransfer and ThrowOverboard read
 * later. Every move changes the lists first, then calls SetAccountData, then announces the kinds,
 * and ends with the profile's Changed.
 */
#include "game/items/goods/InventoryTransfer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/presentation/api/IScreens.h"
#include "game/worldmap/api/IWorldMap.h"

namespace {

std::string Translate(const std::string& key) {
    return engine::LocalizationManager::GetTranslation(key);
}

InventoryItemList ProfileList(::InventoryType holder) {
    return ItemsProfile::Get().Goods(holder);
}

// The (kind, amount) pairs of a grid's list as it is now.
std::vector<std::pair<ItemType, float>> Snapshot(const InventoryItemList& items) {
    // Kind and amount are copied by value, so a bulk move can deduct from the grid's list while it
    // walks the result.
    std::vector<std::pair<ItemType, float>> stacks;
    for (const auto& stack : items) {
        if (stack) stacks.emplace_back(stack->Type, stack->Amount);
    }
    return stacks;
}

// A transfer changes both holders, so both are announced for the kind.
void Announce(ItemType kind) {
    HubEvents::ItemChanged(::InventoryType::HubInventory, kind);
    HubEvents::ItemChanged(::InventoryType::ShipInventory, kind);
}

}  // namespace

// Every engine::Ref this class declares is passed through the map; a new one needs its line here
// too. TransferItem is a shared record, not a Ref, and is left alone.
void InventoryTransfer::RemapReferences(const engine::CloneMap& map) {
    TransferAmountPanel::RemapReferences(map);
    TransferScreen = map.Remap(TransferScreen);
    ThrowOverboardScreen = map.Remap(ThrowOverboardScreen);
    ShipInventory = map.Remap(ShipInventory);
    StoredShipInventory = map.Remap(StoredShipInventory);
    WarehouseInventory = map.Remap(WarehouseInventory);
    SourceInventory = map.Remap(SourceInventory);
    DestinationInventory = map.Remap(DestinationInventory);
    transferSlot = map.Remap(transferSlot);
}

void InventoryTransfer::Awake() {
    TransferAmountPanel::Awake();
    selectedItem = ItemType::None;
    if (disableThrowOverboard && ThrowOverboardScreen) ThrowOverboardScreen->SetActive(false);
}

// Each Add here has a Remove with the same handler in OnDisable. A new event needs both, or a
// disabled component would still be called.
void InventoryTransfer::OnEnable() {
    WarehouseEvents::OnRegisterShipInventory.Add(this, &InventoryTransfer::OnRegisterShipInventory);
    WarehouseEvents::OnRegisterWarehouseInventory.Add(
        this, &InventoryTransfer::OnRegisterWarehouseInventory);
    WarehouseEvents::OnUnregisterShipInventory.Add(this,
                                                   &InventoryTransfer::OnUnregisterShipInventory);
    WarehouseEvents::OnUnregisterWarehouseInventory.Add(
        this, &InventoryTransfer::OnUnregisterWarehouseInventory);
    WarehouseEvents::OnBoardingTakeAll.Add(this, &InventoryTransfer::OnBoardingTakeAll);
    WarehouseEvents::OnTransferAllToWarehouse.Add(this,
                                                  &InventoryTransfer::OnTransferAllToWarehouse);
}

void InventoryTransfer::OnDisable() {
    TransferAmountPanel::OnDisable();
    WarehouseEvents::OnRegisterShipInventory.Remove(this,
                                                    &InventoryTransfer::OnRegisterShipInventory);
    WarehouseEvents::OnRegisterWarehouseInventory.Remove(
        this, &InventoryTransfer::OnRegisterWarehouseInventory);
    WarehouseEvents::OnUnregisterShipInventory.Remove(
        this, &InventoryTransfer::OnUnregisterShipInventory);
    WarehouseEvents::OnUnregisterWarehouseInventory.Remove(
        this, &InventoryTransfer::OnUnregisterWarehouseInventory);
    WarehouseEvents::OnBoardingTakeAll.Remove(this, &InventoryTransfer::OnBoardingTakeAll);
    WarehouseEvents::OnTransferAllToWarehouse.Remove(this,
                                                     &InventoryTransfer::OnTransferAllToWarehouse);
}

void InventoryTransfer::OnRegisterShipInventory(Inventory* grid) {
    if (!grid) return;
    // Dropping the handler from the previous grid first means that registering the same grid twice
    // still leaves one handler, so a tap opens the panel once.
    if (ShipInventory) ShipInventory->OnSlotClicked.Remove(this, &InventoryTransfer::OnShipSlot);
    ShipInventory = grid;
    StoredShipInventory = grid;
    grid->Initialize(ProfileList(::InventoryType::ShipInventory));
    grid->OnSlotClicked.Add(this, &InventoryTransfer::OnShipSlot);
}

void InventoryTransfer::OnRegisterWarehouseInventory(Inventory* grid) {
    if (!grid) return;
    if (WarehouseInventory)
        WarehouseInventory->OnSlotClicked.Remove(this, &InventoryTransfer::OnWarehouseSlot);
    WarehouseInventory = grid;
    grid->Initialize(ProfileList(::InventoryType::HubInventory));
    grid->OnSlotClicked.Add(this, &InventoryTransfer::OnWarehouseSlot);
}

// Stops the taps alone: ShipInventory is not cleared here and is replaced when another grid
// registers.
void InventoryTransfer::OnUnregisterShipInventory(Inventory* grid) {
    if (grid) grid->OnSlotClicked.Remove(this, &InventoryTransfer::OnShipSlot);
}

void InventoryTransfer::OnUnregisterWarehouseInventory(Inventory* grid) {
    if (grid) grid->OnSlotClicked.Remove(this, &InventoryTransfer::OnWarehouseSlot);
}

void InventoryTransfer::OnShipSlot(InventorySlot* cell) {
    if (!cell || cell->Type == ItemType::None || cell->CurrentAmount() <= 0) return;
    Open(cell, ShipInventory.Get(), WarehouseInventory.Get(), true);
}

void InventoryTransfer::OnWarehouseSlot(InventorySlot* cell) {
    if (!cell || cell->Type == ItemType::None || cell->CurrentAmount() <= 0) return;
    Open(cell, WarehouseInventory.Get(), ShipInventory.Get(), false);
}

void InventoryTransfer::Open(InventorySlot* cell, Inventory* from, Inventory* to,
                             bool intoWarehouse) {
    if (!from || !to) return;
    const int room = to->GetAvailableSpaceLeft(cell->Type);
    // The panel's limit is the smaller of the two: a cell of 80 with room for 30 on the other side
    // offers 30.
    const int remaining = std::min(cell->CurrentAmount(), room);
    // Nothing of the kind fits into the cargo: the panel stays closed.
    if (!intoWarehouse && remaining <= 0) return;
    // The direction must be set before SetTitle, which picks its text from it, and remainingAmount
    // before ShowSelection.
    toWarehouse = intoWarehouse;
    SourceInventory = from;
    DestinationInventory = to;
    transferSlot = cell;
    TransferItem = cell->CurrentItem();
    remainingAmount = remaining;
    SetTitle();
    // ThrowOverboard deducts by the overflow rules and announces the ship alone, so its action is
    // shown only when the cargo is the source.
    if (ThrowOverboardScreen)
        ThrowOverboardScreen->SetActive(intoWarehouse && !disableThrowOverboard);
    ShowSelection(*cell);
    ShowTransferScreen = true;
    if (TransferScreen) TransferScreen->SetActive(true);
}

void InventoryTransfer::DoTransfer() {
    if (TransferItem && transferSlot && SourceInventory && DestinationInventory && Chosen() != 0) {
        const ItemType kind = TransferItem->Type;
        int amount = Chosen();
        bool success = false;
        int back = 0;
        // The destination receives before the source pays, so refused goods are never taken away.
        // If 50 are chosen and 30 fit, back is 20 and 30 are deducted; if nothing fits, amount
        // falls to 0 and the source is left as it was.
        DestinationInventory->ReceiveItem(kind, amount, success, back);
        if (!success) amount -= back;
        if (amount > 0) SourceInventory->DeductAmount(*TransferItem, transferSlot.Get(), amount);
        SourceInventory->SetAccountData();
        DestinationInventory->SetAccountData();
        Announce(kind);
        ItemsProfile::Get().Changed();
    }
    CloseTransferScreen();
}

void InventoryTransfer::ThrowOverboard() {
    if (TransferItem && SourceInventory && Chosen() > 0) {
        const ItemType kind = TransferItem->Type;
        // Works on the list by kind, not on the tapped cell, and the smallest stacks go first:
        // throwing 30 from stacks of 100 and 20 removes the 20 and leaves 90. The grid took no
        // part in this change, so RedrawSlots has to follow.
        InventoryBehaviour::DeductInventoryItem(SourceInventory->GetItems(), kind, Chosen(), true);
        SourceInventory->RedrawSlots();
        SourceInventory->SetAccountData();
        HubEvents::ItemChanged(::InventoryType::ShipInventory, kind);
        ItemsProfile::Get().Changed();
    }
    CloseTransferScreen();
}

// Hides the panel but keeps the selection: source, destination and TransferItem still name the
// last choice until Open replaces them.
void InventoryTransfer::CloseTransferScreen() {
    OnArrowUp();
    ShowTransferScreen = false;
    if (TransferScreen) TransferScreen->SetActive(false);
}

void InventoryTransfer::OnBoardingTakeAll() {
    Inventory* cargo = ShipInventory.Get();
    Inventory* hold = WarehouseInventory.Get();
    if (!cargo || !hold) {
        engine::Log::Warning("Take all: the cargo or the hold is not on the screen, nothing moved");
        return;
    }
    std::vector<InventorySlot*> cells;
    // Cells and stacks are both collected before the first move, so that stack i is paired with
    // cell i as they stood then. A stack beyond the last cell is passed with a null cell.
    for (const auto& slot : hold->InventorySlots) cells.push_back(slot.Get());
    const auto stacks = Snapshot(hold->GetItems());
    std::vector<ItemType> moved;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const auto [type, held] = stacks[i];
        // Kind None is a gold line: it is paid out in whole units, 12.9 giving 12, and needs no
        // room in the cargo.
        if (type == ItemType::None) {
            ItemsProfile::Get().AddGold(static_cast<int>(std::trunc(held)));
            continue;
        }
        // The room is asked again for each stack because earlier ones have used some. Two stacks
        // of 60 of one kind, with a single free slot of 100 and no other stack of it, move 60 and
        // then 40; 20 stay in the hold.
        const int amount =
            std::min(static_cast<int>(std::trunc(held)), cargo->GetAvailableSpaceLeft(type));
        if (amount <= 0) continue;
        hold->DeductAmount(InventoryItem(type, held), i < cells.size() ? cells[i] : nullptr,
                           amount);
        // The overload without results is enough here, since amount has already been cut to the
        // room.
        InventoryBehaviour::AddInventoryItem(cargo->GetItems(), type, amount, cargo->MaxWeight(),
                                             true, cargo->GetMaxSlotsCount());
        cargo->RedrawSlots();
        hold->RedrawSlots();
        moved.push_back(type);
    }
    // The gold lines were paid in the loop; removing them before the hold is written back keeps a
    // second take-all from paying them again.
    std::erase_if(hold->GetItems(), [](const auto& s) { return s && s->Type == ItemType::None; });
    // The taken goods are the player's now: the cargo is written back and announced, as a
    // single transfer does, so leaving the screen loses nothing.
    cargo->SetAccountData();
    hold->SetAccountData();
    for (ItemType kind : moved) Announce(kind);
    ItemsProfile::Get().Changed();
}

void InventoryTransfer::OnTransferAllToWarehouse() {
    // A grid that has not registered is asked of the world map's port.
    IWorldMap& map = providers::Provider<IWorldMap>::Get();
    if (!ShipInventory) ShipInventory = map.RequestShipInventory();
    if (!WarehouseInventory) WarehouseInventory = map.RequestWarehouseInventory();
    Inventory* cargo = ShipInventory.Get();
    Inventory* warehouse = WarehouseInventory.Get();
    if (!cargo || !warehouse) {
        engine::Log::Warning(
            "Transfer all: the cargo or the warehouse grid is not known, nothing moved");
        return;
    }
    for (const auto& [type, held] : Snapshot(cargo->GetItems())) {
        const int amount =
            std::min(static_cast<int>(std::trunc(held)), warehouse->GetAvailableSpaceLeft(type));
        // The message appears when not even one unit fits, and the loop goes on because another
        // kind may still have room. A stack that fits in part moves without a message: 80 held
        // with room for 30 moves 30 and leaves 50.
        if (amount < 1) {
            providers::Provider<IScreens>::Get().MessageBox(
                Translate("Hub/Warehouse is full message"), Translate("Hub/Warehouse is full"));
            continue;
        }
        // The cargo pays first here, the reverse of DoTransfer. That relies on amount being cut to
        // the warehouse's room above, as success and back are not read afterwards.
        cargo->DeductAmount(InventoryItem(type, held), amount);
        bool success = false;
        int back = 0;
        warehouse->ReceiveItem(type, amount, success, back);
        warehouse->RedrawSlots();
        cargo->SetAccountData();
        warehouse->SetAccountData();
        Announce(type);
    }
    ItemsProfile::Get().Changed();
}

void InventoryTransfer::ConvertItemToCurrency(InventorySlot* cell, float amount) {
    if (!ItemStats) {
        engine::Log::Error("InventroyTransfer: assign GlobalStats to ItemStats");
        return;
    }
    if (!cell) return;
    // The fraction goes before the price is applied: 2.9 units at a price of 10 give 20. The sum
    // must be made before ResetSlot, which sets the cell's Type to None.
    const int gold = static_cast<int>(std::trunc(amount)) * ItemStats->GetItemGoldStats(cell->Type);
    cell->ResetSlot();
    ItemsProfile::Get().AddGold(gold);
}

void InventoryTransfer::SetTitle() {
    if (TitleText) {
        // The direction is part of the key, so "Inventory/TRANSFER TO WAREHOUSE" and
        // "Inventory/TRANSFER TO SHIP" each need a translation.
        TitleText->SetText(Translate(std::string("Inventory/TRANSFER TO ") +
                                     (toWarehouse ? "WAREHOUSE" : "SHIP")));
    }
}

void InventoryTransfer::Localize() {
    TransferAmountPanel::Localize();
    // Until a kind is selected there is no direction to name, so the title is left alone.
    if (selectedItem != ItemType::None) SetTitle();
}
