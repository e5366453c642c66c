#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/worldmap/api/LegendaryShipDataBase.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"

// The saved lists of legendary (and event) ships and of boss ships, each a JSON array under one
// key of the save store, one object per record; an event record in the legendary list carries
// "$type": "MissionMap.LegendaryShipEventSaveData". Reading resolves only the record kinds of
// its list: an element naming any other type is logged and left out. An unreadable list is
// logged and read as empty; a list that cannot be written leaves the stored one as it was.
class ShipSaveList {
public:
    using List = std::vector<std::shared_ptr<LegendaryShipSaveData>>;
    using Definitions = std::vector<std::shared_ptr<LegendaryShipDataBase>>;

    // The stored records of the catalogue's definitions, in catalogue order, each linked to
    // its definition (the first stored record per id); a definition that spawns on start-up
    // and has no record gets a fresh one, and the list is saved when one was added. Stored
    // records of definitions no longer in the catalogue are left out. Without a catalogue
    // (none loaded) the stored records come back unlinked.
    static List LoadFrom(const std::string& key, const Definitions* catalogue, bool bossList);
    static void SaveTo(const std::string& key, const List& list, bool bossList);
    // The first record with that id; none when no record has it.
    static std::shared_ptr<LegendaryShipSaveData> GetShipSaveData(const List& list,
                                                                  const std::string& id);
    // The records as stored, without the catalogue (the event record kinds resolved).
    static List ReadStored(const std::string& key, bool bossList);
};

class LegendaryShipSaveDataHelper : public ShipSaveList {
public:
    static constexpr const char* kKey = "LegendaryShips";
    static constexpr const char* kNotificationId = "LegendaryShip";

    static List LoadList();
    static void Save(const List& list) { SaveTo(kKey, list, false); }
    // Sets the defeat of the first record with that id (none: nothing happens); an event
    // ship's notification leaves the log. Does not save.
    static void SetDefeat(List& list, const std::string& id, bool value);
};

class BossShipSaveDataHelper : public ShipSaveList {
public:
    static constexpr const char* kKey = "BossShips";
    static constexpr const char* kNotificationId = "BossShip";

    static List LoadList();
    static void Save(const List& list) { SaveTo(kKey, list, true); }
    // As the legendary SetDefeat, then tells the game that the boss was killed.
    static void SetDefeat(List& list, const std::string& id, bool value);
};
