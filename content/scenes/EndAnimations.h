#pragma once

namespace content {

// The battle's end-of-battle scenes and the placeholder end menus.
//
//   "VictoryAnimation"      the object "VictoryAnimation" with MissionFinishEvents (time scale
//                           back to 1 as a sequence starts) and its inactive child "Banner":
//                           switched on when the victory sequence starts, its animation
//                           ("anim/VictoryAnimation", 2.5 s on real time) ends by calling
//                           MissionCompleteAnimationFinished
//   "TreasureMapAnimation"  the same for a main-quest enemy (child "TreasureMap",
//                           "anim/TreasureMapAnimation"); it too ends with
//                           MissionCompleteAnimationFinished, so the quest's reward screen opens
//                           rather than the world map
//   "TreasureAnimation"     the same for a found treasure (child "Treasure",
//                           "anim/TreasureAnimation"), ending with
//                           MissionCompleteAnimationFinished; and the treasure-found screen
//                           "TreasureFound" in front of the end menus (the shop's line
//                           "TreasureRequirement", the reward cards "Card0" to
//                           "Card<kTreasureCards - 1>", gold first, and "TreasureFoundClose"),
//                           which comes on with the victory and pays the treasure
//   "DefeatAnimation"       the same for the defeat (child "Defeat", "anim/DefeatAnimation",
//                           ending with MissionFailAnimationFinished)
//   Battle/EndMenus         a canvas with a MenuManager holding the end menus "MissionComplete",
//                           "MissionFail", "MissionCompleteLegendary", "MissionCompleteBoss" and
//                           "MissionFailLegendary" (content/prefabs/Battle/EndScreens) and the
//                           menus "AbandonBattle" and "PauseMenu"
//                           (content/prefabs/Battle/BattleMenus), and the loot window "Loot"
//                           (content/prefabs/Battle/Loot), active from the start with its
//                           window hidden
struct EndAnimations {
    static constexpr const char* kVictoryScene = "VictoryAnimation";
    static constexpr const char* kTreasureMapScene = "TreasureMapAnimation";
    static constexpr const char* kTreasureScene = "TreasureAnimation";
    static constexpr const char* kDefeatScene = "DefeatAnimation";
    static constexpr const char* kEndMenus = "Battle/EndMenus";
    static constexpr const char* kTreasureFound = "TreasureFound";
    static constexpr const char* kTreasureRequirement = "TreasureRequirement";
    static constexpr const char* kTreasureFoundClose = "TreasureFoundClose";
    static constexpr int kTreasureCards = 5;
    static constexpr int kTreasureFoundSortingOrder = 15;
    // The battle's windows (the end screens, abandon, pause, loot) stand over its screens and
    // over the story's page before the first battle (5), which may still be up when one opens.
    static constexpr int kEndMenusSortingOrder = 6;
};

}  // namespace content
