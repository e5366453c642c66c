#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "game/liveops/houseads/moregames/TweenDirection.h"

namespace Quorvale::MoreGames {

// Slides an element in to where it stands, and fades its raw image in, on real time. The slide
// starts `From` away from the rest position: to the left (x - From), right (x + From), below
// (y - From, direction Up) or above (y + From, direction Down); None only fades.
class TweenIn : public engine::Behaviour {
public:
    bool FadeIn = true;
    engine::tween::Ease Easing = engine::tween::Ease::OutQuad;
    float Speed = 0.5f;  // s, the slide; the fade takes twice as long
    TweenDirection direction = TweenDirection::Up;
    float From = 100.0f;  // canvas units
    bool DoOnEbable = false;

    void Animate();

    // Where the slide of `direction` starts for an element resting at `rest`.
    static engine::Vector2 StartOffset(TweenDirection direction, float from, engine::Vector2 rest);

protected:
    void OnEnable() override;
};

}  // namespace Quorvale::MoreGames
