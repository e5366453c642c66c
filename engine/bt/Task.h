#pragma once

#include <string>
#include <string_view>

#include "engine/bt/TaskStatus.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::bt {

class BehaviorTree;
class ParentTask;
class TaskFields;

// A node of a behaviour tree. Game tasks derive from Action or Conditional (leaves), or from
// Composite or Decorator (parents), register their class by name (TaskRegistry) and declare
// their authored fields with BT_FIELDS (TaskFields.h).
//
// Hooks, as the tree runs them:
// - OnAwake: once per task instance, just before the tree's first tick (after the tree was
//   given its content and enabled, so that whoever set the tree up has filled its variables).
// - OnStart: each time the task starts (it was not running).
// - OnUpdate: each tick while it runs, right after OnStart in the tick it starts; answers
//   Success, Failure or Running. Running resumes the task at its next tick, where it left off.
// - OnEnd: when it stops: it answered Success or Failure, or its branch was stopped.
// - OnBehaviorComplete: on every task of the tree when the tree ends (it completed, or it was
//   disabled or given other content).
// - OnReset: restores the authored defaults (the authoring tools' reset); the runtime never
//   calls it while the tree runs, a caller may (BehaviorTree::ResetTasks).
class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnBehaviorComplete() {}
    virtual void OnReset() {}

    // Authored fields (see TaskFields.h; BT_FIELDS writes this override).
    virtual void DeclareFields(TaskFields& fields) {}

    // The tree this task runs in and its owner.
    BehaviorTree* Owner() const { return owner_; }
    GameObject* gameObject() const;
    Transform* transform() const;
    template <class T>
    T* GetComponent() const;

    // Routines run on the tree's component (they stop with its object, not with the task).
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(std::string_view name);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    const std::string& FriendlyName() const { return friendlyName_; }
    void SetFriendlyName(std::string name) { friendlyName_ = std::move(name); }
    // Depth-first place in its tree (the root is 0).
    int ID() const { return id_; }
    // The last answer: Running while it runs, Inactive before its first run or after a stop.
    TaskStatus Status() const { return status_; }
    bool IsRunning() const { return running_; }

    virtual ParentTask* AsParent() { return nullptr; }
    const ParentTask* AsParent() const { return const_cast<Task*>(this)->AsParent(); }

    // ---- used by parent tasks and the tree ----
    // Starts the task when it is not running, then ticks it once.
    TaskStatus Run();
    // Stops a running task (its running children first), with OnEnd.
    void Stop();

private:
    friend class BehaviorTree;
    friend class ExternalBehavior;
    BehaviorTree* owner_ = nullptr;
    std::string friendlyName_;
    int id_ = 0;
    TaskStatus status_ = TaskStatus::Inactive;
    bool running_ = false;
};

}  // namespace engine::bt

#include "engine/core/GameObject.h"

namespace engine::bt {
template <class T>
T* Task::GetComponent() const {
    GameObject* go = gameObject();
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace engine::bt
