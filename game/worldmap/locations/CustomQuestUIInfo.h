#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

// The text record of a quest offered at a map spot: its title and description keys, and the
// event raised when the player accepts it in the quest menu. The quest code that places the
// spot owns it. (The quest menu itself, `CustomQuestUI`, comes with the quest screens; it
// takes the record through ICustomQuestMenu.)
class CustomQuestUIInfo {
public:
    std::string TitleKey;
    std::string DescriptionKey;
    engine::Event<> OnAcceptMission;
};

// What a map spot asks of the quest menu it opens: show this record.
class ICustomQuestMenu {
public:
    virtual ~ICustomQuestMenu() = default;
    virtual void SetQuestUIData(const std::shared_ptr<CustomQuestUIInfo>& info) = 0;
};
