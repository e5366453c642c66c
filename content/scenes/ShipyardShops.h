#pragma once

#include <memory>

namespace engine {
class GameObject;
}
namespace Quorvale::Hub {
class MenuBaseData;
}
namespace Quorvale::Garage {
class GarageMenu;
}

namespace content {

// The shipyard's shops and dressing room (content/scenes/ShipyardShops.cpp), on the shipyard's
// menu "ShipYard": five tabs on the right open one page each on the left (a tab pressed again
// closes it):
//
//   "GunUpgradesTab"  -> "GunUpgradesPage"  (GunUpgradePage, rows "GunUpgradeRow_<id>")
//   "SailUpgradesTab" -> "SailUpgradesPage" (SailsUpgradesPage, rows "SailUpgradeRow_<id>")
//   "FlagsShopTab"    -> "FlagsShopPage"    (FlagsPage, rows "FlagRow_<id>")
//   "SailsShopTab"    -> "SailsShopPage"    (SailsPage, rows "SailRow_<id>")
//   "DressTab"        -> "DressPage"        the browsers FlagsCustomize ("FlagPrevious",
//                        "FlagNext", "FlagEquip", "FlagNoItems"), SailsCustomize ("Sail...")
//                        and SkinsCustomize ("Skin...", and "SkinNoSkins")
//
// Upgrade rows ("Hub/UpgradeShopRow") hold "BuyUpgrade", "SelectUpgrade" and "UpgradeTier";
// flag and sail rows ("Hub/FlagShopRow") "BuyFlag", "SelectFlag" and "FlagTier".
//
// While "SailsShopPage", "FlagsShopPage" or "DressPage" is open the object "CustomiseCamera"
// (SetCustomizeCamera) is on: the camera frames the shown ship's sails, flag or hull.
struct ShipyardShops {
    static constexpr const char* kCustomiseCamera = "CustomiseCamera";
    static constexpr const char* kUpgradeRow = "Hub/UpgradeShopRow";
    static constexpr const char* kFlagRow = "Hub/FlagShopRow";

    static void Place(engine::GameObject& menu,
                      const std::shared_ptr<Quorvale::Hub::MenuBaseData>& building,
                      Quorvale::Garage::GarageMenu* garage);
};

}  // namespace content
