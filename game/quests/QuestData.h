#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/Fields.h"
#include "game/quests/QuestType.h"

// The stored record of one active quest. Only the kind of task exists so far; the quest's
// rewards and kinds come with the quest log. The goal and progress are kept by the kinds that
// count (the base has none); progress stays with the quest across battles.
class QuestData {
public:
    virtual ~QuestData() = default;

    virtual std::uint32_t Amount() const { return 0; }
    virtual void SetAmount(std::uint32_t value) {}
    virtual std::uint32_t CurrentAmount() const { return 0; }
    virtual void SetCurrentAmount(std::uint32_t value) {}

    std::string Description;
    ::QuestType QuestType = ::QuestType::Kill;

    SALTREIGN_RECORD("QuestData", Description, QuestType)
};
