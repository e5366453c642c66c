#pragma once

#include "engine/core/Behaviour.h"

// A volume of the tutorial (on an object with a trigger collider): each time any collider
// enters it, the playing chapters move on to their next page (TutorialManager::NextChapter).
// It keeps no state, so every entry counts. (The tutorial's own volumes come with The
// tutorial: manager and menus, the event tracker, the battle, map and equipment lessons.)
class TutorialTrigger : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
