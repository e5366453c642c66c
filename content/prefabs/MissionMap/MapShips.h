#pragma once

namespace content {

// The world map's ship and death-pile templates (content/prefabs/MissionMap/MapShips.cpp).
//
//   MissionMap/MapShip   a roaming ship on layer "MapEnemy": a Rigidbody held upright at sea
//                        level, a box hull, MapShip, the navigation agent on its child "Agent"
//                        (plans only), the model parent "Model" (grown from 0 to 2.5 by the
//                        one-second spawn animation), the pursuit range "PersueTrigger" (a
//                        trigger sphere of kPersueRadius on layer "EnemyPersuit" with its
//                        TriggerObject) and the marker "Marker" over the ship (hidden)
//   MissionMap/AllyShip  a companion: the same parts with AllyMapShip, on layer "Ally"
//   MissionMap/DeathPile a pile of goods on layer "MapLocation": the trigger sphere of
//                        kPileRadius with its TriggerObject, the DeathPile and then its
//                        location (MapLocation, DroppedLoot), so that the pile checks first,
//                        and the crate "Crate"
struct MapShips {
    static constexpr const char* kMapShip = "MissionMap/MapShip";
    static constexpr const char* kAllyShip = "MissionMap/AllyShip";
    static constexpr const char* kDeathPile = "MissionMap/DeathPile";
    static constexpr float kPersueRadius = 150.0f;
    static constexpr float kPileRadius = 40.0f;
    static constexpr float kAgentRadius = 2.0f;
};

}  // namespace content
