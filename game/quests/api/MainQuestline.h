/*
 * Holds the main questline's entries as content and builds the texts that belong to a quest id.
 * Titles and descriptions go through the localisation manager under keys made from the id's name,
 * while captain names and log lines come from fixed English tables. The static functions work from
 * the id alone and never read the entry list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/quests/api/MainQuestID.h"
#include "game/worldmap/api/LocationID.h"

// One entry of the main questline.
struct MainQuestProperties {
    MainQuestID ID = MainQuestID::None;
    int LevelRequired = 0;  // stored player level at which it unlocks
    std::string Enemy;      // ship type of the quest's enemy
    LocationID MissionLocation = static_cast<LocationID>(2);  // the main quest's place
    int Reward = 0;                                           // gold
    int Experience = 0;                                       // carried by the quest's enemy

    SALTREIGN_RECORD("MainQuestProperties", ID, LevelRequired, Enemy, MissionLocation, Reward,
                     Experience)
};

// The main questline, indexed by the profile's main quest index.
class MainQuestline : public engine::ContentRecord {
public:
    std::vector<MainQuestProperties> MainQuestLineProperties;

    // An id without a registered name falls back to its number, so a value of 12 gives "12" and
    // still forms a key.
    static std::string IdName(MainQuestID id) {
        const auto name = engine::EnumName(id);
        return name ? std::string(*name) : std::to_string(static_cast<int>(id));
    }
    static std::string GetQuestTitle(MainQuestID id) {
        // MainQuest3 looks up "Quests/MainQuest3_Title"; renaming an id in the enum's name list
        // therefore changes the key.
        return engine::LocalizationManager::GetTranslation("Quests/" + IdName(id) + "_Title");
    }
    static std::string GetQuestDescription(MainQuestID id) {
        return engine::LocalizationManager::GetTranslation("Quests/" + IdName(id) + "_Description");
    }
    // The captain of each main quest's enemy (not localised); empty for other ids.
    static std::string GetEnemyName(MainQuestID id) {
        static const char* const kNames[] = {"Captain Harlan Voss",     "Captain Mireille Duret",
                                             "Captain Osric Blackwood", "Captain Tobiah Crane",
                                             "Captain Ysolde Marren",   "Captain Lorcan Fisk",
                                             "Captain Benedek Szarv",   "Captain Amara Quill",
                                             "Captain Doran Halloway",  "Captain Severin Rook"};
        // Ids count from MainQuest1, whose value is 2: MainQuest3 is 4, giving index 2, "Captain
        // Osric Blackwood". None and LevelUp give -2 and -1 and fall out at the range test.
        const int i = static_cast<int>(id) - static_cast<int>(MainQuestID::MainQuest1);
        return i >= 0 && i < 10 ? kNames[i] : "";
    }
    static std::string GetLogDescription(MainQuestID id) {
        static const char* const kLines[] = {"Fight the Attackers.",   "Show your Strength.",
                                             "Protect the Shores.",    "Kill the Bounty Hunters.",
                                             "Send a Message.",        "Teach them a Lesson.",
                                             "Plunder the Merchants!", "Defend your Territory.",
                                             "Stop the Incursion.",    "Last Stand."};
        // Same indexing as the captains, so both tables must keep the order of the ids, and their
        // length must match the bound of 10.
        const int i = static_cast<int>(id) - static_cast<int>(MainQuestID::MainQuest1);
        return i >= 0 && i < 10 ? kLines[i] : "";
    }

    SALTREIGN_RECORD("MainQuestline", MainQuestLineProperties)
};
