#pragma once

// Which world map the player sails.
enum class MissionMapState : int {
    None = 0,
    MissionMap = 1,
    MissionMap_Christmas = 2,
};
