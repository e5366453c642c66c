/*
 * Numbers the quest kinds that decide how progress is counted and what a claim takes, and pairs
 * each kind with a text name.
 */
#pragma once

#include "engine/serial/Fields.h"

// The kind of a quest's task.
enum class QuestType : int {
    Kill = 0,
    Collect = 1,
    Deliver = 2,
    ReachLocation = 3,
    ReachLevel = 4,
    Custom = 5,
};

SALTREIGN_ENUM(QuestType, "QuestType", {QuestType::Kill, "Kill"}, {QuestType::Collect, "Collect"},
               {QuestType::Deliver, "Deliver"}, {QuestType::ReachLocation, "ReachLocation"},
               {QuestType::ReachLevel, "ReachLevel"}, {QuestType::Custom, "Custom"})
