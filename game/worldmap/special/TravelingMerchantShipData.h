#pragma once

#include <memory>

#include "game/foundation/content/ShipType.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"

namespace MissionMap::TravelingMerchant {

// The merchant's encounter record: it only labels the ship (no battle is fought against it)
// and carries the schedule it belongs to.
class TravelingMerchantShipData : public EnemyShipData {
public:
    std::shared_ptr<TravelingMerchantSaveData> SaveData;

    // The random enemy at level 0, then no faction, the ship type's display name, the main
    // ship at level 1, crew 1, a full level bar, no experience and no goods.
    static std::shared_ptr<TravelingMerchantShipData> Make(::ShipType shipType);
};

}  // namespace MissionMap::TravelingMerchant
