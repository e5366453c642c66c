#pragma once

// The kinds of pick-up dropped in a battle.
enum class PickupType : int {
    None = 0,
    Health = 1,
    Firebarrel = 2,
    FireWall = 3,
};
