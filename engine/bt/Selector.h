#pragma once

#include "engine/bt/Composite.h"

namespace engine::bt {

// Runs its children in order until one succeeds: succeeds at the first child that succeeds,
// fails when all have failed. A running child is resumed at the next tick.
class Selector : public Composite {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    int current_ = 0;
};

}  // namespace engine::bt
