#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/items/harbourtown/api/Boost.h"

// A commander asset: portraits, shop data and per-slot boosts. The catalogue finds a commander
// by the asset's own name, not by Name.
class CommanderDataObject : public engine::ContentRecord {
public:
    std::string Name;
    std::string Description;
    std::shared_ptr<SpriteAsset> Avatar;    // colour portrait
    std::shared_ptr<SpriteAsset> AvatarBW;  // grey portrait
    bool Locked = true;
    int ShopLvlRequired = 0;  // hub building level needed; shown as tier ShopLvlRequired + 1
    float Price = 0.0f;
    std::vector<::Boost> Boost;

    float GetAverageBoosts() const;
    int Rank() const;
    ::Boost GetBoost(UpgradeSlotType type) const;

    SALTREIGN_RECORD("CommanderDataObject", Name, Description, Avatar, AvatarBW, Locked,
                     ShopLvlRequired, Price, Boost)
};
