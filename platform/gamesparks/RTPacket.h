#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::gamesparks {

// Keyed values of the real-time service: small whole-number keys (1 and up) to a whole number,
// a real number or a text. A key that is absent, or holds another kind, reads as no value; so
// does a whole number that does not fit the 32 bits GetInt asks for.
class RTData {
public:
    using Value = std::variant<std::int64_t, float, std::string>;

    RTData& SetLong(std::uint16_t key, std::int64_t value) { return Put(key, value); }
    RTData& SetInt(std::uint16_t key, std::int32_t value) {
        return Put(key, static_cast<std::int64_t>(value));
    }
    RTData& SetFloat(std::uint16_t key, float value) { return Put(key, value); }
    RTData& SetString(std::uint16_t key, std::string value) { return Put(key, std::move(value)); }

    std::optional<std::int64_t> GetLong(std::uint16_t key) const { return Get<std::int64_t>(key); }
    std::optional<std::int32_t> GetInt(std::uint16_t key) const {
        auto v = GetLong(key);
        if (!v || *v < std::numeric_limits<std::int32_t>::min() ||
            *v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(*v);
    }
    std::optional<float> GetFloat(std::uint16_t key) const { return Get<float>(key); }
    std::optional<std::string> GetString(std::uint16_t key) const { return Get<std::string>(key); }

    const std::map<std::uint16_t, Value>& Values() const { return values_; }
    bool operator==(const RTData&) const = default;

private:
    RTData& Put(std::uint16_t key, Value value) {
        values_[key] = std::move(value);
        return *this;
    }
    template <class T>
    std::optional<T> Get(std::uint16_t key) const {
        auto it = values_.find(key);
        if (it == values_.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
        return std::get<T>(it->second);
    }
    std::map<std::uint16_t, Value> values_;
};

// How the real-time service delivers a packet: reliably and in order, or newest only.
enum class DeliveryIntent : std::uint8_t { Reliable = 0, UnreliableSequenced = 1 };

// A packet of the real-time session: its op code, the peer that sent it (0: the match server)
// and either a byte stream or keyed values.
class RTPacket {
public:
    int OpCode = 0;
    int Sender = 0;
    std::optional<std::vector<std::uint8_t>> Stream;  // the bytes, when the packet carries bytes
    std::optional<RTData> Data;                       // the keyed values otherwise
};

}  // namespace platform::gamesparks
