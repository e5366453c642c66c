/*
 * Keeps one shared map from names to factories, filled by RegisterFactory and read by Create.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviour::RegisterFactory(std::string name, Factory factory) {
    // Registering a name again replaces its earlier factory.
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    auto it = Factories().find(name);
    // Calling an empty std::function would throw, so an empty factory counts as unregistered.
    if (it == Factories().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace engine
