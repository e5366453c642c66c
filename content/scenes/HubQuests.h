#pragma once

#include "engine/core/Transform.h"

namespace content {

// The harbour's quest screens: the quest log with the notification log (opened by the log
// button "QuestLogButton" in the top left corner) in front of `canvas`, and the quest board's
// building button "QuestBoardButton" among the building `buttons`. The board ("hub/QuestBoard")
// offers contracts, lists the active quests to claim, and offers the daily contracts. The same
// log in the world map's interface comes with The map scene: world-map controller, ship pool
// and registry, convoys, map locations and the port; a settlement's board (a QuestGiver page on
// a settlement's building) comes with Treasures and settlements: treasure spots and hunts, the
// treasure-map menu and rewards, the settlement menu, map animations and markers.
struct HubQuests {
    static constexpr const char* kQuestBoard = "hub/QuestBoard";

    static void Place(engine::Transform* canvas, engine::Transform* buttons);
};

}  // namespace content
