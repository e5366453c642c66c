/*
 * Turns saved ship records into ships on the map and keeps the event ship in step with remote
 * configuration. Start passes start-up records to SpawnLegendaryShip, which picks a point, has
 * SpawnSpecialShip build the ship there and announces it. RemoteData feeds SpawnEventShip, which
 * reconciles the saved event records first and then takes the same spawning path. The spawned
 * ships are shared state in _legendaryShips: its references can go empty when a ship is destroyed,
 * so its readers test them before use.
 */
#include "game/worldmap/mapscene/legendary/MissionMapLegendaryShips.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/content/Database.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/account/Account.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/legendary/LegendaryShipEventData.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"

namespace MissionMap {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

::ShipType ShipTypeNamed(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const auto& [value, text] : engine::EnumTraits<::ShipType>::kValues) {
        if (Lower(std::string(text)) == wanted) return value;
    }
    return ::ShipType::Grimjaw;
}

// Gives null for a ship that is gone, for one carrying another kind of data and for an encounter
// without a definition, so callers need a single test.
std::shared_ptr<LegendaryShipDataBase> DefinitionOf(const engine::Ref<MapShip>& ship) {
    MapShip* s = ship.Get();
    auto encounter = s ? std::dynamic_pointer_cast<LegendaryEnemyShipData>(s->ShipData) : nullptr;
    return encounter ? encounter->ShipData : nullptr;
}

}  // namespace

MapShip* SpawnSpecialShip(const engine::Template& shipTemplate,
                          const std::shared_ptr<LegendaryShipSaveData>& record,
                          engine::Transform* point) {
    if (!shipTemplate || !record || !point) return nullptr;
    std::shared_ptr<LegendaryEnemyShipData> encounter = record->GetShipData();
    engine::GameObject* go =
        engine::Object::Instantiate(shipTemplate, point->position(), point->rotation());
    if (!go) return nullptr;
    if (record->LegendaryShipData) go->SetName(record->LegendaryShipData->name());
    auto* ship = go->GetComponent<MapShip>();
    if (!ship) return nullptr;
    MapShipManager::RegisterMapShip(go->transform());
    ship->ShipData = encounter;
    std::vector<engine::Vector3> waypoints;
    // World positions are read once here, so moving the children afterwards does not change the
    // list handed to the ship.
    for (int i = 0; i < point->childCount(); ++i)
        waypoints.push_back(point->GetChild(i)->position());
    // Without children the route is the spawn point itself, so the ship gets at least one
    // waypoint.
    if (waypoints.empty()) waypoints.push_back(point->position());
    ship->SetWaypoints(waypoints);
    ship->SetAlly(false);
    ship->Islegendary = true;
    ship->SpawnShip();
    ship->PlaySpawnAnimation();
    // Activation comes after the encounter, route and flags are set, so a copy that starts
    // inactive wakes with them in place.
    go->SetActive(true);
    return ship;
}

void AnnounceSpecialShip(const std::string& id,
                         const std::shared_ptr<Quorvale::UI::NotificationBase>& notification,
                         engine::Transform* ship) {
    if (!notification) return;
    // The notification can outlive the ship, so the action holds a Ref and looks the transform up
    // again when it runs, instead of keeping the raw pointer.
    const engine::Ref<engine::Transform> target(ship);
    notification->OnActivate = [target] {
        if (MissionMapEvents::RequestCameraTargetType() == CameraTarget::MoveToTarget) return;
        engine::Transform* t = target.Get();
        if (!t) return;
        // The callbacks from here on capture nothing, so freeing the camera does not depend on the
        // ship still existing.
        MissionMapEvents::CameraMoveToTarget(t, [] {
            engine::tween::Tweens::DelayedCall(
                1.0f, [] { MissionMapEvents::SetCameraTarget(CameraTarget::Free); }, true);
        });
    };
    Quorvale::UI::NotificationLogUI::AddNotification(id, notification, true, true);
}

