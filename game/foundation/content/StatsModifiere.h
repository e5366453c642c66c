#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/items/harbourtown/api/Boost.h"
#include "game/worldmap/api/TreasureID.h"

// A ship-upgrade asset (sail and gun upgrades): shop data and a list of per-slot boosts.
class StatsModifiere : public engine::ContentRecord {
public:
    std::string ID;
    std::string Name;
    std::string Description;
    std::shared_ptr<SpriteAsset> Icon;
    bool Locked = true;
    int ShopLvlRequired = 0;           // hub building level needed before it can be bought
    bool TreasureRequirement = false;  // offered only once the treasure TreasureID is collected
    ::TreasureID TreasureID = ::TreasureID::Treasure_1;
    float Price = 0.0f;
    std::vector<::Boost> Boost;

    // The mean of the boost values.
    float GetAverageBoosts() const;
    // GetAverageBoosts() * 20, rounded with halves to even.
    int Rank() const;
    // The first boost of `type`, or a neutral boost of value 1 (with an information line).
    ::Boost GetBoost(UpgradeSlotType type) const;
    // The value of the first boost of `type`, or 1.
    float GetBoostValue(UpgradeSlotType type) const;

    SALTREIGN_RECORD("StatsModifiere", ID, Name, Description, Icon, Locked, ShopLvlRequired,
                     TreasureRequirement, TreasureID, Price, Boost)
};
