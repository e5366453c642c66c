#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"
#include "game/quests/api/Factions.h"

class Inventory;
namespace MissionMap {
class EnemyShipData;
}

// The two flags of the coming battle's encounter that choose its scenes.
struct EncounterSceneFlags {
    bool StoryQuestEnemy = false;  // the story questline's scenes
    bool MainQuestEnemy = false;   // the treasure-map animation in place of the victory's
};

// The map and treasure scenes of a treasure battle.
struct TreasureScenes {
    std::string MapSceneName;
    std::string TreasureSceneName;
};

// What the libraries below the world map ask of it: the encounter generator (the governor
// quests), the coming battle and treasure (the scene loader), the two cargo grids of a port
// (the warehouse transfer) and the cheats.
class IWorldMap {
public:
    static constexpr std::string_view kName = "IWorldMap";
    virtual ~IWorldMap() = default;

    // An encounter for a player of `level` with ships of `faction` and a random ship name of
    // it; none without the generator.
    virtual std::shared_ptr<MissionMap::EnemyShipData> MakeEnemy(int level, Factions faction) {
        (void)level;
        (void)faction;
        providers::Unbuilt("IWorldMap::MakeEnemy");
        return nullptr;
    }
    // An encounter for a player of `level` of `faction` named `name` (a localisation key when
    // `localisedName`); none without the generator.
    virtual std::shared_ptr<MissionMap::EnemyShipData> MakeNamedShip(int level, Factions faction,
                                                                     const std::string& name,
                                                                     bool localisedName) {
        (void)level;
        (void)faction;
        (void)name;
        (void)localisedName;
        providers::Unbuilt("IWorldMap::MakeNamedShip");
        return nullptr;
    }

    // The coming battle's encounter, by its two flags (none: no encounter is pending).
    virtual std::optional<EncounterSceneFlags> CurrentEnemy() {
        providers::Unbuilt("IWorldMap::CurrentEnemy");
        return std::nullopt;
    }
    // The player's current ship has the special ability `Spoopy` (the scene loader's weather).
    virtual bool CurrentShipIsSpoopy() {
        providers::Unbuilt("IWorldMap::CurrentShipIsSpoopy");
        return false;
    }
    // The catalogue's treasure quest for the current treasure id; none when it has none.
    virtual std::optional<TreasureScenes> CurrentTreasure() {
        providers::Unbuilt("IWorldMap::CurrentTreasure");
        return std::nullopt;
    }
    // Makes a level-10 encounter the current enemy when there is none.
    virtual void EnsureCurrentEnemy() { providers::Unbuilt("IWorldMap::EnsureCurrentEnemy"); }

    // The map's answers for the ship's cargo grid and the port's warehouse grid; none when no
    // grid answers.
    virtual Inventory* RequestShipInventory() {
        providers::Unbuilt("IWorldMap::RequestShipInventory");
        return nullptr;
    }
    virtual Inventory* RequestWarehouseInventory() {
        providers::Unbuilt("IWorldMap::RequestWarehouseInventory");
        return nullptr;
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IWorldMap, MakeEnemy);
        SALTREIGN_UNBUILT(out, P, IWorldMap, MakeNamedShip);
        SALTREIGN_UNBUILT(out, P, IWorldMap, CurrentEnemy);
        SALTREIGN_UNBUILT(out, P, IWorldMap, CurrentShipIsSpoopy);
        SALTREIGN_UNBUILT(out, P, IWorldMap, CurrentTreasure);
        SALTREIGN_UNBUILT(out, P, IWorldMap, EnsureCurrentEnemy);
        SALTREIGN_UNBUILT(out, P, IWorldMap, RequestShipInventory);
        SALTREIGN_UNBUILT(out, P, IWorldMap, RequestWarehouseInventory);
    }
};
