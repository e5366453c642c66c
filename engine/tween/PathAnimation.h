#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// A path animation placed on an object: moves it through `waypoints` in `duration` seconds,
// `loops` times (-1 for ever), from its first frame. `OnStepComplete` is raised at the end of
// every pass when `hasOnStepComplete` is set.
class PathAnimation : public Behaviour {
public:
    std::vector<Vector3> waypoints;
    float duration = 1.0f;
    int loops = 1;
    bool hasOnStepComplete = false;
    Event<> OnStepComplete;

    Tween& tween() { return tween_; }

    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDestroy() override { tween_.Kill(); }

private:
    Tween tween_;
};

}  // namespace engine::tween
