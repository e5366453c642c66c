#pragma once

#include "engine/core/RecordFields.h"

// Where a scripted story ship stands in its script.
enum class StoryEnemyState : int {
    None = 0,
    Waiting = 1,
    Moving = 2,
    Hostile = 3,
};

SALTREIGN_ENUM(StoryEnemyState, "StoryEnemyState", {StoryEnemyState::None, "None"},
               {StoryEnemyState::Waiting, "Waiting"}, {StoryEnemyState::Moving, "Moving"},
               {StoryEnemyState::Hostile, "Hostile"})
