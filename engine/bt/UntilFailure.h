#pragma once

#include "engine/bt/Decorator.h"

namespace engine::bt {

// Runs its child again (from the next tick) until it fails, then fails.
class UntilFailure : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
