#pragma once

#include "engine/bt/Composite.h"

#include <vector>

namespace engine::bt {

// Ticks all of its children together: fails as soon as one fails (the others are stopped),
// succeeds when every child has succeeded.
class Parallel : public Composite {
public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<bool> done_;
};

}  // namespace engine::bt
