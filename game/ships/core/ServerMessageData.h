#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

// The keyed values of one message from the match server, as the ship code reads them. A value
// of another kind than asked for, or a missing key, reads as none.
struct ServerMessageData {
    using Value = std::variant<long long, double, std::string>;
    std::map<unsigned, Value> values;

    std::optional<int> GetInt(unsigned key) const {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        if (const long long* v = std::get_if<long long>(&it->second)) return static_cast<int>(*v);
        return std::nullopt;
    }
};
