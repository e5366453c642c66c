#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"

// Is `Target` strictly closer than `Distance` (measured flat with `DiscardY`)? Failure without a
// target.
class WithinRange : public engine::bt::Conditional {
public:
    engine::bt::SharedTransform Target;
    float Distance = 0.0f;  // units
    bool DiscardY = false;
    BT_FIELDS(Target, Distance, DiscardY)

    engine::bt::TaskStatus OnUpdate() override;
};
