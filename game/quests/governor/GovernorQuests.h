#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/quests/Quest.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/Factions.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/api/MissionMapState.h"
#include "game/worldmap/api/QuestLocationRequest.h"

namespace MissionMap {
class EnemyShipData;
}
namespace engine {
class Sprite;
}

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

// Small pieces the governor kinds share.
namespace governor {

// The profile's level (1 without a profile).
int PlayerLevel();
// An encounter for a player of `level` with ships of `faction` and a random ship name of it,
// from the world map's generator; without one, a bare record of its level and faction (no
// ships).
std::shared_ptr<MissionMap::EnemyShipData> Enemy(int level, ::Factions faction);
// The same, named `name` (a localisation key when `localisedName`).
std::shared_ptr<MissionMap::EnemyShipData> NamedShip(int level, ::Factions faction,
                                                     const std::string& name, bool localisedName);
// Whether a quest meant for `state` shows on the world map being sailed: None shows on every map.
bool ShownOnCurrentMap(::MissionMapState state);
// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
// The localised "Quests/Ship_singular" or "Quests/Ship_plural".
std::string ShipWord(bool plural);
// The localised "Quests/Faction_<name>_singular" or "_plural".
std::string FactionWord(::Factions faction, bool plural);
// The localised name of a map place ("Locations/<id>").
std::string LocationName(::LocationID location);
// The icon of `faction` among the catalogue's faction records; none without one.
std::shared_ptr<engine::Sprite> FactionIcon(::Factions faction);
// The icon of the catalogue's goods record of `type`; none without one.
std::shared_ptr<engine::Sprite> GoodsIcon(::ItemType type);
// The localised "Quests/Claim reward".
std::string ClaimRewardText();
// `text` with `amountToken` replaced by `amount`, "%{SHIPS_SINGULAR_PLURAL}" by the ship word and
// "%{FACTION_TYPE_SINGULAR_PLURAL}" by the faction's word (plural from 2).
std::string ShipsText(std::string text, const std::string& amountToken, std::uint32_t amount,
                      ::Factions faction);
// The request for a quest-menu spot of `definition` from template `templatePath`: its popup text
// (the definition's keys), the battle's `scenes` and the place it lies near.
QuestLocationRequest SpotRequest(const ::SettlementQuestData& definition,
                                 const std::string& templatePath, std::vector<std::string> scenes,
                                 ::LocationID near, float distance);

}  // namespace governor
