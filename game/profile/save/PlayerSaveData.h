#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/foundation/core/Singleton.h"

// The player record of the multiplayer side, read from the backend's whole-record answer under
// the key "player_Data", and walked by key. A game-wide service with nothing to set up; its
// operations are static.
class PlayerSaveData : public Singleton<PlayerSaveData> {
public:
    // The player record; null until loaded.
    static nlohmann::json saveData;

    static void LoadData();
    // Steps from the record into the member named by each path in turn; a missing member
    // gives null.
    static nlohmann::json LoadJSONValue(const std::vector<std::string>& paths);
    static nlohmann::json LoadValue(const nlohmann::json& node, const std::string& path);

protected:
    void Ini() override {}
};
