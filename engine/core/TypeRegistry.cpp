/*
 * Holds one process-wide table from class name to runtime type, factories and a subclass test, and
 * answers the lookups that the header's templates build on. Registering a record class leaves both
 * component pointers null, and registering a component class leaves the record factory empty, so
 * the filled slots tell the two kinds apart. A name is found by tree search, but finding the name
 * of a type walks the table.
 */
#include "engine/core/TypeRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    const std::type_info* type = nullptr;
    std::any recordFactory;
    Component* (*componentFactory)(GameObject&) = nullptr;
    bool (*componentTest)(const Component&) = nullptr;
};

// Built on first use, so registration also works from another file's static initialisers. The
// transparent std::less<> lets find() take a string_view without making a string.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void TypeRegistry::Add(std::string name, const std::type_info& type, std::any recordFactory,
                       ComponentFactory componentFactory, ComponentTest componentTest) {
    // A name registered twice has all four fields replaced, so the last registration wins.
    Entry& e = Entries()[std::move(name)];
    e.type = &type;
    e.recordFactory = std::move(recordFactory);
    e.componentFactory = componentFactory;
    e.componentTest = componentTest;
}

bool TypeRegistry::IsComponentClass(std::string_view className) {
    auto it = Entries().find(className);
    return it != Entries().end() && it->second.componentTest;
}

bool TypeRegistry::IsInstanceOf(const Component& component, std::string_view className) {
    auto it = Entries().find(className);
    return it != Entries().end() && it->second.componentTest && it->second.componentTest(component);
}

Component* TypeRegistry::AddComponent(GameObject& target, std::string_view className) {
    auto it = Entries().find(className);
    if (it == Entries().end() || !it->second.componentFactory) {
        Log::Error("Can't add component '" + std::string(className) +
                   "': no component class of that name");
        return nullptr;
    }
    return it->second.componentFactory(target);
}

const std::any* TypeRegistry::RecordFactory(std::string_view className) {
    auto it = Entries().find(className);
    if (it == Entries().end() || !it->second.recordFactory.has_value()) return nullptr;
    // Points into the map node, which adding other names does not move; Clear() ends its life.
    return &it->second.recordFactory;
}

bool TypeRegistry::Has(std::string_view className) {
    return Entries().find(className) != Entries().end();
}

std::string TypeRegistry::NameOf(const std::type_info& type) {
    for (const auto& [name, e] : Entries()) {
        // A type registered under two names gives the one that sorts first.
        if (*e.type == type) return name;
    }
    return {};
}

const std::type_info* TypeRegistry::TypeOf(std::string_view className) {
    auto it = Entries().find(className);
    return it == Entries().end() ? nullptr : it->second.type;
}

void TypeRegistry::Clear() {
    Entries().clear();
}

}  // namespace engine
