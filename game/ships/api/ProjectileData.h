#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Template.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/ships/api/ProjectileType.h"

// The content asset of one ammunition kind: its shot template ("Path", a template under
// content/prefabs), its hit effect ("HitEffectPath"), price and shop level.
class ProjectileData : public engine::ContentRecord {
public:
    std::string Name;
    ProjectileType Type = ProjectileType::None;
    std::string Description;
    std::string LocalizedName;  // localisation key of the display name
    std::shared_ptr<SpriteAsset> AmmoIcon;
    float Price = 0.0f;  // gold per shot
    int ShopLvlRequired = 0;
    bool IsUnlimitedAmmo = false;
    std::string Path;           // template of the shot; "" = none
    std::string HitEffectPath;  // template of the hit effect; "" = none

    // The templates of Path and HitEffectPath (invalid when unset or not registered).
    engine::Template Shell() const { return engine::Templates::Find(Path); }
    engine::Template HitEffect() const { return engine::Templates::Find(HitEffectPath); }

    SALTREIGN_RECORD("ProjectileData", Name, Type, Description, LocalizedName, AmmoIcon, Price,
                     ShopLvlRequired, IsUnlimitedAmmo, Path, HitEffectPath)
};