void MissionMapLegendaryShips::Start() {
    for (const auto& record : LegendaryShipSaveDataHelper::LoadList()) {
        // Records whose definition does not spawn at start-up are the event ships; they are left
        // to SpawnEventShip.
        if (record && !record->Defeated && record->LegendaryShipData &&
            record->LegendaryShipData->SpawnOnStartUp())
            SpawnLegendaryShip(record);
    }
    // The callback captures this, so it has to be removed before the component is gone; OnDestroy
    // does that using the same key.
    Quorvale::RemoteConfig::RemoteConfig::AddFetch(this, [this] { RemoteData(); });
    fetchAdded_ = true;
}

void MissionMapLegendaryShips::OnDestroy() {
    // The flag limits the removal to a component whose Start has registered the callback.
    if (fetchAdded_) Quorvale::RemoteConfig::RemoteConfig::RemoveFetch(this);
    for (const auto& ship : _legendaryShips) {
        MapShip* s = ship.Get();
        if (!s) continue;
        if (auto definition = DefinitionOf(ship)) {
            // The action is cleared while the definition can still be reached through the ship;
            // once the ship is destroyed, DefinitionOf finds nothing.
            if (auto notification = definition->Notification()) notification->OnActivate = nullptr;
        }
        engine::Object::Destroy(s->gameObject());
    }
    _legendaryShips.clear();
}

void MissionMapLegendaryShips::RemoteData() {
    const std::string name =
        Quorvale::RemoteConfig::RemoteConfig::GetString("LegendaryShipEvent", "");
    const int season = Quorvale::RemoteConfig::RemoteConfig::GetInt("LegendaryShipEventSeason", 0);
    // With no event name configured nothing changes: an event ship already standing and its saved
    // record both stay.
    if (!name.empty()) SpawnEventShip(name, season);
}

void MissionMapLegendaryShips::DisableAllLegendaryShips() {
    for (const auto& ship : _legendaryShips) {
        // Hidden ships keep their entries in the list, so RemoveShip and OnDestroy still reach
        // them.
        if (MapShip* s = ship.Get()) s->gameObject()->SetActive(false);
    }
}

void MissionMapLegendaryShips::RemoveShip(const std::string& id) {
    std::erase_if(_legendaryShips, [&](const engine::Ref<MapShip>& ship) {
        auto definition = DefinitionOf(ship);
        // Returning !ship drops empty references along the way and keeps live ships of another id
        // or without a definition. Past this line the definition was found, which means the ship
        // is alive and can be dereferenced.
        if (!definition || definition->id != id) return !ship;
        engine::Object::Destroy(ship->gameObject());
        return true;
    });
}

void MissionMapLegendaryShips::SpawnEventShip(const std::string& shipName, int season) {
    if (shipName.empty()) return;
    const ::ShipType type = ShipTypeNamed(shipName);
    auto list = LegendaryShipSaveDataHelper::LoadList();
    std::shared_ptr<LegendaryShipSaveData> current;
    std::vector<std::string> removed;
    // Sorts the event records of the local list; start-up records and those without a definition
    // are kept untouched. For season 3, an event record of season 2 is taken out and its id noted,
    // while one of season 3 with the wanted type becomes current.
    std::erase_if(list, [&](const std::shared_ptr<LegendaryShipSaveData>& record) {
        if (!record->LegendaryShipData || record->LegendaryShipData->SpawnOnStartUp()) return false;
        if (record->Season == season && record->ShipType() == type) {
            current = record;
            return false;
        }
        removed.push_back(record->Id);
        return true;
    });
    // Ships are matched by definition id, so a record's Id has to equal the id of its definition
    // for its ship to be found here and in the check below.
    for (const std::string& id : removed) RemoveShip(id);
    if (current) {
        // A defeated event ship stays away for as long as the same season and type are configured.
        if (current->Defeated) return;
        for (const auto& ship : _legendaryShips) {
            auto definition = DefinitionOf(ship);
            // RemoteData runs again after later fetches; a ship already standing for this record
            // must not be spawned twice.
            if (definition && definition->id == current->Id) return;
        }
        SpawnLegendaryShip(current);
        return;
    }
    Database* db = Database::UnSafeInstance();
    if (!db) return;
    Account* account = Account::UnSafeInstance();
    // Without an account the level counts as 0 when the definition is chosen.
    const float level = account ? static_cast<float>(account->Level()) : 0.0f;
    std::shared_ptr<LegendaryShipEventData> chosen;
    for (const auto& definition : db->LegendaryShipData) {
        auto event = std::dynamic_pointer_cast<LegendaryShipEventData>(definition);
        if (!event) continue;
        // Each event definition is remembered before its range is tested, so the last one serves
        // as fallback. With ranges 1 to 10 and 11 to 20, level 15 stops at the second, and level
        // 30 matches neither but also ends with the second.
        chosen = event;
        if (event->PlayerLevel.InRange(level)) break;
    }
    if (!chosen) return;
    auto record = chosen->CreateDefaultSaveData();
    if (!record) return;
    // Season and type are what the search above compares, so both must be set before saving for
    // the next fetch to recognise this record.
    record->Season = season;
    record->SetShipType(type);
    list.push_back(record);
    // Saving comes before spawning: if no spawn point is available now, the record is still there
    // and a later call can spawn it.
    LegendaryShipSaveDataHelper::Save(list);
    SpawnLegendaryShip(record);
}

