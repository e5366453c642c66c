#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonRecord.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/ships/damage/ProjectileType.h"

// The content asset of one ammunition kind. Its shot behaviour comes with the projectiles.
class ProjectileData : public engine::ContentRecord {
public:
    std::string Name;
    ProjectileType Type = ProjectileType::None;
    std::string Description;
    std::shared_ptr<SpriteAsset> AmmoIcon;
    float Price = 0.0f;  // gold per shot
    int ShopLvlRequired = 0;
    bool IsUnlimitedAmmo = false;

    SALTREIGN_RECORD("ProjectileData", Name, Type, Description, AmmoIcon, Price, ShopLvlRequired,
                     IsUnlimitedAmmo)
};
