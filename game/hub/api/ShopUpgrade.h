#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/hub/api/MenuTab.h"
#include "game/items/api/InventoryItem.h"
#include "game/worldmap/api/TreasureID.h"

namespace Quorvale::Hub {

// One level of a building: the goods its upgrade to the next level is priced from, the
// treasures it asks for, the text of the upgrade page and the pages the level offers.
class ShopUpgrade : public engine::ContentRecord {
public:
    std::vector<InventoryItem> UpgradeItems;  // preset goods of the upgrade to the next level
    std::vector<TreasureID> TreasureRequirements;
    std::string UpgradeDescription;   // localisation key
    std::string DescriptionOverride;  // shown verbatim instead of the key's text when not empty
    std::vector<std::shared_ptr<MenuTab>> MenuTabs;

    SALTREIGN_RECORD("Quorvale.Hub.ShopUpgrade", UpgradeItems, TreasureRequirements,
                     UpgradeDescription, DescriptionOverride, MenuTabs)
};

}  // namespace Quorvale::Hub
