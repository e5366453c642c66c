#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/goods/Inventory.h"
#include "game/items/goods/InventoryTransferSimple.h"

// The loot window after the last kill of an encounter that carried cargo: the player's cargo
// and the beaten enemy's hold (with the bonus item the player unlocked before the battle) side
// by side, with the transfer control between them; the game is frozen while it is open. The
// grids work on copies: the end screen asks for the goods gained (`GetObtainedLoot`), and the
// goods left in the hold become a pile on the world map once per battle: when the mission
// completes or, for an ordinary encounter, when its victory end screen shows. Closed, the window
// rolls the economy's chest drop for the player's level; a chest that drops opens the chest
// menu, whose chest screen takes the chest's id.
class Looting : public engine::Behaviour {
public:
    engine::Ref<Inventory> ShipInventory;
    engine::Ref<Inventory> EnemyInventory;
    engine::Ref<engine::GameObject> Window;
    std::string OpenTreasureMenu;
    engine::Ref<InventoryTransferSimple> InventoryTransfer;
    engine::Ref<engine::GameObject> TransferAllButton;
    engine::Ref<engine::GameObject> DoneButton;
    InventoryItemList remainingItems;
    std::shared_ptr<InventoryItem> bonusLoot;
    bool bonusClaimed = true;
    bool inventoryInitialized = false;

    InventoryItemList GetObtainedLoot() const;
    void CloseLoot();
    void Close();
    void TransferComplete();
    void SetLoot();
    void ShowLoot();
    void ShowTreasureWindow(std::function<void()> callback);
    // The goods the hold offered (cargo and bonus) less what the player took.
    InventoryItemList LeftInHold() const;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EventManager_OnShowLoot();
    void EventManager_OnHideTreasure() { ShowLoot(); }
    void MissionEvents_OnMissionComplete();
    void EventManager_OnMissionWon();
    void DropLeftovers();

    InventoryItemList offered_;  // the hold as first offered, bonus included
    // The cargo when the window first showed: what the grid holds beyond it was taken, even
    // after the end screen has moved the taken goods into the cargo.
    InventoryItemList cargoAtShow_;
    bool pileDropped_ = false;
};
