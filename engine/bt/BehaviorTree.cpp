/*
 * Builds a tree of tasks from shared content, steps it once per frame and routes named events to
 * the tasks that registered for them. Its state lives in three flags: executing_ stays set through
 * a pause, paused_ qualifies it, and awoken_ records that the current tasks have had OnAwake.
 * Tasks may call back into the tree, so ticks, events and stops hold a BusyScope. Under it a
 * replaced root waits in retired_ instead of being destroyed while its methods are still on the
 * stack.
 */
#include "engine/bt/BehaviorTree.h"

#include <algorithm>

#include "engine/bt/BehaviorManager.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/bt/ParentTask.h"
#include "engine/core/GameObject.h"

namespace engine::bt {

namespace {
// Marks the tree busy for the scope: tasks replaced meanwhile are freed at its end.
class BusyScope {
public:
    BusyScope(int& depth, std::vector<std::unique_ptr<Task>>& retired)
        : depth_(depth), retired_(retired) {
        ++depth_;
    }
    ~BusyScope() {
        // Scopes nest: an event sent from inside a tick takes the depth through 1, 2, 1, 0, and
        // the retired tasks are freed only at 0.
        if (--depth_ == 0) retired_.clear();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& depth_;
    std::vector<std::unique_ptr<Task>>& retired_;
};
}  // namespace

BehaviorTree::BehaviorTree() = default;

BehaviorTree::BehaviorTree(const BehaviorTree& other)
    : Behaviour(other),
      startWhenEnabled(other.startWhenEnabled),
      pauseWhenDisabled(other.pauseWhenDisabled),
      restartWhenComplete(other.restartWhenComplete),
      external_(other.external_) {
    // The clones must exist before Instantiate, which binds the new tasks to this copy's variables
    // and not to those of the other tree. Flags and event handlers are not copied, so the copy
    // begins inactive.
    for (const auto& variable : other.variables_.All()) variables_.Declare(variable->Clone());
    if (external_) root_ = external_->Instantiate(*this, variables_);
}

BehaviorTree::~BehaviorTree() {
    BehaviorManager::Remove(*this);
    // Tasks unregister their event handlers as they go, while the handler table still lives.
    root_.reset();
    retired_.clear();
}

Component* BehaviorTree::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

std::string BehaviorTree::Describe() const {
    return gameObject() ? "BehaviorTree on \"" + gameObject()->name() + "\"" : "BehaviorTree";
}

void BehaviorTree::SetExternalBehavior(std::shared_ptr<engine::bt::ExternalBehavior> behavior) {
    // The old tasks get their end calls while their content and root are still in place.
    StopExecution();
    external_ = std::move(behavior);
    if (external_) {
        for (const auto& declared : external_->Variables()) {
            auto held = variables_.Get(declared->Name());
            // If the owner holds a float Speed of 7 and the content declares a float Speed of 5,
            // the 7 stays. A held variable of another type does not count, and a clone of the
            // declaration is declared.
            if (!held || held->Type() != declared->Type()) variables_.Declare(declared->Clone());
        }
    }
    auto root = external_ ? external_->Instantiate(*this, variables_) : nullptr;
    Retire(std::move(root_));
    root_ = std::move(root);
    // The new tasks have not had OnAwake yet; clearing this makes the next Tick call it before
    // they run.
    awoken_ = false;
    executionStatus_ = TaskStatus::Inactive;
    // This only marks the tree as running; no task runs before the next Tick.
    if (root_ && startWhenEnabled && gameObject() && isActiveAndEnabled()) EnableBehavior();
}

void BehaviorTree::Retire(std::unique_ptr<Task> root) {
    // When nothing is busy the root is not stored, and the parameter frees it on return.
    if (root && busy_ > 0) retired_.push_back(std::move(root));
}

std::shared_ptr<SharedVariable> BehaviorTree::GetVariable(std::string_view name) const {
    return variables_.Get(name);
}

void BehaviorTree::SetVariable(std::string_view name,
                               const std::shared_ptr<SharedVariable>& variable) {
    if (variable) variables_.WriteOrReport(name, *variable, Describe());
}

void BehaviorTree::SetVariableValue(std::string_view name, const VariableValue& value) {
    variables_.WriteOrReport(name, value, Describe());
}

void BehaviorTree::SendEvent(std::string_view name) {
    auto it = events_.find(name);
    if (it == events_.end()) return;
    BusyScope busy(busy_, retired_);
    // The copy is needed because a handler may register or unregister, which changes the vector or
    // erases its map entry during the walk.
    const std::vector<Handler> snapshot = it->second;
    for (const Handler& handler : snapshot) {
        // A handler may have been taken out by an earlier one (its task ended).
        auto live = events_.find(name);
        if (live == events_.end()) return;
        const bool registered =
            std::any_of(live->second.begin(), live->second.end(),
                        [&](const Handler& h) { return h.owner == handler.owner; });
        if (registered) handler.call();
    }
}

void BehaviorTree::RegisterEvent(std::string_view name, const void* owner,
                                 std::function<void()> handler) {
    auto it = events_.find(name);
    if (it == events_.end()) it = events_.emplace(std::string(name), std::vector<Handler>{}).first;
    // An owner may register more than once for a name; UnregisterEvent then takes out all its
    // entries for that name together.
    it->second.push_back({owner, std::move(handler)});
}

void BehaviorTree::UnregisterEvent(std::string_view name, const void* owner) {
    auto it = events_.find(name);
    if (it == events_.end()) return;
    std::erase_if(it->second, [&](const Handler& h) { return h.owner == owner; });
    // Names without handlers leave the table, which is why SendEvent looks the name up again
    // before each call.
    if (it->second.empty()) events_.erase(it);
}

void BehaviorTree::VisitTasks(const std::function<void(Task&)>& visit) const {
    std::vector<Task*> stack;
    if (root_) stack.push_back(root_.get());
    while (!stack.empty()) {
        Task* task = stack.back();
        stack.pop_back();
        visit(*task);
        if (const ParentTask* parent = task->AsParent()) {
            const auto& children = parent->Children();
            // Pushed in reverse so that the first child is popped first: children A and B go on as
            // B, A, and all of A's descendants are visited before B.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                stack.push_back(it->get());
            }
        }
    }
}

void BehaviorTree::ResetTasks() {
    VisitTasks([](Task& t) { t.OnReset(); });
}

void BehaviorTree::EnableBehavior() {
    if (!root_) return;
    // A pause left executing_, the status and the tasks untouched, so resuming only clears the
    // flag and lists the tree again; it goes on where it was.
    if (paused_) {
        paused_ = false;
        BehaviorManager::Add(*this);
        return;
    }
    if (executing_) return;
    executing_ = true;
    executionStatus_ = TaskStatus::Running;
    BehaviorManager::Add(*this);
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (!executing_) return;
    if (pause) {
        if (!paused_) {
            paused_ = true;
            BehaviorManager::Remove(*this);
        }
        return;
    }
    StopExecution();
}

void BehaviorTree::StopExecution() {
    if (!executing_) return;
    BusyScope busy(busy_, retired_);
    // The flags change before any task is told, so a task hook that stops the tree again returns
    // at the first check.
    executing_ = false;
    paused_ = false;
    executionStatus_ = TaskStatus::Inactive;
    BehaviorManager::Remove(*this);
    if (root_) root_->Stop();
    // Tasks that never had OnAwake get no OnBehaviorComplete either.
    if (awoken_) VisitTasks([](Task& t) { t.OnBehaviorComplete(); });
}

void BehaviorTree::Tick() {
    if (!executing_ || paused_ || !root_) return;
    BusyScope busy(busy_, retired_);
    // Remembered to notice a replaced root after task code has run. The busy scope keeps the old
    // root alive in retired_, so a new root cannot reuse its address and pass the comparison.
    Task* root = root_.get();
    if (!awoken_) {
        awoken_ = true;
        VisitTasks([](Task& t) { t.OnAwake(); });
        // A creation hook may have stopped the tree or replaced its content.
        if (!executing_ || paused_ || root != root_.get()) return;
    }
    const TaskStatus answer = root->Run();
    // If the tree was stopped or given new content during Run, the answer belongs to a run that is
    // already over and must not overwrite the new state.
    if (answer == TaskStatus::Running || root != root_.get() || !executing_) return;
    // executing_ and the Running status stay set, so the tree remains listed and no task gets
    // OnBehaviorComplete between rounds.
    if (restartWhenComplete) return;  // the root starts again at the next tick
    executing_ = false;
    executionStatus_ = answer;
    BehaviorManager::Remove(*this);
    VisitTasks([](Task& t) { t.OnBehaviorComplete(); });
}

void BehaviorTree::Update() {
    Tick();
}

void BehaviorTree::OnEnable() {
    // A tree frozen by a pause resumes here even when startWhenEnabled is off.
    if (paused_ || startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() {
    DisableBehavior(pauseWhenDisabled);
}

}  // namespace engine::bt
