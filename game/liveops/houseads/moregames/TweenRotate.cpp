#include "game/liveops/houseads/moregames/TweenRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvale::MoreGames {

void TweenRotate::OnEnable() {
    spin_.Kill();
    const float turn = direction == TweenRotationDirection::Clockwise ? -360.0f : 360.0f;
    spin_ = engine::tween::LocalRotate(transform(), {0, 0, turn}, Speed,
                                       engine::tween::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(engine::tween::Ease::Linear)
                .SetLoops(-1, engine::tween::LoopType::Incremental)
                .SetUpdate(true);
}

void TweenRotate::OnDisable() {
    spin_.Kill();
}

}  // namespace Quorvale::MoreGames
