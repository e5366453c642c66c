#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/items/goods/ShipInventory.h"
#include "game/items/goods/WarehouseInventory.h"

namespace Quorvale::Hub {

// The warehouse building's page: the warehouse goods and the ship's cargo side by side. Each
// completed upgrade sets the profile's warehouse stack size from the balance asset's
// WarehouseMaxStackSize at the building's level (the minimum at the first level, the maximum
// at the last). Opening the page fills the warehouse grid and the cargo grid from the profile
// (the goods transfer on the page moves goods between them) and writes each list's totals into
// its summary text.
class WarehouseMenu : public HubMenuBase {
public:
    engine::Ref<::WarehouseInventory> WarehouseInventory;
    engine::Ref<::ShipInventory> ShipInventory;
    engine::Ref<engine::Text> WarehouseSummary;
    engine::Ref<engine::Text> ShipSummary;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void BindMenuData(const std::shared_ptr<MenuBaseData>& menuData) override;
    void OnMenuUpgrade() override;
};

}  // namespace Quorvale::Hub
