#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ships/core/Ship.h"

// One ship of a rescue battle held frozen until the player comes near: its behaviour tree off,
// its speed and turn rate 0, its firing cones hidden. Releasing it restores what it had.
class RescueMissionNPC {
public:
    RescueMissionNPC(engine::bt::BehaviorTree* tree, Ship* enemy);

    engine::Ref<engine::bt::BehaviorTree> tree;
    engine::Ref<Ship> enemy;
    float oldSpeed = 0.0f;
    float oldRotationSpeed = 0.0f;
    engine::Ref<engine::GameObject> cones;

    void FreezeNPC();
    void EnableBehavior();
    void ContinueNPC();
};
