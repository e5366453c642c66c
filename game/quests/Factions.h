/*
 * Numbers the factions from 0 to 7 and pairs each value with its text name for lookup by name.
 */
#pragma once

#include <string_view>
#include <utility>

#include "game/foundation/content/EnumNames.h"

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

// A new faction needs a row here as well, since EnumFromName passes just this table to the search.
inline constexpr std::pair<Factions, std::string_view> kFactionsNames[] = {
    {Factions::None, "None"},       {Factions::Pirate, "Pirate"},
    {Factions::Spanish, "Spanish"}, {Factions::Portuguese, "Portuguese"},
    {Factions::Dutch, "Dutch"},     {Factions::British, "British"},
    {Factions::French, "French"},   {Factions::Christmas, "Christmas"},
};
inline bool EnumFromName(std::string_view name, Factions& out) {
    return EnumFromNameIn(kFactionsNames, name, out);
}
