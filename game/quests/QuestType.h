#pragma once

// The kind of a quest's task.
enum class QuestType : int {
    Kill = 0,
    Collect = 1,
    Deliver = 2,
    ReachLocation = 3,
    ReachLevel = 4,
    Custom = 5,
};
