#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Shadow.h"

namespace Quorvale::UI {

// Pulses the alpha of the outlines on its object between 0 and each one's own alpha, on real
// time: alpha = (cos(t * Speed) + 1) / 2 * the alpha it had when this component was created.
class OutlinePulse : public engine::Behaviour {
public:
    struct PulsedOutline {
        engine::Ref<engine::Outline> outline;
        engine::Color startColor;
    };

    std::vector<PulsedOutline> outlines;
    float Speed = 1.0f;  // radians per second

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quorvale::UI
