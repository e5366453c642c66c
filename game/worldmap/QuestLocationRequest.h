#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/worldmap/LocationID.h"

class CustomQuestUIInfo;

// What a quest asks the world map to place: a copy of the quest-menu spot stored as template
// `TemplatePath`, with its popup text, the action run when the player accepts there and, for a
// spot that loads battle scenes, their list. With `NearLocation` set the spot is moved near that
// place, at most `DistanceFromLocation` from it. The map answers the spot's object (none when
// the template does not exist or carries no quest-menu spot).
struct QuestLocationRequest {
    std::string TemplatePath;
    std::shared_ptr<CustomQuestUIInfo> Info;
    std::function<void()> OnAccept;
    std::vector<std::string> Scenes;
    ::LocationID NearLocation = ::LocationID::None;
    float DistanceFromLocation = 0.0f;  // units
};
