#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

class Component;
class GameObject;

// Class names → factories, for data that names classes: add a component by class name, make
// a record by class name, and ask a live object's exact class (where the game rejects
// subclasses). Registration is explicit (call a module's Register...Types() at start-up).
//
//   TypeRegistry::RegisterComponent<Cannon>("Cannon");
//   TypeRegistry::RegisterRecord<ShipData, ContentRecord>("ShipData");
//   auto rec = TypeRegistry::MakeRecord<ContentRecord>("ShipData");   // nullptr when unknown
//   TypeRegistry::IsExactly<ShipData>(*rec);
class TypeRegistry {
public:
    template <class T>
    static void RegisterComponent(std::string name);
    // Records are made as std::shared_ptr<Base>; asking with another base gives nullptr.
    template <class T, class Base = T>
    static void RegisterRecord(std::string name) {
        std::function<std::shared_ptr<Base>()> make = [] { return std::make_shared<T>(); };
        Add(std::move(name), typeid(T), std::any(std::move(make)), nullptr, nullptr);
    }

    // nullptr (with an error line) when the name is unknown or not a component class.
    static Component* AddComponent(GameObject& target, std::string_view className);
    template <class Base>
    static std::shared_ptr<Base> MakeRecord(std::string_view className) {
        const std::any* make = RecordFactory(className);
        if (!make) return nullptr;
        if (auto* f = std::any_cast<std::function<std::shared_ptr<Base>()>>(make)) return (*f)();
        return nullptr;
    }

    static bool Has(std::string_view className);
    // Whether the name is that of a registered component class.
    static bool IsComponentClass(std::string_view className);
    // Whether `component` is of the named component class or one derived from it (false for
    // a name that is unknown or no component class).
    static bool IsInstanceOf(const Component& component, std::string_view className);
    // The registered name of a type, or "" when it has none.
    static std::string NameOf(const std::type_info& type);
    template <class T>
    static std::string NameOf(const T& object) {
        return NameOf(typeid(object));
    }
    static const std::type_info* TypeOf(std::string_view className);
    template <class T, class U>
    static bool IsExactly(const U& object) {
        return typeid(object) == typeid(T);
    }
    static void Clear();

private:
    using ComponentFactory = Component* (*)(GameObject&);
    using ComponentTest = bool (*)(const Component&);
    static void Add(std::string name, const std::type_info& type, std::any recordFactory,
                    ComponentFactory componentFactory, ComponentTest componentTest);
    static const std::any* RecordFactory(std::string_view className);
    template <class T>
    static Component* AddTo(GameObject& go);
    template <class T>
    static bool Is(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
Component* TypeRegistry::AddTo(GameObject& go) {
    return go.AddComponent<T>();
}

template <class T>
void TypeRegistry::RegisterComponent(std::string name) {
    Add(std::move(name), typeid(T), std::any(), &TypeRegistry::AddTo<T>, &TypeRegistry::Is<T>);
}

}  // namespace engine
