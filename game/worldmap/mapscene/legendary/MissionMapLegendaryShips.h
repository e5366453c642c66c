#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BuildCheats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/worldmap/legendary/LegendaryShipSaveData.h"

namespace MissionMap {

class MapShip;

// Places a legendary, event or boss record's ship: an instance of `shipTemplate` named after
// the definition at `point` (position and rotation), registered with the map's ships,
// carrying the record's encounter, sailing the point's children in child order (or holding
// the point without children), spawned with its animation. None without a template.
MapShip* SpawnSpecialShip(const engine::Template& shipTemplate,
                          const std::shared_ptr<LegendaryShipSaveData>& record,
                          engine::Transform* point);

// Sets a notification's action to fly the map camera to `ship` (unless a flight is under way;
// 1 s after arriving the camera is free) and adds it to the notification log under `id`,
// replacing an earlier one and showing its pop-up. A ship gone by then flies nowhere.
void AnnounceSpecialShip(const std::string& id,
                         const std::shared_ptr<Quorvale::UI::NotificationBase>& notification,
                         engine::Transform* ship);

// The legendary and event ships of a map scene. At its start every undefeated legendary ship
// of the saved list stands at its named spawn point (a child of LegendaryStaticSpawns) or at a
// random one (each random point used once until all have been); the event ship of remote
// configuration's "LegendaryShipEvent" and "LegendaryShipEventSeason" follows at once and after
// every fetch. A named point that does not exist is logged and a random point used.
class MissionMapLegendaryShips : public engine::Behaviour {
public:
    static constexpr const char* kNoSpawnPoints =
        "Legendary ShipsLocations Parent does not have any child objects";

    engine::Template NPCShipTemplate;  // a CustomMapShip opening the legendary dialog
    engine::Ref<engine::Transform> LegendaryRandomShipsSpawns;
    engine::Ref<engine::Transform> LegendaryStaticSpawns;
    std::string LegendaryShipsMenu;
    std::vector<engine::Ref<engine::Transform>> _legendaryShipLocations;
    std::vector<engine::Ref<MapShip>> _legendaryShips;

    void RemoteData();
    void DisableAllLegendaryShips();
    // Destroys every spawned ship of that definition id.
    void RemoveShip(const std::string& id);
    // The season's event ship of the named ship type (case ignored; unknown: Grimjaw): a new
    // season's record replaces the other event records, is saved and spawned.
    void SpawnEventShip(const std::string& shipName, int season);
#if SALTREIGN_CHEATS()
    // Developer spawn: the event ship "Velmora" of season 1.
    void SpawnVelmora() {
        SpawnEventShip("Velmora", 1);
    }
#endif

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SpawnLegendaryShip(const std::shared_ptr<LegendaryShipSaveData>& record);
    engine::Transform* RandomSpawn();
    bool fetchAdded_ = false;
};

}  // namespace MissionMap
