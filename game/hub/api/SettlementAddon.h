#pragma once

#include "game/hub/api/MenuAddon.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"

namespace Quorvale::Hub {

// The settlement add-on of a building's data: where the settlement is and whose it is.
class SettlementAddon : public MenuAddon {
public:
    LocationID Location = LocationID::None;
    Factions Faction = Factions::None;
    int Difficulty = 0;

    SALTREIGN_RECORD_DERIVED("SettlementAddon", MenuAddon, Location, Faction, Difficulty)
};

}  // namespace Quorvale::Hub
