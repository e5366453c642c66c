#pragma once

// The kinds of map location.
enum class LocationType : int {
    Hub = 0,
    Settlement = 1,
    DroppedLoot = 2,
    MainQuest = 3,
    Island = 4,
    Treasure = 5,
    TutorialShip = 6,
    StoryQuest = 7,
    FortDefence = 8,
    Custom = 9,
};
