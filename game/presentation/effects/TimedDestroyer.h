#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Quorvale::Effects {

// Destroys its object in the first frame after more than Deadline seconds of game time (so
// never while the time scale is 0).
class TimedDestroyer : public engine::Behaviour {
public:
    float Deadline = 5.0f;  // seconds
    float counter = 0.0f;   // seconds elapsed

protected:
    void Update() override {
        counter += engine::Time::deltaTime();
        if (counter > Deadline) engine::Object::Destroy(gameObject());
    }
};

}  // namespace Quorvale::Effects
