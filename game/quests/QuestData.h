#pragma once

#include <string>

#include "engine/serial/Fields.h"
#include "game/quests/QuestType.h"

// The stored record of one active quest. Only the kind of task exists so far; the quest's
// amounts, rewards and kinds come with the quest log.
class QuestData {
public:
    virtual ~QuestData() = default;

    std::string Description;
    ::QuestType QuestType = ::QuestType::Kill;

    SALTREIGN_RECORD("QuestData", Description, QuestType)
};
