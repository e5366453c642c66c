#pragma once

#include <string>
#include <string_view>

#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"

// The game's two name services, without state: the display name of a map place and a random
// name for an enemy ship of a faction.
class GetGameplayNames {
public:
    GetGameplayNames() = delete;

    // The localised text of "General/" followed by the place's key ("General/Havana"); an id
    // without a display name looks up the bare "General/". Islands come back in capitals in
    // every language.
    static std::string GetLocationName(LocationID locationID);
    // A name drawn from the faction's three word lists, one word of each joined in order
    // ("The Salty Wolf", "HMS James the Great"); the Christmas faction's ship is always
    // "Zivor's Cult", None and any other value give "No Faction!".
    static std::string GetRandomShipName(Factions Faction);

    // `text` (UTF-8) in capitals: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic
    // letters are raised; everything else (scripts without case, broken bytes) is kept.
    static std::string ToUpper(std::string_view text);
};
