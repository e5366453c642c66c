#pragma once

#include "engine/core/Behaviour.h"

namespace Quorvale::Hub {

// One per hub scene set. On creation it marks the save store so that Continue resumes in the
// hub ("LoadHub" 1), tells every active quest that the player entered the hub and offers the
// one-time special reward; when enabled it makes the hub the purchase location; at start it
// announces the session's start (once per run) and the return to the hub.
class HubManager : public engine::Behaviour {
public:
    static constexpr const char* kSpecialRewardKey = "SpecialReward12-2018";

    // A developer control: restarts the world map's tutorial.
    void TESTLoadTutorial();
    // The harbour's tutorial control: loads the scene set of the saved tutorial step (the map,
    // a tutorial battle or the harbour, whose own tutorial then opens that step).
    void ResumeTutorial();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    virtual void InitQuests();
};

}  // namespace Quorvale::Hub
