#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/liveops/houseads/moregames/TweenDirection.h"

namespace Quorvale::MoreGames {

// Spins an element about the screen axis without end while it is enabled, on real time: one
// turn every `Speed` seconds. Enabling it again restarts the spin rather than adding a second.
class TweenRotate : public engine::Behaviour {
public:
    float Speed = 1.0f;  // s per full turn
    TweenRotationDirection direction = TweenRotationDirection::Clockwise;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::tween::TweenHandle spin_;
};

}  // namespace Quorvale::MoreGames
