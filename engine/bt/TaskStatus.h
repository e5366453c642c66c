#pragma once

namespace engine::bt {

// What a task answers when it is ticked. The numbers are part of the contract: tree content
// and game code compare them.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

}  // namespace engine::bt
