#pragma once

#include "engine/bt/Decorator.h"

namespace engine::bt {

// Answers Success whatever its finished child answered.
class ReturnSuccess : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
