#pragma once

#include "engine/bt/Decorator.h"

#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"

namespace engine::bt {

// Runs its child `count` times, or for ever, one run after the other (a new run starts at
// the next tick); answers what the last run answered. With `endOnFailure` a failed run ends it.
class Repeater : public Decorator {
public:
    SharedInt count = 1;
    SharedBool repeatForever = false;
    SharedBool endOnFailure = false;
    BT_FIELDS(count, repeatForever, endOnFailure)

    void OnStart() override { executions_ = 0; }
    TaskStatus OnUpdate() override;

private:
    int executions_ = 0;
};

}  // namespace engine::bt
