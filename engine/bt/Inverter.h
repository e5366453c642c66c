#pragma once

#include "engine/bt/Decorator.h"

namespace engine::bt {

// Answers Failure for a child's Success and Success for its Failure.
class Inverter : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
