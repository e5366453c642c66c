#pragma once

// The roaming ships of the world-map benchmarks on the map's test sea ("MapTestSea").
#include <memory>
#include <vector>

#include "content/prefabs/MissionMap/MapShips.h"
#include "content/scenes/MapTestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"

namespace bench {

// Sends `ship` out again from a random corner of the sea to another one, as the map's
// controller does with every ship that arrives.
inline void SendOut(MissionMap::MapShip* ship) {
    const int from = engine::Random::Range(0, 4);
    const int to = (from + engine::Random::Range(1, 4)) % 4;
    ship->gameObject()->SetActive(true);
    ship->transform()->SetPosition(content::MapTestSea::Spot(from));
    ship->SpawnShip();
    ship->SkipSpawnAnimation();
    ship->SetShipActive(true);
    ship->SetTarget(content::MapTestSea::Spot(to));
}

// `ships` roaming ships of `faction` sent out, the first `hunters` of them convoy attackers
// (which hunt for as long as they sail); a ship that arrives is sent out again (standing in
// for the controller, under the handler owner `owner`).
inline std::vector<MissionMap::MapShip*> SendOutFleet(int ships, int hunters, ::Factions faction,
                                                      const void* owner) {
    MissionMapEvents::OnShipPathComplete.Add(owner, [](engine::Transform* t) {
        if (auto* ship = t->GetComponent<MissionMap::MapShip>()) SendOut(ship);
    });
    std::vector<MissionMap::MapShip*> fleet;
    for (int i = 0; i < ships; ++i) {
        engine::GameObject* go =
            engine::Object::Instantiate(engine::Templates::Find(content::MapShips::kMapShip),
                                        engine::Vector3(), engine::Quaternion::Identity());
        auto* ship = go->GetComponent<MissionMap::MapShip>();
        ship->ShipData = std::make_shared<MissionMap::EnemyShipData>();
        ship->ShipData->Faction = faction;
        ship->ShipData->MainShipTypeLevel =
            std::make_shared<MissionMap::ShipTypeLevel>("El_Gigante", 1);
        ship->AlwaysPersue = i < hunters;
        SendOut(ship);
        fleet.push_back(ship);
    }
    return fleet;
}

}  // namespace bench
