#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/Shared.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/VariableStore.h"
#include "engine/core/Behaviour.h"

namespace engine::bt {

class ExternalBehavior;
class ParentTask;

// The behaviour-tree component. Its content is an external tree (a content asset, see
// ExternalBehavior.h); each component makes its own task instances from it. The tree ticks
// once per frame in the update phase while the component is enabled on an active object.
//
// - Enabling the component starts the tree (with `startWhenEnabled`); disabling stops it
//   (running tasks end, every task gets OnBehaviorComplete) or, with `pauseWhenDisabled`,
//   freezes it where it is. A started tree begins at its root.
// - When the root finishes the tree completes (OnBehaviorComplete on every task), unless
//   `restartWhenComplete`: then it starts again at the next tick.
// - SetExternalBehavior puts new content in place of the running one: the old tasks end, the
//   new ones start from the root at the next tick, bound to the owner's variables: variables
//   the owner already holds keep their objects and values, the new content's declarations
//   add the ones it lacks.
// - Variables are read and written by name; writing a name the tree does not declare is
//   ignored.
class BehaviorTree : public Behaviour {
public:
    BehaviorTree();
    BehaviorTree(const BehaviorTree& other);
    ~BehaviorTree() override;

    // Settings (authored on the component).
    bool startWhenEnabled = true;
    bool pauseWhenDisabled = false;
    bool restartWhenComplete = false;

    const std::shared_ptr<engine::bt::ExternalBehavior>& ExternalBehavior() const {
        return external_;
    }
    // Replaces the running content (nullptr empties the tree). Content that cannot be built
    // (unknown task class...) is logged and leaves the tree empty.
    void SetExternalBehavior(std::shared_ptr<engine::bt::ExternalBehavior> behavior);

    // ---- variables ----
    std::shared_ptr<SharedVariable> GetVariable(std::string_view name) const;
    // Copies the value of `variable` into the declared variable of that name (the declared
    // object stays, so bound tasks see the value). Ignored when the tree does not declare it.
    void SetVariable(std::string_view name, const std::shared_ptr<SharedVariable>& variable);
    template <class T>
    void SetVariable(std::string_view name, const Shared<T>& variable) {
        SetVariableValue(name, VariableValue(variable.Value()));
    }
    void SetVariableValue(std::string_view name, const VariableValue& value);
    const std::vector<std::shared_ptr<SharedVariable>>& GetAllVariables() const {
        return variables_.All();
    }

    // ---- events ----
    // Calls every handler registered for `name` on this tree.
    void SendEvent(std::string_view name);
    void RegisterEvent(std::string_view name, const void* owner, std::function<void()> handler);
    void UnregisterEvent(std::string_view name, const void* owner);

    // ---- tasks ----
    Task* RootTask() const { return root_.get(); }
    // The first task of type T in depth-first order; nullptr when there is none.
    template <class T>
    T* FindTask() const {
        T* found = nullptr;
        VisitTasks([&](Task& t) {
            if (!found) found = dynamic_cast<T*>(&t);
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindTasks() const {
        std::vector<T*> out;
        VisitTasks([&](Task& t) {
            if (auto* typed = dynamic_cast<T*>(&t)) out.push_back(typed);
        });
        return out;
    }
    // Calls OnReset on every task (restores their authored defaults).
    void ResetTasks();

    // ---- execution ----
    // Starts the tree (or resumes a paused one).
    void EnableBehavior();
    // Stops the tree, or freezes it with `pause`.
    void DisableBehavior(bool pause = false);
    // Running while the tree executes (or is paused), the root's answer once it completed,
    // Inactive before it started or after it was stopped.
    TaskStatus ExecutionStatus() const { return executionStatus_; }
    bool IsExecuting() const { return executing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    // One step of the tree: what the frame loop calls once per frame.
    void Tick();

    void Update() override;
    Component* CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void VisitTasks(const std::function<void(Task&)>& visit) const;
    void StopExecution();
    void Retire(std::unique_ptr<Task> root);
    std::string Describe() const;

    std::shared_ptr<engine::bt::ExternalBehavior> external_;
    VariableStore variables_;
    struct Handler {
        const void* owner;
        std::function<void()> call;
    };
    std::map<std::string, std::vector<Handler>, std::less<>> events_;
    std::unique_ptr<Task> root_;
    std::vector<std::unique_ptr<Task>> retired_;  // replaced while ticking, freed after the tick
    TaskStatus executionStatus_ = TaskStatus::Inactive;
    bool executing_ = false;
    bool paused_ = false;
    bool awoken_ = false;
    int busy_ = 0;  // inside a tick or an event: replaced tasks wait in retired_
};

}  // namespace engine::bt
