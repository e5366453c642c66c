#pragma once

#include <typeindex>
#include <typeinfo>

namespace engine {

// Per-type execution order: lower numbers run their hooks first (default 0). Set it at start
// up, before components of the type are made; a component keeps the order its type had when
// it was added.
//   ExecutionOrder::Set<GameManager>(-100);
class ExecutionOrder {
public:
    static void Set(std::type_index type, int order);
    template <class T>
    static void Set(int order) {
        Set(std::type_index(typeid(T)), order);
    }
    static int Get(std::type_index type);
    static void Clear();
};

}  // namespace engine
