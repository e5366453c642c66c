#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Quorvale::UI {

// Spins its target by `speed` degrees per frame about its own axes, or with EnableWobble sets
// its world angles to cos(t * speed) * WobbleAmount + Offset per axis (t: real time).
class UIRotate : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;  // own transform when unset
    engine::Vector3 speed{};                // degrees per frame; wobble: radians per second
    bool EnableWobble = false;
    engine::Vector3 Offset{};        // degrees
    engine::Vector3 WobbleAmount{};  // degrees

protected:
    void Awake() override {
        if (!target) target = transform();
    }
    void Update() override;
};

}  // namespace Quorvale::UI
