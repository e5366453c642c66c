#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"

namespace engine::bt {

// Succeeds when `variable` holds the value of `compareTo`, else fails.
class CompareSharedBool : public Conditional {
public:
    SharedBool variable = false;
    SharedBool compareTo = false;
    BT_FIELDS(variable, compareTo)

    TaskStatus OnUpdate() override {
        return variable.Value() == compareTo.Value() ? TaskStatus::Success : TaskStatus::Failure;
    }
};

}  // namespace engine::bt
