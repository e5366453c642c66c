/*
 * Wraps the level in a tree variable value and sets it under one name.
 */
#include "game/foundation/scenes/DifficultyLevel.h"

#include "engine/bt/GlobalVariables.h"

void SetDifficultyLevelGlobal(int level) {
    engine::bt::GlobalVariables::Instance().SetVariableValue("DifficultyLevel",
                                                             engine::bt::VariableValue(level));
}
