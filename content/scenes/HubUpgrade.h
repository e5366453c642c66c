#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Quorvale::UI {
class MenuManager;
}
namespace Quorvale::Hub {
class ShopMenuUI;
}

namespace content {

// The buildings' upgrade pages (content/scenes/HubUpgrade.cpp), placed by the hub's scenes.
//
//   in "ShopMenu":      the upgrade page "UpgradeMenu" (HubMenuUpgrade) over the building's
//                       page: "UpgradeDescription", the requirement rows "Requirements"
//                       ("UI/UpgradeRequirement" rows "UpgradeRequirement0"..), the upgrade
//                       trio "Upgrade" ("UpgradeActive", "UpgradeInactive"), the skip group
//                       "SkipBuild" with "UpgradeTimer", "SkipGems" and "SkipVideo", and the
//                       treasure popup "TreasurePopup" (its close button "TreasurePopupClose")
//   in "ShipYard":      the same page over the shipyard (see Shipyard.h), with
//   "ShipyardUpgradeClose" "UpgradeInfo":      the read-only upgrade page of a building
//   (UpgradeInfo) with "UpgradeTier"
//                       and the way back "UpgradeInfoClose"
//   "UI/UpgradeRequirement": one requirement row (HubResourceItem)
struct HubUpgradeScenes {
    static constexpr const char* kRow = "UI/UpgradeRequirement";
    static constexpr const char* kUpgradeMenu = "UpgradeMenu";

    // The upgrade page of `container` (under `shopMenu`) and the menu "UpgradeInfo".
    static void Place(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                      engine::GameObject& shopMenu, Quorvale::Hub::ShopMenuUI& container);
    // An upgrade page "UpgradeMenu" of its own under `parent` (left inactive), with the way back
    // `closeName`, for a building menu that shows the page itself.
    static engine::GameObject* PlaceOverlay(engine::Transform* parent, const char* closeName);
    // The toggle "UpgradeButton" of a building page, at its top right corner.
    static void PlaceToggle(engine::GameObject& page);
};

}  // namespace content
