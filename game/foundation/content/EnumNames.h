#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Name tables for enums that content files spell by name. An enum declares
//     inline constexpr std::pair<E, std::string_view> kENames[] = {{E::A, "A"}, ...};
//     inline bool EnumFromName(std::string_view n, E& out) { return EnumFromNameIn(kENames, n,
//     out); }
// beside itself, and the content reader (engine::JsonReader) then accepts "A" as well as 0.

template <class E, std::size_t N>
constexpr bool EnumFromNameIn(const std::pair<E, std::string_view> (&table)[N],
                              std::string_view name, E& out) {
    for (const auto& [value, text] : table) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// The value's name, or its number when the table has no name for it.
template <class E, std::size_t N>
std::string EnumNameIn(const std::pair<E, std::string_view> (&table)[N], E value) {
    for (const auto& [v, text] : table) {
        if (v == value) return std::string(text);
    }
    return std::to_string(static_cast<long long>(value));
}
