/*
 * Numbers the story questline's entries and pairs each id with the name that StoryQuestline builds
 * its localisation keys from.
 */
#pragma once

#include "engine/core/RecordFields.h"

// The entries of the story questline, by id.
enum class StoryQuestID : int {
    None = 0,
    // Marks a slot that waits for a level or for acceptance, not a story quest to play; CheckLine
    // fills the slot with it.
    LevelUp = 1,
    StoryQuest1 = 2,
    StoryQuest2 = 3,
    StoryQuest3 = 4,
    StoryQuest4 = 5,
    StoryQuest5 = 6,
    StoryQuest6 = 7,
    StoryQuest7 = 8,
    StoryQuest8 = 9,
    StoryQuest9 = 10,
    StoryQuest10 = 11,
};

SALTREIGN_ENUM(
    StoryQuestID, "StoryQuestID", {StoryQuestID::None, "None"}, {StoryQuestID::LevelUp, "LevelUp"},
    {StoryQuestID::StoryQuest1, "StoryQuest1"}, {StoryQuestID::StoryQuest2, "StoryQuest2"},
    {StoryQuestID::StoryQuest3, "StoryQuest3"}, {StoryQuestID::StoryQuest4, "StoryQuest4"},
    {StoryQuestID::StoryQuest5, "StoryQuest5"}, {StoryQuestID::StoryQuest6, "StoryQuest6"},
    {StoryQuestID::StoryQuest7, "StoryQuest7"}, {StoryQuestID::StoryQuest8, "StoryQuest8"},
    {StoryQuestID::StoryQuest9, "StoryQuest9"}, {StoryQuestID::StoryQuest10, "StoryQuest10"})
