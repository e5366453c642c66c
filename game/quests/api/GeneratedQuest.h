#pragma once

#include <memory>

#include "engine/serial/Fields.h"
#include "game/quests/api/QuestData.h"

// One generated side quest as the profile carries it (the quest generator's offers are not
// saved; the accepted ones are).
struct GeneratedQuestRecord {
    std::shared_ptr<QuestData> quests;

    SALTREIGN_RECORD("QuestGenerator+generatedQuests", quests)
};
