/*
 * Builds the data of enemy encounters and pays out the rewards once one is won. ForLevel does the
 * full build, and the faction, name and mission variants call it and then overwrite some fields;
 * the fort and canyon variants build no force and roll only gold. Experience has to be set before
 * a reward roll, since the roll and its size depend on it. The account may be absent, in which
 * case a default applies or the step is skipped.
 */
#include "game/worldmap/Encounters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/items/api/InventoryType.h"
#include "game/items/goods/Stats.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/worldmap/GetGameplayNames.h"

namespace MissionMap::Encounters {

namespace {

int PlayerLevel() {
    Account* account = Account::UnSafeInstance();
    return account ? account->Level() : 1;
}

::Factions DrawFaction() {
    constexpr int kCount = static_cast<int>(::Factions::Christmas);  // the values above None
    // The chance is measured against kCount, not against 100: if the count were 10 and the chance
    // 2, about two draws in ten would end here.
    if (engine::Random::Range(0.0f, static_cast<float>(kCount)) <
        static_cast<float>(EnemyShipData::PIRATE_SPAWN_CHANCE)) {
        return ::Factions::Pirate;
    }
    return static_cast<::Factions>(engine::Random::Range(1, kCount + 1));
}

// Gold is the item whose type is None. The first one is copied, so the result outlives the roll;
// it is null when the roll holds no gold.
std::shared_ptr<InventoryItem> FirstGold(const std::vector<InventoryItem>& roll) {
    for (const InventoryItem& item : roll) {
        if (item.Type == ItemType::None) return std::make_shared<InventoryItem>(item);
    }
    return nullptr;
}

// The gold of a reward roll against `rollLevel` for the experience set; no goods.
void RollGold(EnemyShipData& data, int rollLevel) {
    const std::vector<InventoryItem> roll = RewardManager::GetReward(
        data.Experience, EnemyShipData::RewardSize(data.Experience), rollLevel);
    data.GoldReward = FirstGold(roll);
    data.Cargo.clear();
}

// The level constructor after the level is fixed: faction, name, force, crew, level bar and
// the reward roll.
void BuildForce(EnemyShipData& data, int level, bool isLegendary) {
    data.Faction = DrawFaction();
    data.Name = GetGameplayNames::GetRandomShipName(data.Faction);
    data.LocalisedName = false;

    std::vector<ShipTypeLevel> force = QuestGenerator::GetEnemies(data.TotalLevel, 5, isLegendary);
    // Writes the stats into the ships, so it has to run before they are copied into the main ship
    // and the adds.
    SetCombinedShipStats(data, force, isLegendary);
    if (!force.empty()) {
        data.MainShipTypeLevel = std::make_shared<ShipTypeLevel>(force.front());
        // Adds stays unset for a force of one ship.
        if (force.size() > 1) {
            data.Adds = std::make_shared<std::vector<std::shared_ptr<ShipTypeLevel>>>();
            for (std::size_t i = 1; i < force.size(); ++i)
                data.Adds->push_back(std::make_shared<ShipTypeLevel>(force[i]));
        }
    }

    data.CrewAmount = EnemyShipData::Crew(data.TotalLevel, level);
    constexpr int kRange = EnemyShipData::LEVEL_RANGE;
    // Places the summed level on a scale where level - kRange is 0 and level + kRange is 1, so a
    // sum equal to level gives 0.5. The result is not clamped here.
    data.LevelBarAmount = static_cast<float>(data.TotalLevel - (level - kRange)) /
                          static_cast<float>((level + kRange) - (level - kRange));

    const std::vector<InventoryItem> roll = RewardManager::GetReward(
        data.Experience, EnemyShipData::RewardSize(data.Experience), data.TotalLevel);
    // One item is counted as the gold: a roll of 4 gives 3, and an empty roll gives 0 instead of
    // -1.
    data.CargoAmount = std::max(0, static_cast<int>(roll.size()) - 1);
    data.GoldReward = FirstGold(roll);
    data.Cargo.clear();
    for (const InventoryItem& item : roll) {
        // Once gold was found, every item of type None is kept out of the cargo, not just the
        // first. Without gold no item has that type, and all of them go in.
        if (!data.GoldReward || item.Type != ItemType::None)
            data.Cargo.push_back(std::make_shared<InventoryItem>(item));
    }
}

}  // namespace

// Starts the totals from zero, so earlier values in data are lost, and changes the caller's ships
// by giving each its stats.
void SetCombinedShipStats(EnemyShipData& data, std::vector<ShipTypeLevel>& enemies,
                          bool fullForce) {
    (void)fullForce;  // every ship's stats are made at its own level either way
    data.Experience = 0;
    data.TotalLevel = 0;
    data.TotalPowerLevel = 0;
    for (const ShipTypeLevel& ship : enemies) data.TotalLevel += ship.level;
    Account* account = Account::UnSafeInstance();
    const float difficulty = account ? account->DynamicDifficulty() : 0.0f;
    // A difficulty up to 4 leaves the experience unchanged, 8 doubles it, and 20 or more gives the
    // maximum of five times.
    const float m = std::clamp(std::max(1.0f, difficulty * 0.25f), 1.0f, 5.0f);
    Database* db = Database::UnSafeInstance();
    for (ShipTypeLevel& ship : enemies) {
        // The fraction is cut for each ship, not for the sum: 1.5 times 25 adds 37.
        data.Experience += static_cast<int>(
            m * static_cast<float>(Quorvale::Saltreign::XP::XpManager::GetMonsterXP(ship.level)));
        const ShipDataObject* form = db ? db->GetShipData(ship.shipType) : nullptr;
        ship.stats = Stats::GenerateEntityStatsForLevel(ship.level, form);
        // Takes the first non-zero power level in the order of the ships; it is not a sum, unlike
        // the level and the experience.
        if (data.TotalPowerLevel == 0 && ship.stats) {
            data.TotalPowerLevel = static_cast<int>(ship.stats->PowerLevel());
        }
    }
}

std::shared_ptr<EnemyShipData> ForLevel(int level, bool singleSpawn, bool isLegendary) {
    (void)singleSpawn;
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = std::max(level, 1);
    BuildForce(*data, level, isLegendary);
    return data;
}

std::shared_ptr<EnemyShipData> ForLevelAndFaction(int playerLevel, ::Factions faction,
                                                  bool singleSpawn) {
    auto data = ForLevel(playerLevel, singleSpawn, false);
    // The build drew a random faction and a name to match, so both are replaced together. Force,
    // experience and rewards stay as built.
    data->Faction = faction;
    data->Name = GetGameplayNames::GetRandomShipName(faction);
    return data;
}

std::shared_ptr<EnemyShipData> ForLevelFactionAndName(int playerLevel, ::Factions faction,
                                                      const std::string& nameKey,
                                                      bool localisedName, bool singleSpawn) {
    auto data = ForLevel(playerLevel, singleSpawn, false);
    data->Faction = faction;
    data->Name = nameKey;
    // Set along with the name, because the build marked its own random name as not localised.
    data->LocalisedName = localisedName;
    return data;
}

std::shared_ptr<EnemyShipData> ForMission(bool ignoreDeath) {
    auto data = ForLevel(PlayerLevel(), false, false);
    data->IgnoreDeath = ignoreDeath;
    // Only the goods are dropped; the gold and CargoAmount remain from the roll.
    data->Cargo.clear();
    return data;
}

std::shared_ptr<EnemyShipData> ForFortDefence(int level, ::Factions faction, int battleCount) {
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = level;
    data->Faction = faction;
    // Experience grows with the number of battles: 3 battles at 40 each give 120. It is set before
    // RollGold, which reads it.
    data->Experience = battleCount * RewardManager::GetExperienceFromCombatLevel(level);
    RollGold(*data, -1);
    return data;
}

std::shared_ptr<EnemyShipData> ForCanyon(int level, ::Factions faction, int enemies) {
    auto data = std::make_shared<EnemyShipData>();
    // Raised to at least 1 before the experience is derived from it, so level 0 pays as level 1.
    data->TotalLevel = std::max(level, 1);
    data->Faction = faction;
    data->Experience = RewardManager::GetExperienceFromCombatLevel(data->TotalLevel) * enemies;
    RollGold(*data, -1);
    return data;
}

bool HasQuestItem(const EnemyShipData& data) {
    for (const auto& item : data.Cargo) {
        if (item && QuestManager::IsItemRequiredByQuest(item->Type)) return true;
    }
    return false;
}

bool HasQuestFaction(const EnemyShipData& data) {
    return QuestManager::IsFactionRequiredByQuest(data.Faction);
}

// Without an account only the quest progress is recorded; goods, gold and experience are skipped.
void ResolveSuccessfulCombat(const EnemyShipData& data, bool hasBoarded) {
    Account* account = Account::UnSafeInstance();
    for (const auto& item : data.Cargo) {
        if (!item || item->Type == ItemType::None || !account) continue;
        if (hasBoarded) {
            account->AddInventoryItem(InventoryType::ShipInventory, *item);
        } else {
            // A win without boarding brings in half of each amount.
            account->AddInventoryItem(InventoryType::ShipInventory,
                                      InventoryItem(item->Type, item->Amount * 0.5f));
        }
    }
    QuestManager::HandleProgression(data.Faction, 1);
    if (data.GoldReward && account) {
        // Pays half as much again as the rolled gold, cut to a whole number: 15 gives 22.
        account->HardCurrencyProperty.AddCurrency(
            static_cast<int>(std::trunc(1.5f * data.GoldReward->Amount)));
    }
    if (account) account->GainExperience(data.Experience, false, false);
}

}  // namespace MissionMap::Encounters
