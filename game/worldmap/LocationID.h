#pragma once

// The map places. Only the values that rules name so far are listed; the settlements, islands
// and special places come with the map locations.
enum class LocationID : int {
    None = 0,
    Hub = 1,
    Story_Quest = 22,
    Settlement_Quest = 33,
    COUNT = 36,
};
