#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/foundation/scenes/SceneState.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/TreasureID.h"

class SettlementConvoyQuest;
namespace Quorvale::Hub {
class ShopData;
}

namespace MissionMap {

class EnemyShipData;
class MapShip;

// One registered map location: where ships set out and arrive.
struct MissionMapLocation {
    std::shared_ptr<DatabaseFields::Location> Location;
    engine::Ref<engine::Transform> Transform;
};

// The controller of one world-map scene (static `Instance`). It marks that the game resumes on
// the map, puts back the profile's death piles and the treasures of the active treasure maps,
// keeps a fixed pool of `maxShips` roaming ships and keeps sending them from one map location
// to another (the first `initialShipSpawns` at once, on random points of their routes at least
// 50 units apart, then one every 3 to 6 s of game time and one for every ship that arrives), hands
// out at most 4 pursuit slots, runs a convoy quest's attackers and escorted ally, answers where a
// settlement lies, refreshes the quests' requirements every 3 s of real time, and opens the
// settings when the app loses focus while the map runs.
//
// Route choice never leaves twice in a row from the same place and never sails to where it
// set out; with fewer than two places, or without room to keep the initial ships apart, the
// draws are bounded (kMaxRouteDraws) and that spawn is skipped.
class MissionMap : public engine::Behaviour {
public:
    static constexpr float SHIP_SPAWN_DISTANCE = 2500.0f;  // squared: 50 units
    static constexpr int MAX_PERSUING_SHIPS = 4;
    static constexpr int kMaxRouteDraws = 64;
    static constexpr float kSpawnDelayMin = 3.0f, kSpawnDelayMax = 6.0f;        // game time
    static constexpr float kAttackerDelayMin = 5.0f, kAttackerDelayMax = 8.0f;  // game time
    static constexpr float kQuestRefresh = 3.0f;                                // real time
    static constexpr float kAllySpawnRadius = 125.0f;

    engine::Template NpcShipTemplate;
    std::vector<::Factions> lockedFactions;
    engine::Template DeathPileTemplate;
    engine::Template TreasureTemplate;
    // Where the treasure of one treasure map lies on this map. A member of the map, so that it
    // stays apart from the hunt's behaviour MissionMap::TreasureLocation (locations/).
    struct TreasureLocation {
        ::TreasureID TreasureID = ::TreasureID::None;
        engine::Ref<engine::Transform> Transform;
    };
    std::vector<TreasureLocation> TreasureLocations;
    ::CampaignMap CampaignMap = ::CampaignMap::Default;
    int maxShips = 15;
    int initialShipSpawns = 10;

    std::vector<MissionMapLocation> locationsList;
    std::vector<engine::Ref<engine::GameObject>> npcSpawnedShips;    // oldest first
    std::vector<engine::Ref<engine::GameObject>> npcDespawnedShips;  // next to use first
    engine::Ref<engine::GameObject> allyShip;
    engine::Ref<engine::Transform> player;
    int lastSpawnIndex = -1;
    int currentPersuingShips = 0;
    bool initialised = false;
    bool stopSpawning = false;
    int reservedAttackers = 0;
    int activeAttackers = 0;
    ::Factions attackerFaction = ::Factions::None;
    int attackerSpawnLocation = 0;
    std::shared_ptr<SettlementConvoyQuest> convoyQuest;

    static MissionMap* Instance();

    const std::vector<engine::Ref<engine::GameObject>>& NpcSpawnedShips() const {
        return npcSpawnedShips;
    }
    const std::vector<engine::Ref<engine::GameObject>>& NpcDespawnedShips() const {
        return npcDespawnedShips;
    }
    // No more spawns; the ships on the map sail on.
    void StopSpawning();
    // No more spawns, and every ship on the map is parked.
    void StopAndDisableAllShips();

    // The pool and its routines (run by the start hook).
    void Initialise();
    // Draws a route: `start` differs from the last spawn point, `end` from `start`. False when
    // the bounded draws found none.
    bool ChooseRoute(int& start, int& end) const;
    // The new encounter of a spawn by the faction rule of `lockedFactions`.
    std::shared_ptr<EnemyShipData> ChooseShipData() const;

    // The map events it answers.
    void OnShipPathComplete(engine::Transform* ship);
    bool OnRequestPersuingEnemy();
    void OnDespawnPersuingEnemy() { --currentPersuingShips; }
    engine::Transform* OnRequestSettlementLocation(::LocationID location);
    void OnSpawnConvoyAttackers(std::shared_ptr<SettlementConvoyQuest> quest);
    void OnEnterSettlement(::LocationID location, std::shared_ptr<Quorvale::Hub::ShopData> shop);
    void OnAbandonConvoyQuest() { ClearConvoy(); }
    void OnRegisterMapIcon(engine::Transform* icon,
                           std::shared_ptr<DatabaseFields::Location> record,
                           engine::Vector2 offset);
    void OnRemoveMapIcon(engine::Transform* icon);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A copy of the treasure template on this map's spot of each active treasure map.
    void PlaceTreasures();
    engine::Routine SpawnInitialShips();
    engine::Routine ShipSpawnDelay();
    void SpawnShip();
    engine::Routine AttackingShipsSpawner();
    void SpawnAttackingShip();
    // Places a launched ship at `from` facing `to` and grows it in; a frame later it sails to
    // `to` (or to where the player is then, `towardsPlayer`).
    engine::Routine SetOut(engine::Ref<MapShip> ship, engine::Vector3 from, engine::Vector3 to,
                           bool towardsPlayer);
    engine::Routine SpawnAllyShip();
    engine::Routine UpdateQuestRequiredLocations();
    void ClearConvoy();
    void OnFocusLost();
    void Park(engine::GameObject* ship);
    MapShip* TakeParkedShip();

    engine::Coroutine initialRoutine_;
    engine::Coroutine attackerRoutine_;
    bool attackerRunning_ = false;
    bool iconsSubscribed_ = false;
};

// Parks ship models by ship id, so that the map's ships reuse them (first match by id).
class ShipPool : public engine::Behaviour {
public:
    struct Ship {
        std::string ShipId;
        engine::Ref<engine::Transform> Transform;
    };
    std::vector<Ship> pool;

    void OnSendToShipPool(engine::GameObject* model, const std::string& id);
    engine::GameObject* OnRequestFromShipPool(const std::string& id);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The registry of the map's ships that the ship-info panel reads: each ship once, with its
// shown switch. It lives in the scene (an object "MapShipManager", made on first use).
class MapShipManager : public engine::Behaviour {
public:
    struct MapShipInfo {
        engine::Ref<engine::Transform> Target;
        bool Enabled = true;
    };
    std::vector<MapShipInfo> MapShipInfoList;
    int ShipCount = 0;
    engine::Event<engine::Transform*> OnRegisterShip;

    static MapShipManager* GetInstance();
    static void RegisterMapShip(engine::Transform* ship);
    static std::vector<MapShipInfo>& GetMapShipInfoList() { return GetInstance()->MapShipInfoList; }
    static int GetShipCount() { return GetInstance()->ShipCount; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace MissionMap
