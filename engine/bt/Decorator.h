#pragma once

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// A parent of one child that changes how it runs or what it answers.
class Decorator : public ParentTask {
public:
    int MaxChildren() const override { return 1; }

protected:
    bool HasChild() const { return ChildCount() > 0; }
};

}  // namespace engine::bt
