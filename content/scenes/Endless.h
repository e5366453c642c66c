#pragma once

namespace content {

// The endless mode's and the fort defence's scenes (content/scenes/Endless.cpp).
//
//   "Endless"                the object "EnemyNodeNetwork" (tag "EnemyNodeNetwork", a 3 x 3
//                            grid of spawn nodes over the sea), the EndlessManager "Endless"
//                            (its enemy table, the "Enemies/Wanderer" template, its budget,
//                            level step and next-type interval), the endless menus, added
//                            to the battle's menu manager once it is there, and the wave
//                            banner's canvas "WaveEvents" (EndlessEventsHandler): "WaveCleared"
//                            shown on a cleared wave and hidden when its animation
//                            ("anim/WaveCleared", 2.5 s on real time) ends
//   "SettlementFortDefence"  the "EnemyNodeNetwork" marker, the allied fort
//                            "Structures/AlliedFort" at FortPosition, the SettlementFortDefence
//                            "SettlementFortDefence" (the same table, the attackers
//                            "Enemies/FortAttacker"), and its canvas: the wave counter
//                            "WaveNumber" and the dialogue panel "Dialogue" with its text and
//                            button
//   Enemies/FortAttacker     the AI warship whose tree "bt/FortAttacker" sails after
//                            "FollowTarget" (the fort) and fires at its "Target"
struct EndlessScenes {
    static constexpr const char* kEndless = "Endless";
    static constexpr const char* kWaveEvents = "WaveEvents";
    static constexpr const char* kWaveCleared = "WaveCleared";
    static constexpr const char* kFortDefence = "SettlementFortDefence";
    static constexpr const char* kFortAttacker = "Enemies/FortAttacker";
    static constexpr const char* kFortAttackerTree = "bt/FortAttacker";
    static constexpr float kFortPosition[3] = {0.0f, 0.0f, 150.0f};
};

}  // namespace content
