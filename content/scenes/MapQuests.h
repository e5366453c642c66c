#pragma once

namespace engine {
class Transform;
}

namespace content {

// The world map's quest screens in "MissionMapEssentials", on their own canvas "MapMenus"
// (above the map's screen) with the map's menu manager:
//
//   SettlementQuestMenu  the quest popup ("UI/CustomQuestPopup") that the map's quest spots
//                        open: their quest's title and description, "Battle" accepts it,
//                        "Escape" closes it
//   the quest log        the harbour's quest log and notification log with their button
//                        "QuestLogButton" (HubQuests::PlaceLog)
//
// The global menus ("Global/Settings" on focus loss) open under its child "Menus".
struct MapQuests {
    static constexpr const char* kCanvas = "MapMenus";
    static constexpr const char* kQuestMenu = "SettlementQuestMenu";
    static constexpr int kSortingOrder = 5;

    static void Place(engine::Transform* root);
};

}  // namespace content
