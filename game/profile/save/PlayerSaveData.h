#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The player record of the multiplayer side, read from the backend's whole-record answer under
// the key "player_Data", and walked by key.
class PlayerSaveData {
public:
    virtual ~PlayerSaveData() = default;
    virtual void Ini() {}

    // The player record; null until loaded.
    static nlohmann::json saveData;

    static void LoadData();
    // Steps from the record into the member named by each path in turn; a missing member
    // gives null.
    static nlohmann::json LoadJSONValue(const std::vector<std::string>& paths);
    static nlohmann::json LoadValue(const nlohmann::json& node, const std::string& path);
};
