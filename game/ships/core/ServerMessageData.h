#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>

// The keyed values of one message to or from the match server: small whole-number keys (1 and
// up), each holding a whole number, a real number or a text. The server-message router hands
// every subscriber this record. A value of another kind than asked for, or a missing key, reads
// as none; so does a whole number that does not fit the 32 bits asked for.
struct ServerMessageData {
    using Value = std::variant<long long, double, std::string>;
    std::map<unsigned, Value> values;

    ServerMessageData& SetInt(unsigned key, std::int32_t value) {
        values[key] = static_cast<long long>(value);
        return *this;
    }
    ServerMessageData& SetLong(unsigned key, std::int64_t value) {
        values[key] = static_cast<long long>(value);
        return *this;
    }
    ServerMessageData& SetFloat(unsigned key, float value) {
        values[key] = static_cast<double>(value);
        return *this;
    }
    ServerMessageData& SetString(unsigned key, std::string value) {
        values[key] = std::move(value);
        return *this;
    }

    std::optional<int> GetInt(unsigned key) const {
        const std::optional<long long> v = GetLong(key);
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*v);
    }
    std::optional<long long> GetLong(unsigned key) const {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        if (const long long* v = std::get_if<long long>(&it->second)) return *v;
        return std::nullopt;
    }
    std::optional<float> GetFloat(unsigned key) const {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        if (const double* v = std::get_if<double>(&it->second)) return static_cast<float>(*v);
        return std::nullopt;
    }
    std::optional<std::string> GetString(unsigned key) const {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
        return std::nullopt;
    }
    bool operator==(const ServerMessageData&) const = default;
};
