#pragma once

// The treasure quests; None ends the list.
enum class TreasureID : int {
    Treasure_1 = 0,
    Treasure_2 = 1,
    Treasure_3 = 2,
    Treasure_4 = 3,
    Treasure_5 = 4,
    Treasure_6 = 5,
    Treasure_7 = 6,
    Treasure_8 = 7,
    Treasure_9 = 8,
    Treasure_10 = 9,
    None = 10,
};
