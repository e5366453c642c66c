#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/bt/Task.h"

namespace engine::bt {

// Task classes by the name tree content gives them ("Sequence", "AttackForward"). The
// runtime's own tasks are always known; game modules register theirs in their registration
// functions:  TaskRegistry::Register<AttackForward>("AttackForward");
class TaskRegistry {
public:
    using Factory = std::function<std::unique_ptr<Task>()>;

    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Task, T>, "tasks derive from engine::bt::Task");
        Add(std::move(name), [] { return std::unique_ptr<Task>(std::make_unique<T>()); });
    }
    static void Add(std::string name, Factory factory);
    // A new task of that class; nullptr when the name is unknown.
    static std::unique_ptr<Task> Create(std::string_view name);
    static bool Has(std::string_view name);
};

// Registers the runtime's own tasks (composites, decorators, HasReceivedEvent). TaskRegistry
// calls it on first use; calling it again does nothing.
void RegisterBuiltInTasks();

}  // namespace engine::bt
