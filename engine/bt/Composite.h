#pragma once

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// A parent of any number of children that decides which of them run (sequence, selector...).
class Composite : public ParentTask {};

}  // namespace engine::bt
