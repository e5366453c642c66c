#pragma once

#include "engine/core/Transform.h"

namespace content {

// The harbour's quest screens: the quest log with the notification log (opened by the log
// button "QuestLogButton" in the top left corner) in front of `canvas`, and the quest board's
// building button "QuestBoardButton" among the building `buttons`. The board ("hub/QuestBoard")
// offers contracts, lists the active quests to claim, offers the daily contracts, and lists the
// achievements of its levels and the daily achievement set (its button's badge
// "AchievementBadge" lights while one of them can be claimed). The world
// map's interface holds the same log (PlaceLog, content/scenes/MapQuests.h). A settlement's
// building page is its own quest board ("Settlement/QuestBoardPage", content/prefabs/UI/
// QuestScreens.cpp; Havanna's building "hub/Havanna"): the contracts its nation offers and the
// quests that end there, to claim. The settlement's frame ("Global/SettlementFrame") shows the
// page when the ship enters the settlement.
struct HubQuests {
    static constexpr const char* kQuestBoard = "hub/QuestBoard";
    static constexpr const char* kTreasureMapsButton = "TreasureMapsButton";

    static void Place(engine::Transform* canvas, engine::Transform* buttons);
    // The quest log with the notification log in front of `canvas`, opened by its button
    // "QuestLogButton" in the top left corner; the button's badge "TreasureMapsBadge" counts
    // the treasure maps held. Beside it "TreasureMapsButton" opens the treasure maps' menu.
    static void PlaceLog(engine::Transform* canvas);
};

}  // namespace content
