/*
 * Keeps one process-wide list of tree pointers, which trees enter and leave through Add and
 * Remove, and passes named events to the trees on it. The list owns nothing: a tree leaves it on
 * pause, stop, completion and destruction, so no entry outlives its tree.
 */
#include "engine/bt/BehaviorManager.h"

#include <algorithm>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Ref.h"

namespace engine::bt {

namespace {
std::vector<BehaviorTree*>& Running() {
    static std::vector<BehaviorTree*> trees;
    return trees;
}
}  // namespace

const std::vector<BehaviorTree*>& BehaviorManager::BehaviorTrees() {
    return Running();
}

void BehaviorManager::SendEvent(std::string_view name) {
    // A handler may stop or destroy trees: walk a snapshot of handles.
    std::vector<Ref<BehaviorTree>> snapshot(Running().begin(), Running().end());
    for (const auto& ref : snapshot) {
        BehaviorTree* tree = ref.Get();
        // The check is made at delivery time, so a tree that an earlier handler stopped or paused
        // is passed over.
        if (tree && tree->IsExecuting()) tree->SendEvent(name);
    }
}

void BehaviorManager::Add(BehaviorTree& tree) {
    auto& trees = Running();
    // A tree already listed keeps its place and gets each event once.
    if (std::find(trees.begin(), trees.end(), &tree) == trees.end()) trees.push_back(&tree);
}

void BehaviorManager::Remove(BehaviorTree& tree) {
    std::erase(Running(), &tree);
}

}  // namespace engine::bt
