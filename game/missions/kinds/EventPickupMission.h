#pragma once

#include "game/missions/kinds/PickupMission.h"

// The collect quest that also plays like an encounter: the player starts at a random node of
// the spawn graph with the encounter's ally beside him, the quest's ships are spawned at the
// node's neighbours (and become the targets of the last destroy record), and the pickups are
// placed only when an objective with a collect record starts. The guards are the authored
// `enemyAmount`. At the end the quest's item is shown in the HUD's panel before the victory.
class EventPickupMission : public PickupMission {
public:
    void StartCurrentObjective() override;
    void MissionComplete() override;

protected:
    void Start() override;
    void ShowVictory() override;
};
