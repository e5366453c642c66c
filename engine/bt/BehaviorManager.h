#pragma once

#include <string_view>
#include <vector>

namespace engine::bt {

class BehaviorTree;

// Knows every running tree (started and not paused), for messages to all of them.
class BehaviorManager {
public:
    // The running trees, in the order they started.
    static const std::vector<BehaviorTree*>& BehaviorTrees();
    // Sends the named event to every running tree.
    static void SendEvent(std::string_view name);

private:
    friend class BehaviorTree;
    static void Add(BehaviorTree& tree);
    static void Remove(BehaviorTree& tree);
};

}  // namespace engine::bt
