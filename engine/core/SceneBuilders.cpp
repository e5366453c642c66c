/*
 * Holds one registry of scene builders, looked up by scene name, and a separate ordered list whose
 * positions serve as build indices.
 */
#include "engine/core/SceneBuilders.h"

#include <algorithm>
#include <map>

#include "engine/core/ContentCatalogue.h"

namespace engine {
namespace {
struct BuilderRegistry {
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, SceneBuilders::Builder, std::less<>> builders;
    std::vector<std::string> buildList;
};
BuilderRegistry& BuildersR() {
    // Created on first use, so RegisterScene objects in other source files can register during
    // static initialisation in any order.
    static BuilderRegistry registry;
    return registry;
}
}  // namespace

void SceneBuilders::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    BuildersR().builders[std::move(name)] = std::move(builder);
}

void SceneBuilders::Unregister(std::string_view name) {
    auto it = BuildersR().builders.find(name);
    if (it != BuildersR().builders.end()) BuildersR().builders.erase(it);
}

bool SceneBuilders::Has(std::string_view name) {
    return Find(name) != nullptr;
}

const SceneBuilders::Builder* SceneBuilders::Find(std::string_view name) {
    auto it = BuildersR().builders.find(name);
    // The pointer is good until that name is unregistered; callers that run foreign code meanwhile
    // should copy the builder.
    return it == BuildersR().builders.end() ? nullptr : &it->second;
}

std::vector<std::string> ContentCatalogue::SceneNames() {
    std::vector<std::string> names;
    // The map yields the names in sorted order, not in order of registration.
    for (const auto& entry : BuildersR().builders) names.push_back(entry.first);
    return names;
}

void SceneBuilders::SetBuildList(std::vector<std::string> names) {
    BuildersR().buildList = std::move(names);
}

const std::vector<std::string>& SceneBuilders::BuildList() {
    return BuildersR().buildList;
}

int SceneBuilders::BuildIndexOf(std::string_view name) {
    const auto& list = BuildersR().buildList;
    auto it = std::find(list.begin(), list.end(), name);
    // A name listed twice gives its first position.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string SceneBuilders::NameAt(int buildIndex) {
    const auto& list = BuildersR().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(buildIndex)];
}

}  // namespace engine
