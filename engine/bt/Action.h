#pragma once

#include "engine/bt/Task.h"

namespace engine::bt {

// A leaf task that does something: move, fire, set a value.
class Action : public Task {};

}  // namespace engine::bt
