/*
 * Gives the factions their numeric values and pairs each with its name for the record code; a new
 * faction needs an entry in both lists.
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/RecordFields.h"

// The factions; ships, encounters and settlements carry one.
enum class Factions : int {
    None = 0,
    Pirate = 1,
    Spanish = 2,
    Portuguese = 3,
    Dutch = 4,
    British = 5,
    French = 6,
    Christmas = 7,
};

SALTREIGN_ENUM(Factions, "Factions", {None, "None"}, {Pirate, "Pirate"}, {Spanish, "Spanish"},
               {Portuguese, "Portuguese"}, {Dutch, "Dutch"}, {British, "British"},
               {French, "French"}, {Christmas, "Christmas"})
