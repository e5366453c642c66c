#pragma once

#include <string>

#include "game/worldmap/api/LocationID.h"

// The localised name of the catalogue's settlement at `location`; empty where there is none
// (or no catalogue is loaded). Apart from Database.h, whose fields include the quest records
// that show it.
std::string SettlementName(::LocationID location);
