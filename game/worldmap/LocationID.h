#pragma once

#include "engine/core/RecordFields.h"

// The map places. Only the values that rules name so far are listed; the settlements, islands
// and special places come with the map locations.
enum class LocationID : int {
    None = 0,
    Hub = 1,
    Story_Quest = 22,
    Settlement_Quest = 33,
    COUNT = 36,
};

SALTREIGN_ENUM(LocationID, "LocationID", {LocationID::None, "None"}, {LocationID::Hub, "Hub"},
               {LocationID::Story_Quest, "Story_Quest"},
               {LocationID::Settlement_Quest, "Settlement_Quest"}, {LocationID::COUNT, "COUNT"})
