#pragma once

#include <memory>

namespace engine {
class GameObject;
}
namespace Quorvale::Garage {
class GarageMenu;
}
namespace Quorvale::Hub {
class MenuBaseData;
}

namespace content {

// The shipyard's ship page (content/scenes/ShipyardPanels.cpp), on the shipyard's menu
// "ShipYard": the tab "ShipTab" (top left) opens "ShipPage" on the left, where the shops' pages
// open (the shops' tabs close it, and it closes theirs):
//
//   the current-ship panel: the flag "ShipFlag", the name field "ShipNameField", "EditName" and
//   the rename confirmation "ConfirmName"
//   one upgrade row per stat, "StatRow_<stat>" (a toggle of the group "StatRows"): its stat bar
//   ("StatBar_<stat>" with "StatValue_<stat>"), four level bars and the buy button
//   "Upgrade_<stat>" with the gold price
//   the repair panel "Repair": the health bar "HealthBar", the price "RepairCost" and
//   "RepairShip" (gold)
//   the low-level bonus line "LowLevelBonus"
//
// The tab "CrewTab" opens the tavern's "CrewPage": the crew slider "CrewSlider" with
// "CrewAmount", "CrewBonus", "RecruitAmount" and "Recruit", and the commander cards
// "Commanders" ("Hub/CommanderCard" cards "Hub/CommanderCard0".., each with "BuyCommander",
// "SelectCommander" and "CommanderTier"); both price by the shipyard building's level. The tab
// "QuartermasterTab" opens "QuartermasterPage" with the portraits "PortraitMale" (Hale) and
// "PortraitFemale" (Wren).
struct ShipyardPanels {
    static constexpr const char* kCommanderCard = "Hub/CommanderCard";

    static void Place(engine::GameObject& menu, Quorvale::Garage::GarageMenu* garage,
                      const std::shared_ptr<Quorvale::Hub::MenuBaseData>& building);
};

}  // namespace content
