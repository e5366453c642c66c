#pragma once

#include "engine/bt/Task.h"

namespace engine::bt {

// A leaf task that tests something and answers Success or Failure.
class Conditional : public Task {};

}  // namespace engine::bt
