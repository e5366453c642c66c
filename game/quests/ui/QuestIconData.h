#pragma once

#include "engine/core/RecordFields.h"
#include "game/quests/ui/QuestCategoryData.h"
#include "game/worldmap/api/LocationID.h"

// Which category's icon a map location shows.
struct QuestIconData {
    ::LocationID LocationID = ::LocationID::None;
    QuestCategoryType QuestCategory = QuestCategoryType::MainQuests;

    SALTREIGN_FIELDS(LocationID, QuestCategory)
};
