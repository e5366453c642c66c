#pragma once

#include "game/ai/ships/Enemy.h"

// An AI ship that does not start by itself: SetEnemy gives it its hull type and difficulty
// factor and then starts it as any AI ship.
class EndlessAI : public Enemy {
public:
    float diffModifier = 1.0f;

    // `type` is a ShipType value; `hasAimbot` has no effect.
    void SetEnemy(int type, float statsModifier, bool hasAimbot);
    float GetDifficultyModifier() override { return diffModifier; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override {}
};
