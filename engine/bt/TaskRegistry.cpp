#include "engine/bt/TaskRegistry.h"

#include <map>

namespace engine::bt {

namespace {
std::map<std::string, TaskRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, TaskRegistry::Factory, std::less<>> factories;
    return factories;
}

// The built-in tasks go in before anything else (so a game class registered under one of
// their names replaces it). Main thread only; the flag is set first because registering
// comes back through Add.
void EnsureBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBuiltInTasks();
}
}  // namespace

void TaskRegistry::Add(std::string name, Factory factory) {
    EnsureBuiltIns();
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<Task> TaskRegistry::Create(std::string_view name) {
    EnsureBuiltIns();
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

bool TaskRegistry::Has(std::string_view name) {
    EnsureBuiltIns();
    return Factories().contains(name);
}

}  // namespace engine::bt
