#pragma once

#include <memory>
#include <string>

#include "game/worldmap/api/LocationType.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"

namespace Quorvale::Hub {
class ShopData;
}
namespace Quorvale::UI {
class MenuInfo;
}

// A map location whose entry is chosen by its kind: the harbour opens the building menu
// "ShopMenu" and raises EnterHub; a settlement opens its frame menu and raises
// EnterSettlement; a main-quest, story-quest or tutorial-ship spot raises its event; the
// other kinds (a death pile's DroppedLoot among them) do nothing. At its start it is moved
// onto the navigation mesh (within 1000 units), except an island.
class MapLocation : public MapIcon {
public:
    ::LocationType LocationType = ::LocationType::Hub;
    std::string SettlementFrame = "Global/SettlementFrame";
    std::shared_ptr<Quorvale::Hub::ShopData> ShopData;

    void PlayerTriggerEnter() override;
    // Hands the building data to the menu's parts and opens it (closing its parent, in the
    // history).
    Quorvale::UI::MenuInfo* OpenMenu(const std::string& menuName);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    // The record of its own kind, with its building data.
    std::shared_ptr<DatabaseFields::Location> MakeRecord() override;
    // Onto the nearest navigation-mesh point within 1000 units, when there is one.
    void SnapToNavMesh();
};
