#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/worldmap/api/LocationID.h"

class CustomQuestUIInfo;
class SettlementQuestMissionData;

// What a quest asks the world map to place: a copy of the quest-menu spot stored as template
// `TemplatePath`, with its popup text, the action run when the player accepts there and, for a
// spot that loads battle scenes, their list. With `NearLocation` set the spot is moved near that
// place, at most `DistanceFromLocation` from it; with `OnlyNearLocation` nothing is placed when
// that place is not on the map, and the spot stands on the circle of that radius around it. With
// `RandomRadius` above 0 it is moved to a random reachable point within that radius of the map's
// origin. `TriggerRadiusFactor` scales the spot's trigger. A dialogue spot (which plays a chapter
// instead of a popup) is handed `Record`, the quest it completes. The map answers the spot's
// object (none when the template does not exist or carries no quest spot).
struct QuestLocationRequest {
    std::string TemplatePath;
    std::shared_ptr<CustomQuestUIInfo> Info;
    std::function<void()> OnAccept;
    std::vector<std::string> Scenes;
    ::LocationID NearLocation = ::LocationID::None;
    float DistanceFromLocation = 0.0f;  // units
    bool OnlyNearLocation = false;
    float RandomRadius = 0.0f;  // units
    float TriggerRadiusFactor = 1.0f;
    std::shared_ptr<SettlementQuestMissionData> Record;
};
