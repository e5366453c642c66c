#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Player;

// The statistics of the battle it sits in: the destruction reward of every enemy or allied
// ship sunk (the authored value of its enemy ship record; other kills count nothing) and the
// hull the player's ship has lost so far. The last one created is `Instance`; it reads as empty
// once its battle is unloaded.
class GameStats : public engine::Behaviour {
public:
    static engine::Ref<GameStats>& Instance();

    float TotalPickedUpCash = 0.0f;
    float TotalPickedUpGold = 0.0f;
    int UnitsDestroyed = 0;
    engine::Ref<::Player> player;

    void Awake() override;
    void OnDestroy() override;

    // The player's hull lost: its start value minus its current one, rounded; 0 without a
    // registered player or its health.
    int DamageCost() const;
    void RegisterPlayer(engine::Transform* node);

private:
    void ShipKilled(engine::Transform* node);
};
