#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/missions/kinds/DynamicMission.h"

// The mission of an authored battle whose enemies stand in the scene in groups, one wave per
// objective. It takes no encounter from the world map and spawns nothing: its start makes a
// fresh encounter record of the player's level that ignores death (the kill count never ends
// this battle; the end screen pays this record), then plays the objectives of the base
// mission. Each objective, when it starts, first gathers the target groups of its destroy
// conditions from the scene and then begins, so its conditions count the wave's ships (and
// release them from the pause the gathering put on them).
class DestroyWaveMission : public DynamicMission {
public:
    std::vector<engine::Ref<engine::Transform>> targets;  // authored; read by no operation

    // Gathers the target groups of the destroy conditions of objective CurrentObjectiveIndex +
    // offset.
    void SetActiveWave(int offset);
    void StartCurrentObjective() override;

    engine::Component* CloneInto(engine::GameObject& target) const override;

protected:
    void Awake() override {}
    void Start() override;
};
