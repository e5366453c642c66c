#pragma once

#include "game/quests/tutorial/TutorialTrigger.h"

// A tutorial volume that rides on the player's ship: Initialize makes it a child of the scene's
// first player ship, five units behind the ship's origin along its forward axis, unturned. Like
// any tutorial volume, every entry into it moves the tutorial on to its next page. (The
// tutorial's scene data calls Initialize.)
class PerpendicularCheckTrigger : public TutorialTrigger {
public:
    // False when the scene has no player ship (the volume then stays where it is).
    bool Initialize();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
