#pragma once

// Namespace platform::gamesparks: the game backend's request and response core (GSData,
// GSRequest, GSResponse, IGameSparks), matchmaking and the real-time session (IRTSession,
// RTPacket).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::gamesparks {

// A data object of the backend (a JSON object) with typed getters. A missing key or a value
// of another type reads as no value.
class GSData {
public:
    GSData();
    explicit GSData(nlohmann::json json);

    std::optional<std::string> GetString(const std::string& key) const;
    std::optional<std::int32_t> GetInt(const std::string& key) const;
    std::optional<std::int64_t> GetLong(const std::string& key) const;
    std::optional<double> GetNumber(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<bool> GetBoolean(const std::string& key) const;
    std::optional<GSData> GetGSData(const std::string& key) const;
    std::optional<std::vector<GSData>> GetGSDataList(const std::string& key) const;
    std::optional<std::vector<std::string>> GetStringList(const std::string& key) const;
    std::optional<std::vector<std::int32_t>> GetIntList(const std::string& key) const;
    std::optional<std::vector<std::int64_t>> GetLongList(const std::string& key) const;
    bool ContainsKey(const std::string& key) const;
    std::string JSON() const;
    const nlohmann::json& BaseData() const;

private:
    const nlohmann::json* Find(const std::string& key) const;
    std::shared_ptr<const nlohmann::json> json_;  // never changed once made: copies share it
};

}  // namespace platform::gamesparks
