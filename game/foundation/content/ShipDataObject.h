#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/content/StatsModifierBase.h"
#include "game/items/api/NetworkEntityStatsMod.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/api/ShipClass.h"
#include "game/ships/api/SlotType.h"

// The content asset of one ship form: looks, gun groups, anchor and stat modifiers. The player
// form (PlayerShipData) and the enemy form (EnemyShipData) derive from it; it is never made on
// its own.
class ShipDataObject : public engine::ContentRecord {
public:
    // One gun group: a gun at each local position.
    struct GunSlot {
        ::SlotType SlotType = ::SlotType::Front;
        std::vector<engine::Vector3> Locations;            // local positions, one gun each
        std::vector<float> YRotation;                      // each gun's local yaw, degrees
        bool IsBelowDeck = false;                          // uses the below-deck gun model
        std::vector<engine::Vector2> RotationLimit;        // each rotating gun's turning limits
        ProjectileType Projectile = ProjectileType::None;  // None: the ship's own choice
        float DamageMultiplier = 1.0f;
        float ProjectileScale = 1.0f;

        SALTREIGN_RECORD("GunSlot", SlotType, Locations, YRotation, IsBelowDeck, RotationLimit,
                         Projectile, DamageMultiplier, ProjectileScale)
    };

    // Where the anchor is drawn, local to the ship.
    struct AnchorSlot {
        engine::Vector3 Position;
        engine::Quaternion Rotation;

        SALTREIGN_RECORD("AnchorSlot", Position, Rotation)
    };

    std::string UIFriendlyName;
    std::shared_ptr<SpriteAsset> UIFlag;
    ::ShipClass ShipClass{};
    int NetworkID = 0;  // identifies the form in multiplayer messages
    std::vector<GunSlot> GunSlots;
    float yOffset = 0.0f;  // vertical offset, metres
    AnchorSlot Anchor;
    // Sail health to sail-damage look (clamped to 0..1 by the combat layer).
    engine::AnimationCurve SailsDamageCurve;
    std::string DefaultSail;  // sail design used when none is chosen (a Sails entry)
    std::vector<std::shared_ptr<StatsModifierBase>> StatsModifiers;
    NetworkEntityStatsMod NetworkStats;

    SALTREIGN_RECORD("ShipDataObject", UIFriendlyName, UIFlag, ShipClass, NetworkID, GunSlots,
                     yOffset, Anchor, SailsDamageCurve, DefaultSail, StatsModifiers, NetworkStats)

protected:
    ShipDataObject() = default;
};
