/*
 * Records two sets for the whole process: the classes of the components noted and the names of the
 * scenes requested. The Note calls only add, one call takes a scene back out, and the readers
 * return fresh vectors, so a caller may note more or clear while walking a result.
 */
#include "engine/core/UsageCensus.h"

#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {

struct Seen {
    std::unordered_map<std::type_index, const std::type_info*> components;
    std::set<std::string, std::less<>> scenes;
};

Seen& Census() {
    static Seen seen;
    return seen;
}

}  // namespace

void UsageCensus::NoteComponent(const Component& component) {
    // typeid looks through the reference to the object's dynamic class, and emplace ignores a
    // class already there.
    Census().components.emplace(typeid(component), &typeid(component));
}

void UsageCensus::NoteSceneRequest(std::string_view name) {
    if (Census().scenes.find(name) == Census().scenes.end()) Census().scenes.emplace(name);
}

void UsageCensus::ForgetSceneRequest(std::string_view name) {
    const auto it = Census().scenes.find(name);
    if (it != Census().scenes.end()) Census().scenes.erase(it);
}

std::vector<const std::type_info*> UsageCensus::ComponentTypes() {
    std::vector<const std::type_info*> types;
    for (const auto& entry : Census().components) types.push_back(entry.second);
    return types;
}

std::vector<std::string> UsageCensus::RequestedScenes() {
    return {Census().scenes.begin(), Census().scenes.end()};
}

void UsageCensus::Clear() {
    Census().components.clear();
    Census().scenes.clear();
}

}  // namespace engine
