#pragma once

#include "game/ai/ships/Enemy.h"

// The allied ship of an encounter that sails with the player (a story or escorted ally). So far
// only the ship itself: it behaves as the AI ship it is built on.
class StoryAlly : public Enemy {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
