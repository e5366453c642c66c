#pragma once

#include <memory>

#include "engine/serial/Fields.h"
#include "game/quests/QuestData.h"

// The side-quest generator. Only its carried record exists so far; the generator comes with
// the quest log.
class QuestGenerator {
public:
    // One generated quest as the profile carries it.
    struct generatedQuests {
        std::shared_ptr<QuestData> quests;

        SALTREIGN_RECORD("QuestGenerator+generatedQuests", quests)
    };
};
