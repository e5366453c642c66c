#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/quests/api/Factions.h"
#include "game/worldmap/api/EnemyShipData.h"

// The world map's constructors and operations of the encounter record (EnemyShipData): the
// enemy generator, the battle missions' encounters and pay, the stat pass, the quest marks of
// the map's ship card and the pay of an encounter won without a battle.
namespace MissionMap::Encounters {

// The map's generator: a force of `level` (at least 1) from the quests' enemy picker, a drawn
// faction and its ship name, the crew, the level bar and the reward roll.
std::shared_ptr<EnemyShipData> ForLevel(int level, bool singleSpawn, bool isLegendary);
// ForLevel of the player's level, then the given faction and a name of it.
std::shared_ptr<EnemyShipData> ForLevelAndFaction(int playerLevel, ::Factions faction,
                                                  bool singleSpawn = false);
// ForLevel, then the given faction and a name (a localisation key when `localisedName`).
std::shared_ptr<EnemyShipData> ForLevelFactionAndName(int playerLevel, ::Factions faction,
                                                      const std::string& nameKey,
                                                      bool localisedName, bool singleSpawn = false);
// A battle mission's encounter at the player's level: no goods; the gold stays.
std::shared_ptr<EnemyShipData> ForMission(bool ignoreDeath);
// The pay of a won fort defence: `battleCount` combats' experience at the player's level, the
// gold of the reward roll, no ships or goods.
std::shared_ptr<EnemyShipData> ForFortDefence(int level, ::Factions faction, int battleCount);
// The pay of a won canyon battle: `enemies` combats' experience at `level` (at least 1), the
// gold of the reward roll, no ships or goods.
std::shared_ptr<EnemyShipData> ForCanyon(int level, ::Factions faction, int enemies);

// The stat pass: experience, total level, power level and every ship's stats at its level.
void SetCombinedShipStats(EnemyShipData& data, std::vector<ShipTypeLevel>& enemies, bool fullForce);
// Whether a cargo entry is asked for by an active quest.
bool HasQuestItem(const EnemyShipData& data);
// Whether the record's faction is asked for by an active quest.
bool HasQuestFaction(const EnemyShipData& data);
// Pays out a won encounter without a battle: the goods (half of each, whole when boarded), the
// faction's quest progress, 1.5 x the gold and the experience.
void ResolveSuccessfulCombat(const EnemyShipData& data, bool hasBoarded);

}  // namespace MissionMap::Encounters
