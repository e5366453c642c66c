/*
 * Fills two inventory grids and their summary texts from the account when a building is bound, and
 * derives the account's stack size from the building's level on an upgrade. Both overrides run the
 * HubMenuBase version first and stop there if the account is missing.
 */
#include "game/hub/menus/WarehouseMenu.h"

#include <cmath>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Mathf.h"
#include "game/foundation/content/Database.h"
#include "game/hub/BuildingProgress.h"
#include "game/items/api/GlobalStats.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

namespace {

// Amounts are summed as floats and the total is cut, not rounded: two entries totalling 5.5 give
// "2 stacks, 5 units".
std::string Summary(const InventoryItemList& items) {
    float units = 0.0f;
    for (const auto& item : items) {
        if (item) units += item->Amount;
    }
    return std::to_string(static_cast<int>(items.size())) + " stacks, " +
           std::to_string(static_cast<int>(units)) + " units";
}

}  // namespace

engine::Component* WarehouseMenu::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    copy->MenuName = MenuName;
    copy->MenuLevel = MenuLevel;
    copy->MenuLevelNumber = MenuLevelNumber;
    copy->UpgradeBtn = UpgradeBtn;
    copy->UISwitchMenu = UISwitchMenu;
    copy->WarehouseInventory = WarehouseInventory;
    copy->ShipInventory = ShipInventory;
    copy->WarehouseSummary = WarehouseSummary;
    copy->ShipSummary = ShipSummary;
    return copy;
}

// The references CloneInto copies are the source's own; this swaps them for their mapped
// counterparts, so a new Ref field needs a line here too.
void WarehouseMenu::RemapReferences(const engine::CloneMap& map) {
    MenuName = map.Remap(MenuName);
    MenuLevel = map.Remap(MenuLevel);
    MenuLevelNumber = map.Remap(MenuLevelNumber);
    UpgradeBtn = map.Remap(UpgradeBtn);
    UISwitchMenu = map.Remap(UISwitchMenu);
    WarehouseInventory = map.Remap(WarehouseInventory);
    ShipInventory = map.Remap(ShipInventory);
    WarehouseSummary = map.Remap(WarehouseSummary);
    ShipSummary = map.Remap(ShipSummary);
}

void WarehouseMenu::BindMenuData(const std::shared_ptr<MenuBaseData>& menuData) {
    HubMenuBase::BindMenuData(menuData);
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    // Each list is read once for both grid and summary, so the printed totals describe the goods
    // the grid was given.
    const InventoryItemList warehouse = account->HubInventory.HardSetProperty();
    const InventoryItemList cargo = account->ShipInventory.HardSetProperty();
    if (WarehouseInventory) WarehouseInventory->Initialize(warehouse);
    if (ShipInventory) ShipInventory->Initialize(cargo);
    if (WarehouseSummary) WarehouseSummary->SetText("Warehouse: " + Summary(warehouse));
    if (ShipSummary) ShipSummary->SetText("Ship: " + Summary(cargo));
}

void WarehouseMenu::OnMenuUpgrade() {
    HubMenuBase::OnMenuUpgrade();
    Account* account = Account::UnSafeInstance();
    Database* db = Database::Instance();
    if (!account || !db || !db->GlobalStats || !_menuData) return;
    const auto& range = db->GlobalStats->WarehouseMaxStackSize;
    const float t = BuildingProgress::Of(_menuData).GetLevel01();
    // Computed afresh from the level, so a repeated call gives the same size: Min 100, Max 300 and
    // t 0.25 give 150.
    account->WarehouseStackSize.SetProperty(
        engine::Mathf::RoundToInt(engine::Mathf::Lerp(range.Min, range.Max, t)));
}

}  // namespace Quorvale::Hub
