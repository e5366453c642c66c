#pragma once

// The kinds of building whose level the hub applies.
enum class BuildingType : int {
    Hub = 0,
    Settlement = 1,
};
