#pragma once

namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The battle end menus (content/prefabs/Battle/EndScreens.cpp).
//
//   Battle/MissionComplete  the victory form of MissionFinishUI: the reward panel
//                           "MissionStats" with the four offer bars (NormalGold, NormalXp,
//                           PremiumGold, PremiumXp, each a text under a punch object), the
//                           shading and frames of both offers, the claim buttons
//                           "NormalClaim" and "PremiumClaim", the video offer
//                           "NormalDoubleReward" with its button "RewardVideo", the premium
//                           button "GetPremium", the gold counter "Gold", the experience bar
//                           (old and gained fills, glow, level, percent and progress texts), the
//                           gem badge "GemReward", the level-up banner "LevelUp", the skip
//                           control "Skip", the loot strip "LootBar" and the navigation buttons
//                           "NavButtons" ("Map" loads the world map, "Port" the video fast
//                           travel); the count and bar clips on its audio source
//   Battle/MissionFail      the defeat form: the gold counter, the loot strip (hidden on
//                           showing) and the navigation buttons "Port" (home, leaving the
//                           cargo as a pile) and "KeepCargo" (the video that keeps it)
//   Battle/MissionCompleteLegendary
//   Battle/MissionCompleteBoss
//                           the legendary and the boss victory (MissionCompleteLegendaryShipUI,
//                           MissionCompleteBossShipUI): the ship's picture "Background", the
//                           one offer in "MissionStats" ("NormalGold", "NormalXp", the button
//                           "Claim"), the reward rows in the loot strip, the experience bar and
//                           the navigation buttons of the victory form
//   Battle/MissionFailLegendary
//                           the defeat form of the legendary screen
//   Battle/LootRow          one reward row (EngageCombatLootUI: "Icon", "Title", "Amount")
struct EndScreens {
    static constexpr const char* kMissionComplete = "Battle/MissionComplete";
    static constexpr const char* kMissionFail = "Battle/MissionFail";
    static constexpr const char* kMissionCompleteLegendary = "Battle/MissionCompleteLegendary";
    static constexpr const char* kMissionCompleteBoss = "Battle/MissionCompleteBoss";
    static constexpr const char* kMissionFailLegendary = "Battle/MissionFailLegendary";
    static constexpr const char* kLootRow = "Battle/LootRow";

    // Adds the menus "MissionComplete", "MissionFail", "MissionCompleteLegendary",
    // "MissionCompleteBoss" and "MissionFailLegendary" (time scale 0) under the manager's
    // canvas; call before the manager's canvas is first enabled.
    static void AddMenus(Quorvale::UI::MenuManager& manager);
    // Adds one menu `id` made from the template at `path`, with its time scale.
    static void AddMenu(Quorvale::UI::MenuManager& manager, const char* id, const char* path,
                        float timeScale);
};

}  // namespace content
