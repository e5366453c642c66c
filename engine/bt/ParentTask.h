#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "engine/bt/Task.h"

namespace engine::bt {

// A task with children. Its OnUpdate drives them with RunChild: a child that answers Running
// is resumed at the next tick; a child that is not running is started again when run.
class ParentTask : public Task {
public:
    virtual int MaxChildren() const { return INT_MAX; }
    const std::vector<std::unique_ptr<Task>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // False (the child is dropped) when the task has no room for another child.
    bool AddChild(std::unique_ptr<Task> child);

    ParentTask* AsParent() override { return this; }

protected:
    TaskStatus RunChild(int index) { return children_[static_cast<std::size_t>(index)]->Run(); }
    // Stops every running child (with their OnEnd).
    void StopChildren();

private:
    friend class Task;
    std::vector<std::unique_ptr<Task>> children_;
};

}  // namespace engine::bt
