#pragma once

#include "engine/core/RecordFields.h"

// The entries of the main questline, by id. LevelUp marks a slot that waits for a level or
// for acceptance.
enum class MainQuestID : int {
    None = 0,
    LevelUp = 1,
    MainQuest1 = 2,
    MainQuest2 = 3,
    MainQuest3 = 4,
    MainQuest4 = 5,
    MainQuest5 = 6,
    MainQuest6 = 7,
    MainQuest7 = 8,
    MainQuest8 = 9,
    MainQuest9 = 10,
    MainQuest10 = 11,
};

SALTREIGN_ENUM(MainQuestID, "MainQuestID", {MainQuestID::None, "None"},
               {MainQuestID::LevelUp, "LevelUp"}, {MainQuestID::MainQuest1, "MainQuest1"},
               {MainQuestID::MainQuest2, "MainQuest2"}, {MainQuestID::MainQuest3, "MainQuest3"},
               {MainQuestID::MainQuest4, "MainQuest4"}, {MainQuestID::MainQuest5, "MainQuest5"},
               {MainQuestID::MainQuest6, "MainQuest6"}, {MainQuestID::MainQuest7, "MainQuest7"},
               {MainQuestID::MainQuest8, "MainQuest8"}, {MainQuestID::MainQuest9, "MainQuest9"},
               {MainQuestID::MainQuest10, "MainQuest10"})
