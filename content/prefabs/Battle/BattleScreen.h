#pragma once

namespace content {

// Template paths of the battle screen (content/prefabs/Battle/BattleScreen.cpp).
//
//   Battle/FiringCone      FiringConeFx with the cones "FrontCone", "BackCone", "LeftCone",
//                          "RightCone", each turned to its side: a band on the sea drawn by
//                          FiringConeMesh (from 6 to 95 out, widening from 24 to 60 across) in
//                          the material "FiringCone", and a child "Trigger" (the trigger box
//                          round the band, with TriggerEvents)
//   Battle/EnemyStatus     the floating bar of an enemy (EnemyStatusFollow): "Container" with
//   Battle/AllyStatus      "OnScreenUI" (bars "HealthBar", "CrewBar", texts "CrewText",
//   Battle/BossStatus      "Level", "Name") and "OffScreenUI" (the arrow "Arrow"); the boss
//                          bar (BossStatusFollow) adds the icon "BossIcon"
//   Battle/BattleScreen    an overlay canvas (CanvasScaler, 1920 x 1080 reference) with
//                          "PlayerStatus", the target panel "TargetStatus", the spawner
//                          "StatusBars" of the three bars above, "BossBar", the radar "Radar"
//                          (a disc 300 wide), the edge flashes "DamageFx" (four images), the
//                          damage numbers "FloatingText", the banner "CriticalHit" and the
//                          objective markers' layer "Objectives"
//   Battle/Objective       a marked objective (ObjectiveIcon) showing Battle/ObjectiveMarker
//   Battle/ObjectiveMarker the screen marker: the arrow "Arrow" and the labels "TextLeft",
//                          "TextRight", "TextTop", "TextBottem"
//   Battle/FloatingNumber  one damage number (a text at font size 60)
struct BattleScreen {
    static constexpr const char* kFiringCone = "Battle/FiringCone";
    static constexpr const char* kEnemyStatus = "Battle/EnemyStatus";
    static constexpr const char* kAllyStatus = "Battle/AllyStatus";
    static constexpr const char* kBossStatus = "Battle/BossStatus";
    static constexpr const char* kBattleScreen = "Battle/BattleScreen";
    static constexpr const char* kObjective = "Battle/Objective";
    static constexpr const char* kObjectiveMarker = "Battle/ObjectiveMarker";
    static constexpr const char* kFloatingNumber = "Battle/FloatingNumber";
};

}  // namespace content
