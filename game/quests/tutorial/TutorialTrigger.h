#pragma once

#include "engine/core/Behaviour.h"

// A volume of the tutorial (on an object with a trigger collider): each time any collider
// enters it, the playing chapters move on to their next page (TutorialManager::NextChapter).
// It keeps no state, so every entry counts: a chapter that waits for one entry shows the volume
// only with its page (as the second tutorial battle's mark does).
class TutorialTrigger : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
