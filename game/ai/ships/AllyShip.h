#pragma once

#include "game/ai/ships/Enemy.h"

// An allied AI ship placed in a battle (the convoy role of the role set-up) or spawned by a
// mission: the AI ship, announced to the battle as an ally (EventManager::RegisterAlly) rather
// than as an enemy, with no "Target" of its own and its agent's authored speed. Its hull goes
// wholly on layer "Ally", so its shots go on "PlayerFire".
class AllyShip : public Enemy {
public:
    void SetShipLayer(engine::GameObject* instance) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
};
