#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/hub/camera/CameraTouchPanel.h"
#include "game/items/harbourtown/PathFollower.h"

// Drives a path follower from the camera's touch panel: in the follower's update phase the
// speed is MaxSpeed x the panel's horizontal drag force and the direction the negated sign of
// that speed (0 counting as positive), so a drag moves the follower against the finger.
class SplineTouchController : public engine::Behaviour {
public:
    engine::Ref<Quorvale::Hub::CameraTouchPanel> CameraTouchPanel;
    float MaxSpeed = 30.0f;  // units per second at a drag force of 1
    engine::Ref<PathFollower> follower;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Step(PathFollower::UpdateMethod phase, float seconds);
};
