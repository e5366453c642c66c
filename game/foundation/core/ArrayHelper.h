/*
 * Offers static helpers over vectors: matching registered class names to C++ types, switching
 * objects on or off, and reading an element with a fallback. ContainsType builds on
 * GetSupportedTypes, and the reference form of GetRandom forwards to the pointer form. Nothing is
 * stored between calls.
 */
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace Quorvale::Tools {

// Small array operations.
class ArrayHelper {
public:
    ArrayHelper() = delete;

    // The type each class name names (registered class names), nullptr where it names none.
    static std::vector<const std::type_info*> GetSupportedTypes(
        const std::vector<std::string>& array) {
        // Entry i of the result belongs to name i, because unknown names keep their place as
        // nullptr; callers must test each entry before using it.
        std::vector<const std::type_info*> out;
        for (const std::string& name : array) out.push_back(engine::TypeRegistry::TypeOf(name));
        return out;
    }
    static bool ContainsType(const std::vector<std::string>& array, const std::type_info& type) {
        for (const std::type_info* t : GetSupportedTypes(array)) {
            // Compares exact types, so a listed base class does not match a type derived from it.
            // Names that resolved to nothing are skipped.
            if (t && *t == type) return true;
        }
        return false;
    }

    static void SetActive(const std::vector<engine::GameObject*>* array, bool active) {
        // A null array is accepted as nothing to do, and destroyed entries are passed over.
        if (!array) return;
        for (engine::GameObject* go : *array) {
            if (engine::IsAlive(go)) go->SetActive(active);
        }
    }
    template <class C>
    requires std::is_base_of_v<engine::Component, C>
    static void SetActive(const std::vector<C*>* array, bool active) {
        if (!array) return;
        for (C* c : *array) {
            // Switches the whole object that carries the component, so its other components are
            // affected too.
            if (engine::IsAlive(c)) c->gameObject()->SetActive(active);
        }
    }

    // The element at index when it exists, else the default.
    template <class T>
    static T GetDefaultValueIfNotExist(const std::vector<T>& array, int index,
                                       T defaultValue = T()) {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. With three elements, 2 is read from the array while -1 and 3 give the
        // default.
        if (index >= 0 && index < static_cast<int>(array.size())) {
            return array[static_cast<std::size_t>(index)];
        }
        return defaultValue;
    }

    // A uniformly drawn element; the default value for a missing or empty array.
    template <class T>
    static T GetRandom(const std::vector<T>* array) {
        if (!array || array->empty()) return T();
        // The index relies on Range leaving out its upper bound: three elements must give 0, 1 or
        // 2.
        const int index = engine::Random::Range(0, static_cast<int>(array->size()));
        return (*array)[static_cast<std::size_t>(index)];
    }
    template <class T>
    static T GetRandom(const std::vector<T>& array) {
        return GetRandom(&array);
    }
};

}  // namespace Quorvale::Tools
