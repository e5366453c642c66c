/*
 * Fetches the player record from the backend and answers lookups from the held copy. The record
 * arrives through a callback, so lookups made before the answer give null.
 */
#include "game/profile/save/PlayerSaveData.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/profile/save/GameSparksDatabase.h"

nlohmann::json PlayerSaveData::saveData;
SALTREIGN_RESET_STATIC(PlayerSaveData::saveData, PlayerSaveData::saveData = nullptr);

void PlayerSaveData::LoadData() {
    GameSparksDatabase::Load([](const std::string& text) {
        auto parsed = engine::ParseJsonText(text);
        // An unusable answer leaves the record held so far in place.
        if (!parsed || !parsed->is_object()) {
            engine::Log::Error("Error loading Player Data: the answer is not a JSON object");
            return;
        }
        saveData = LoadValue(*parsed, "player_Data");
    });
}

// An empty path list gives the whole record. Once a step yields null, the remaining steps stay
// null.
nlohmann::json PlayerSaveData::LoadJSONValue(const std::vector<std::string>& paths) {
    nlohmann::json node = saveData;
    for (const std::string& path : paths) node = LoadValue(node, path);
    return node;
}

nlohmann::json PlayerSaveData::LoadValue(const nlohmann::json& node, const std::string& path) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(path);
    return it == node.end() ? nlohmann::json() : *it;
}
