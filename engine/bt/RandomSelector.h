#pragma once

#include "engine/bt/Composite.h"

#include <vector>

namespace engine::bt {

// A selector that tries its children in a new random order each time it starts (drawn
// from the engine's shared Random).
class RandomSelector : public Composite {
public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<int> order_;
    std::size_t current_ = 0;
};

}  // namespace engine::bt
