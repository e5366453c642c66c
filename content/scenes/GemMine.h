#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace content {

// The harbour's gem mine (content/scenes/GemMine.cpp), placed by the hub's scenes.
//
//   in "Hub":           the building "GemMine" (a GemMineBuilding over the record's level models
//                       "Hub/GemMine_0" and "Hub/GemMine_1")
//   in "HubEssentials": the building button "GemMineButton" (opens "ShopMenu" on the mine)
//   "Hub/GemMinePage":  the mine's menu page, two tabs: "MineTab" shows "MinePage" (GemMineUI:
//                       the gem icons "GemImageSpawn", the cart "Cart" on its track, the texts
//                       "InCardText", "GemMineCurrentState", "RemainingTimeText",
//                       "NextGemTimeText" and the button "CollectGems"); "MilestonesTab" shows
//                       "MilestonePage" (GemMineRewards: the row "Milestones" of
//                       "MilestoneButton0" .. "MilestoneButton3" with "MilestoneArrow"s
//                       between them, and the line "NextReward")
struct GemMineScenes {
    static constexpr const char* kGemMine = "hub/GemMine";  // the building record
    static constexpr const char* kPage = "Hub/GemMinePage";
    static constexpr const char* kRewards = "gemmine/GemMineRewardsData";
    static constexpr const char* kButton = "UI/GemMine/MilestoneButton";
    static constexpr const char* kArrow = "UI/GemMine/MilestoneArrow";

    // The building, in the harbour scene.
    static void PlaceBuilding();
    // The building's button, under `buttons` in the interface scene.
    static void PlaceButton(engine::Transform* buttons);
};

}  // namespace content
