/*
 * Wraps the ship in a Ref and stores it under one fixed key of the shared behaviour-tree
 * variables.
 */
#include "game/ships/control/PlayerForAI.h"

#include "engine/bt/GlobalVariables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

void SetupPlayerForAI(engine::GameObject* player) {
    engine::bt::GlobalVariables::Instance().SetVariableValue(
        "Player", engine::bt::VariableValue(engine::Ref<engine::GameObject>(player)));
}
