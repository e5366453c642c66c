#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace Quorvale::UI {

// A looping shader time value for a shine sweep: "_time" runs from Min up to Min + Max and
// wraps, on game time (it stops while the game is paused).
class BlingShaderAnim : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> Mat;
    float Speed = 1.0f;
    float Max = 1.0f;
    float Min = 0.0f;
    float _time = 0.0f;

    void Update() override;
};

}  // namespace Quorvale::UI
