#pragma once

#include "engine/bt/Decorator.h"

namespace engine::bt {

// Answers Failure whatever its finished child answered.
class ReturnFailure : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
