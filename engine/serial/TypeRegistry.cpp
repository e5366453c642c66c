/*
 * Keeps the process-wide table of types that serialised data may name, and answers lookups by
 * class name, by C++ type and by enum name. Add stores one TypeInfo per C++ type and indexes it
 * under both keys; the two Find functions return pointers into that store, or null for an unknown
 * key. Changes take the one mutex exclusively, while lookups share it. A class name may carry an
 * assembly part, which StripAssembly cuts off before the search.
 */
#include "engine/serial/TypeRegistry.h"

#include <mutex>
#include <shared_mutex>

namespace engine::serial {
namespace {
// The lock of the registry's tables (there is one registry: Instance()). Never destroyed, so
// that the registry stays usable while the process ends.
std::shared_mutex& RegistryMutex() {
    static auto* mutex = new std::shared_mutex;
    return *mutex;
}
}  // namespace

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    std::unique_lock lock(RegistryMutex());
    auto existing = byType_.find(info.type);
    if (existing != byType_.end()) {
        // Registering again adds bases to the known entry.
        auto* known = const_cast<TypeInfo*>(existing->second);
        // emplace leaves a converter that is already present as it is, so only new bases are
        // added. The name and function pointers of the second TypeInfo are dropped.
        for (auto& [base, fn] : info.upcast) known->upcast.emplace(base, fn);
        return;
    }
    // Each entry has its own heap allocation, so the pointers kept in both maps and handed out by
    // lookups stay valid when the vector grows.
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    const TypeInfo* p = types_.back().get();
    byName_[p->name] = p;
    byType_[p->type] = p;
}

void TypeRegistry::AddEnum(std::string name) {
    std::unique_lock lock(RegistryMutex());
    enums_[std::move(name)] = true;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const {
    std::shared_lock lock(RegistryMutex());
    auto it = byName_.find(std::string(StripAssembly(name)));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) const {
    std::shared_lock lock(RegistryMutex());
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

bool TypeRegistry::IsKnownEnum(std::string_view name) const {
    std::shared_lock lock(RegistryMutex());
    return enums_.count(std::string(name)) != 0;
}

bool TypeRegistry::IsKnownClass(std::string_view className, bool systemClass) const {
    if (systemClass) {
        // Each prefix ends with the opening bracket, so a List`1 followed by its arguments matches
        // and a bare List`1 does not.
        static constexpr std::string_view kCollections[] = {
            "System.Collections.Generic.Dictionary`2[",
            "System.Collections.Generic.KeyValuePair`2[",
            "System.Collections.Generic.List`1[",
            "System.Collections.Generic.GenericEqualityComparer`1[",
            "System.Collections.Generic.EnumEqualityComparer`1[",
            "System.Collections.Generic.ObjectEqualityComparer`1[",
        };
        for (std::string_view prefix : kCollections)
            if (className.substr(0, prefix.size()) == prefix) return true;
        return false;
    }
    return FindByName(className) != nullptr || IsKnownEnum(className);
}

std::string TypeRegistry::LibraryName() const {
    std::shared_lock lock(RegistryMutex());
    return library_;
}

void TypeRegistry::SetLibraryName(std::string name) {
    std::unique_lock lock(RegistryMutex());
    library_ = std::move(name);
}

std::string_view StripAssembly(std::string_view typeName) {
    // Commas inside brackets belong to generic arguments: in "List`1[[A, B]], C" the first comma
    // is met at depth 2 and skipped, and the second, at depth 0, ends the name. The result is a
    // view of the caller's characters, not a copy.
    int depth = 0;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        char c = typeName[i];
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c == ',' && depth == 0) {
            std::string_view s = typeName.substr(0, i);
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            return s;
        }
    }
    return typeName;
}

}  // namespace engine::serial
