#pragma once

#include <functional>

#include "game/quests/Factions.h"

// What the battle end screen needs of the quests and of the player's premium status, which live
// above this library. The start-up (game/startup) sets the quest pieces; a piece left empty
// gives the neutral answer noted.
struct EndScreenServices {
    // Every active kill quest against the faction advances by the amount (nothing when unset).
    std::function<void(Factions faction, int amount)> HandleProgression;
    // The experience of the active main / story quest (0 when unset or no quest).
    std::function<int()> MainQuestExperience;
    std::function<int()> StoryQuestExperience;
    // The gold reward of the questline entry at the profile's current main / story index (0).
    std::function<int()> MainQuestReward;
    std::function<int()> StoryQuestReward;
    // Empties the main quest slot; rebuilds the story quest slot (nothing when unset).
    std::function<void()> ClearMainQuest;
    std::function<void()> CheckStoryQuest;
    // The story slot's quest id (StoryQuestID value; 0 = none when unset).
    std::function<int()> ActiveStoryQuest;
    // An active settlement quest is a convoy quest (no when unset).
    std::function<bool()> ConvoySettlementQuestActive;

    static EndScreenServices& Current();
    static void Set(EndScreenServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
