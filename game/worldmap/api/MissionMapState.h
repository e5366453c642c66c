/*
 * Lists the world map variants, with None as zero, and gives each value a text name equal to its
 * enumerator.
 */
#pragma once

#include "engine/core/RecordFields.h"

// Which world map the player sails.
enum class MissionMapState : int {
    None = 0,
    MissionMap = 1,
    MissionMap_Christmas = 2,
};

SALTREIGN_ENUM(MissionMapState, "MissionMapState", {MissionMapState::None, "None"},
               {MissionMapState::MissionMap, "MissionMap"},
               {MissionMapState::MissionMap_Christmas, "MissionMap_Christmas"})
