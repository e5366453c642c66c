#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/Inventory.h"
#include "game/items/goods/TransferAmountPanel.h"

// The warehouse transfer: the cargo grid (the ship side) and a second grid (the warehouse in
// the harbour, a defeated ship's hold after a boarding), both learnt from the warehouse events
// only. A tapped cell opens the amount panel for at most what the other side has room for;
// confirming moves the goods, writes both grids back to the profile and announces the change.
// It also answers boarding's take-all (everything that fits from the hold into the cargo, the
// gold lines paid out) and the world map port's transfer-all (the whole cargo into the
// warehouse, a message for each kind that does not fit); both write the cargo back and
// announce the change as a single transfer does. A grid that has neither registered nor come
// from the world map's request makes transfer-all log and move nothing.
class InventoryTransfer : public TransferAmountPanel {
public:
    engine::Ref<engine::GameObject> TransferScreen;        // the amount panel
    engine::Ref<engine::GameObject> ThrowOverboardScreen;  // the throw-overboard action
    std::shared_ptr<GlobalStats> ItemStats;                // the balance asset, for sales
    bool disableThrowOverboard = false;

    engine::Ref<Inventory> ShipInventory;
    engine::Ref<Inventory> StoredShipInventory;
    engine::Ref<Inventory> WarehouseInventory;
    engine::Ref<Inventory> SourceInventory;
    engine::Ref<Inventory> DestinationInventory;
    engine::Ref<InventorySlot> transferSlot;
    std::shared_ptr<InventoryItem> TransferItem;
    bool toWarehouse = false;
    bool ShowTransferScreen = false;

    int TransferAmount() const { return Chosen(); }
    ItemType SelectedItem() const { return selectedItem; }

    void OnAllClick() { SetChosen(Chosen() + 100); }
    void OnNoneClick() { SetChosen(Chosen() - 100); }
    void DoTransfer();
    void ThrowOverboard();
    void CloseTransferScreen();
    void OnBoardingTakeAll();
    void OnTransferAllToWarehouse();
    // Sells the cell's goods for their base price; no screen offers it.
    void ConvertItemToCurrency(InventorySlot* cell, float amount);

    void OnRegisterShipInventory(Inventory* grid);
    void OnRegisterWarehouseInventory(Inventory* grid);
    void OnUnregisterShipInventory(Inventory* grid);
    void OnUnregisterWarehouseInventory(Inventory* grid);
    void OnShipSlot(InventorySlot* cell);
    void OnWarehouseSlot(InventorySlot* cell);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Localize() override;

private:
    void Open(InventorySlot* cell, Inventory* from, Inventory* to, bool intoWarehouse);
    void SetTitle();
};
