/*
 * Drives a task through its start, tick and stop, and forwards its scene and coroutine calls to
 * the owning tree. Without an owner those calls do nothing or return null or an empty Coroutine.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ParentTask.h"

namespace engine::bt {

GameObject* Task::gameObject() const {
    return owner_ ? owner_->gameObject() : nullptr;
}

Transform* Task::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

Coroutine Task::StartCoroutine(Routine routine) {
    if (!owner_) return {};
    return owner_->StartCoroutine(std::move(routine));
}

Coroutine Task::StartCoroutine(std::string name, Routine routine) {
    if (!owner_) return {};
    return owner_->StartCoroutine(std::move(name), std::move(routine));
}

void Task::StopCoroutine(std::string_view name) {
    if (owner_) owner_->StopCoroutine(name);
}

void Task::StopCoroutine(const Coroutine& routine) {
    if (owner_) owner_->StopCoroutine(routine);
}

void Task::StopAllCoroutines() {
    if (owner_) owner_->StopAllCoroutines();
}

TaskStatus Task::Run() {
    if (!running_) {
        // Set before OnStart so that the hook already sees its task as running.
        running_ = true;
        status_ = TaskStatus::Running;
        OnStart();
    }
    TaskStatus answer = OnUpdate();
    if (answer == TaskStatus::Running) return answer;
    // Anything but the three answers counts as a failure.
    if (answer != TaskStatus::Success) answer = TaskStatus::Failure;
    // A parent can finish while children still run, as when one child of a Parallel fails. They
    // are stopped first, so their OnEnd comes before the parent's.
    if (ParentTask* parent = AsParent()) parent->StopChildren();
    running_ = false;
    status_ = answer;
    OnEnd();
    return answer;
}

void Task::Stop() {
    // Makes a repeated Stop harmless, which lets StopChildren call it on every child. A child that
    // has finished keeps its Success or Failure, and its OnEnd does not run twice.
    if (!running_) return;
    if (ParentTask* parent = AsParent()) parent->StopChildren();
    running_ = false;
    // State is settled before OnEnd, so the hook can tell a stop (Inactive) from an answer.
    status_ = TaskStatus::Inactive;
    OnEnd();
}

bool ParentTask::AddChild(std::unique_ptr<Task> child) {
    if (!child || ChildCount() >= MaxChildren()) return false;
    children_.push_back(std::move(child));
    return true;
}

void ParentTask::StopChildren() {
    for (auto& child : children_) child->Stop();
}

}  // namespace engine::bt
