/*
 * Gives the scene loader a function that looks up the current treasure's two scenes.
 */
#include "game/startup/TreasureWiring.h"

#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenesServices.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/locations/TreasureData.h"

void InstallTreasures(LoadInScenesServices& scenes) {
    // The lookup runs at each call and captures nothing, so it follows later changes of
    // CurrentTreasureID.
    scenes.CurrentTreasure = []() -> std::optional<TreasureScenes> {
        if (PlayerData::CurrentTreasureID == TreasureID::None) return std::nullopt;
        Database* db = Database::Instance();
        Database::TreasureQuest* quest =
            db ? db->GetTreasureQuest(PlayerData::CurrentTreasureID) : nullptr;
        // No treasure, no database, no matching quest and a quest without data all give the same
        // empty answer, so callers have one case to handle.
        if (!quest || !quest->TreasureData) return std::nullopt;
        return TreasureScenes{quest->TreasureData->MapScene, quest->TreasureData->TreasureScene};
    };
}
