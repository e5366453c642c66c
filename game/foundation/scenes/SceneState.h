#pragma once

#include "engine/serial/Fields.h"

// Where the player is: the scene set the scene loader loaded last.
enum class SceneState : int {
    None = 0,  // until the first scene set is loaded
    Hub = 1,
    MissionMap = 2,
    Endless = 3,
    FortDefence = 4,
    BattleMap = 5,
    Custom = 6,
};

SALTREIGN_ENUM(SceneState, "SceneState", {SceneState::None, "None"}, {SceneState::Hub, "Hub"},
               {SceneState::MissionMap, "MissionMap"}, {SceneState::Endless, "Endless"},
               {SceneState::FortDefence, "FortDefence"}, {SceneState::BattleMap, "BattleMap"},
               {SceneState::Custom, "Custom"})

// The weather of a battle asked for from the world map.
enum class CampaignMap : int {
    Default = 0,
    Sunny = 1,
    Overcast = 2,
    Snow = 3,
};

SALTREIGN_ENUM(CampaignMap, "CampaignMap", {CampaignMap::Default, "Default"},
               {CampaignMap::Sunny, "Sunny"}, {CampaignMap::Overcast, "Overcast"},
               {CampaignMap::Snow, "Snow"})
