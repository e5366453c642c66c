#pragma once

#include <memory>
#include <string>

#include "game/quests/Factions.h"
#include "game/quests/Quest.h"
#include "game/quests/SettlementQuestData.h"
#include "game/worldmap/LocationID.h"

namespace Quorvale::Quests {

// Makes a governor quest from `definition` (stored at resource `path`) for the settlement at
// `location` of nation `faction`, from place `place` of the governor page's tier `tier`: the record
// of the definition's kind with the objective text of this moment, the nation's positive relation
// steps and the experience of the player's level; then initialises it and adds it to the active
// quests, and tells the profile. None when the definition is missing or four quests are active
// already.
std::shared_ptr<::Quest> CreateGovernorQuest(
    const std::shared_ptr<::SettlementQuestData>& definition, const std::string& path,
    ::Factions faction, ::LocationID location, int tier = -1, int place = -1);

// Whether the player's rank with `faction` reaches the rank the definition asks for.
bool RankReached(const ::SettlementQuestData& definition, ::Factions faction);

}  // namespace Quorvale::Quests
