/*
 * Answers queries from code below the world map by forwarding each to its owner, keeping no state
 * here. Encounters come from the generator, the pending battle and treasure from PlayerData's
 * statics, the cargo grids from whichever listener is on the event hub. EnsureCurrentEnemy writes
 * the same pending encounter that CurrentEnemy reads, so calling it first fills in a missing one.
 */
#include "game/worldmap/WorldMapProvider.h"

#include "game/foundation/content/Database.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/api/TreasureData.h"

std::shared_ptr<MissionMap::EnemyShipData> WorldMapProvider::MakeEnemy(int level,
                                                                       Factions faction) {
    // The level goes on as given, without the random spread that MissionMapShipData draws first.
    return MissionMap::Encounters::ForLevelAndFaction(level, faction);
}

std::shared_ptr<MissionMap::EnemyShipData> WorldMapProvider::MakeNamedShip(int level,
                                                                           Factions faction,
                                                                           const std::string& name,
                                                                           bool localisedName) {
    return MissionMap::Encounters::ForLevelFactionAndName(level, faction, name, localisedName);
}

std::optional<EncounterSceneFlags> WorldMapProvider::CurrentEnemy() {
    if (!PlayerData::CurrentEnemy) return std::nullopt;
    // Only the two flags are copied out, so the result does not follow later changes to the
    // encounter.
    return EncounterSceneFlags{PlayerData::CurrentEnemy->StoryQuestEnemy,
                               PlayerData::CurrentEnemy->MainQuestEnemy};
}

bool WorldMapProvider::CurrentShipIsSpoopy() {
    PlayerShipData* ship = ShipProfile::Get().CurrentPlayerShipData();
    return ship && ship->HasAbility(PlayerShipData::SpecialAbility::Spoopy);
}

std::optional<TreasureScenes> WorldMapProvider::CurrentTreasure() {
    if (PlayerData::CurrentTreasureID == TreasureID::None) return std::nullopt;
    Database* db = Database::Instance();
    Database::TreasureQuest* quest =
        db ? db->GetTreasureQuest(PlayerData::CurrentTreasureID) : nullptr;
    // A set id alone is not enough: a missing database, quest or data record also gives no scenes.
    if (!quest || !quest->TreasureData) return std::nullopt;
    return TreasureScenes{quest->TreasureData->MapScene, quest->TreasureData->TreasureScene};
}

// An encounter already pending is kept, so repeated calls do not replace it.
void WorldMapProvider::EnsureCurrentEnemy() {
    // A random encounter of level 10, neither single-spawn nor legendary.
    if (!PlayerData::CurrentEnemy)
        PlayerData::CurrentEnemy = MissionMap::Encounters::ForLevel(10, false, false);
}

// With no listener on the hub this logs an error and returns null, so callers must check the
// pointer.
Inventory* WorldMapProvider::RequestShipInventory() {
    return MissionMapEvents::RequestShipInventory();
}

Inventory* WorldMapProvider::RequestWarehouseInventory() {
    return MissionMapEvents::RequestWarehouseInventory();
}
