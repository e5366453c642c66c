/*
 * Keeps one process-wide map from type to order number; a type that was never set reads as 0.
 */
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::type_index, int>& Orders() {
    // Built on first use, so calls made during static initialisation find it ready.
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}
}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    Orders()[type] = order;
}

int ExecutionOrder::Get(std::type_index type) {
    auto& orders = Orders();
    if (orders.empty()) return 0;
    auto it = orders.find(type);
    return it == orders.end() ? 0 : it->second;
}

void ExecutionOrder::Clear() {
    Orders().clear();
}

}  // namespace engine
