#pragma once

#include "engine/bt/Composite.h"

namespace engine::bt {

// Runs its children in order while they succeed: fails at the first child that fails,
// succeeds when all have succeeded. A running child is resumed at the next tick.
class Sequence : public Composite {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    int current_ = 0;
};

}  // namespace engine::bt