// Draws points without replacement. With three children, three draws use each child once; the
// fourth refills the list and can return a point used before. Null means there is no point at all,
// and the caller then spawns nothing.
engine::Transform* MissionMapLegendaryShips::RandomSpawn() {
    std::erase_if(_legendaryShipLocations, [](const auto& point) { return !point; });
    if (_legendaryShipLocations.empty()) {
        if (engine::Transform* parent = LegendaryRandomShipsSpawns.Get()) {
            for (int i = 0; i < parent->childCount(); ++i)
                _legendaryShipLocations.emplace_back(parent->GetChild(i));
        }
    }
    if (_legendaryShipLocations.empty()) {
        engine::Log::Error(kNoSpawnPoints);
        return nullptr;
    }
    const int count = static_cast<int>(_legendaryShipLocations.size());
    // The clamp keeps the index valid even if the draw returns its upper bound.
    const int index = std::min(engine::Random::Range(0, count), count - 1);
    engine::Transform* point = _legendaryShipLocations[static_cast<std::size_t>(index)].Get();
    _legendaryShipLocations.erase(_legendaryShipLocations.begin() + index);
    return point;
}

void MissionMapLegendaryShips::SpawnLegendaryShip(
    const std::shared_ptr<LegendaryShipSaveData>& record) {
    const auto& definition = record->LegendaryShipData;
    if (!definition) return;
    engine::Transform* point = nullptr;
    if (definition->LocationName.empty()) {
        point = RandomSpawn();
    } else if (engine::Transform* named = LegendaryStaticSpawns.Get()) {
        // A static parent without children is itself the spawn point, and the location name is not
        // compared.
        if (named->childCount() == 0) {
            point = named;
        } else {
            for (int i = 0; i < named->childCount() && !point; ++i) {
                if (named->GetChild(i)->gameObject()->name() == definition->LocationName)
                    point = named->GetChild(i);
            }
            if (!point) {
                engine::Log::Warning("The legendary ship \"" + definition->id +
                                     "\" names the spawn point \"" + definition->LocationName +
                                     "\", which the map does not have; a random point is used");
                point = RandomSpawn();
            }
        }
    } else {
        // Without a static parent a named ship also gets a random point, here with no warning.
        point = RandomSpawn();
    }
    if (!point) return;
    MapShip* ship = SpawnSpecialShip(NPCShipTemplate, record, point);
    if (!ship) return;
    // Only a ship that was really built is tracked and announced.
    _legendaryShips.emplace_back(ship);
    // Every ship announced here shares one notification id, so a later announcement takes the
    // place of the earlier one in the log.
    AnnounceSpecialShip(LegendaryShipSaveDataHelper::kNotificationId, definition->Notification(),
                        ship->transform());
}

}  // namespace MissionMap
