#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"

// The saved list of legendary (or boss) ships under one key of the save store, as JSON text.
// An unreadable list is logged and read as empty; a list that cannot be written leaves the
// stored one as it was.
template <class Data>
class ShipSaveList {
public:
    using List = std::vector<Data>;

    static List LoadFrom(const std::string& key) {
        const std::string text = SecurePlayerPrefs::GetString(key, "");
        if (text.empty()) return {};
        auto list = Quorvale::Serialize::SerializeToString::JsonDeserializeFromString<List>(text);
        if (!list) {
            engine::Log::Warning("The saved ship list \"" + key + "\" could not be read");
            return {};
        }
        return *list;
    }

    // Sets the defeat of the ship with that id, adding its entry when the list has none.
    static void SetDefeatIn(List& list, const std::string& id, bool defeated) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Data& entry) { return entry.Id == id; });
        if (it == list.end()) {
            Data entry;
            entry.Id = id;
            list.push_back(entry);
            it = list.end() - 1;
        }
        it->Defeated = defeated;
    }

    static void SaveTo(const std::string& key, const List& list) {
        Quorvale::Serialize::SerializeToString::JsonSerializeInto(
            list, [&](const std::string& text) { SecurePlayerPrefs::SetString(key, text); });
    }
};

class LegendaryShipSaveDataHelper : public ShipSaveList<LegendaryShipSaveData> {
public:
    static constexpr const char* kKey = "LegendaryShips";

    static List LoadList() { return LoadFrom(kKey); }
    static void SetDefeat(List& list, const std::string& id, bool defeated) {
        SetDefeatIn(list, id, defeated);
    }
    static void Save(const List& list) { SaveTo(kKey, list); }
};

class BossShipSaveDataHelper : public ShipSaveList<BossShipSaveData> {
public:
    static constexpr const char* kKey = "BossShips";

    static List LoadList() { return LoadFrom(kKey); }
    // Also tells the game that the boss was killed.
    static void SetDefeat(List& list, const std::string& id, bool defeated) {
        SetDefeatIn(list, id, defeated);
        if (defeated) EventManager::BossKilled(id);
    }
    static void Save(const List& list) { SaveTo(kKey, list); }
};
