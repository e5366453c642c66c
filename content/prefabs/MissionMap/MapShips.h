#pragma once

#include "engine/core/Vector3.h"

namespace content {

// The world map's ship and death-pile templates (content/prefabs/MissionMap/MapShips.cpp).
//
//   MissionMap/MapShip   a roaming ship on layer "MapEnemy": a Rigidbody held upright at sea
//                        level, a box hull, MapShip, the navigation agent on its child "Agent"
//                        (plans only, braking only in its last units: kAgentAcceleration), the
//                        model parent "Model" (grown from 0 to 2.5 by the one-second spawn
//                        animation), the tap area "TapArea" (a trigger box of kTapArea, the
//                        size of the drawn ship, on the ship's layer), the pursuit range
//                        "PersueTrigger" (a trigger sphere of kPersueRadius on layer
//                        "EnemyPersuit" with its TriggerObject) and the marker "Marker" over the
//                        ship (hidden)
//   MissionMap/AllyShip  a companion: the same parts with AllyMapShip, on layer "Ally"
//   MissionMap/LegendaryShip  a legendary or event ship: the same parts with CustomMapShip, whose
//                        menu is the legendary encounter dialog kLegendaryMenu
//   MissionMap/BossShip  a boss: the same parts with BossMapShip, opening kBossMenu
//   MissionMap/TravelingMerchant  the merchant's ship: the same parts with
//                        TravelingMerchantMapShip and its notification, opening kMerchantMenu
//   MissionMap/DeathPile a pile of goods on layer "MapLocation": the trigger sphere of
//                        kPileRadius with its TriggerObject, the DeathPile and then its
//                        location (MapLocation, DroppedLoot), so that the pile checks first,
//                        and the crate "Crate"
struct MapShips {
    static constexpr const char* kMapShip = "MissionMap/MapShip";
    static constexpr const char* kAllyShip = "MissionMap/AllyShip";
    static constexpr const char* kDeathPile = "MissionMap/DeathPile";
    static constexpr const char* kLegendaryShip = "MissionMap/LegendaryShip";
    static constexpr const char* kBossShip = "MissionMap/BossShip";
    static constexpr const char* kLegendaryMenu = "EngageCombatUILegendaryShip";
    static constexpr const char* kBossMenu = "EngageCombatUIBossShip";
    static constexpr const char* kMerchantShip = "MissionMap/TravelingMerchant";
    static constexpr const char* kMerchantMenu = "TravellingMerchantShop";
    static constexpr float kPersueRadius = 150.0f;
    static constexpr float kPileRadius = 40.0f;
    static constexpr float kAgentRadius = 2.0f;
    static constexpr float kAgentAcceleration = 500.0f;
    static constexpr engine::Vector3 kTapArea{10.0f, 8.0f, 30.0f};
};

}  // namespace content
