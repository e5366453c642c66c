#pragma once

#include "game/ai/ships/EnemyFireable.h"

// The weapon group of a story ally: fired like an AI ship's group, but every shot goes on
// layer "PlayerFire" and the group aims at whatever its ship chose (SetTarget(transform)),
// never at the player.
class AllyFireable : public EnemyFireable {
public:
    // true clears the target; false changes nothing.
    void SetTarget(bool reset);
    void SetTarget(engine::Transform* target);

    void SetLayer(engine::GameObject* instance) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
