#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/serial/Nrbf.h"

namespace engine::serial {

struct JsonContext;
class JsonOut;
class JsonValue;
struct NrbfDecodeContext;

// What the serialisers know of one registered record type. The function pointers work on the
// most-derived object (`dynamic_cast<void*>` of a pointer to any of its bases).
struct TypeInfo {
    std::string name;  // full class name, e.g. "Quorvale.Cloud.SaveInfo"
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>()> create;
    // Converts a pointer made by `create` to a pointer to one of the registered bases.
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(std::shared_ptr<void>)>>
        upcast;
    // The members of the object, into an object that its caller opens and closes.
    void (*writeJson)(const void* object, JsonOut& out, JsonContext& ctx) = nullptr;
    void (*readJson)(void* object, const JsonValue& in, JsonContext& ctx) = nullptr;
    nrbf::ValuePtr (*encodeNrbf)(const void* object) = nullptr;
    void (*decodeNrbf)(void* object, const nrbf::Value& in, NrbfDecodeContext& ctx) = nullptr;
};

// The closed set of classes that serialised data may name: JSON "$type" values and the class
// records of binary object streams resolve only against it. Register every record type that is
// read through a type name (a subtype held by a base-typed field, the root of a binary stream,
// a value inside "ObjectValues") at start-up with `RegisterType<T>()` / `RegisterType<T, Base>()`
// and `RegisterEnum<E>()` (Serial.h). Thread-safe; registration normally happens before use.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    void Add(TypeInfo info);
    void AddEnum(std::string name);

    // By full name; also accepts a JSON spelling with an assembly part ("Name, Library").
    const TypeInfo* FindByName(std::string_view name) const;
    const TypeInfo* FindByType(std::type_index type) const;
    bool IsKnownEnum(std::string_view name) const;
    // The check of binary object streams: registered records and enums, plus the platform's
    // collection classes that hold them.
    bool IsKnownClass(std::string_view className, bool systemClass) const;

    // The library (assembly) name written with the game's classes; the simple style, name only.
    std::string LibraryName() const;
    void SetLibraryName(std::string name);

private:
    TypeRegistry() = default;
    // Its lock is the one registry's, kept in TypeRegistry.cpp.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::unordered_map<std::string, bool> enums_;
    std::string library_ = "Saltreign";
};

// "Name, Library" -> "Name"; brackets of generic arguments are kept whole.
std::string_view StripAssembly(std::string_view typeName);

}  // namespace engine::serial
