/*
 * Builds the encounter records of the world map and pays one out when it is won without a battle.
 * Generated encounters go through BuildForce, which draws a faction and name, takes the ships from
 * QuestGenerator, lets SetCombinedShipStats derive experience and stats, and rolls gold and goods
 * from that experience. Fort and canyon records carry no ships and use RollGold, while main and
 * story quest records take their gold straight from the quest. Experience must be set before a
 * reward roll, because it decides both the roll and its size.
 */
#include "game/worldmap/EnemyShipData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/items/goods/InventoryType.h"
#include "game/items/goods/Stats.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/account/XpManager.h"
#include "game/quests/MainQuestline.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestManager.h"
#include "game/quests/StoryQuestline.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/worldmap/GetGameplayNames.h"

namespace MissionMap {

namespace {

int PlayerLevel() {
    Account* account = Account::UnSafeInstance();
    return account ? account->Level() : 1;
}

// The crew of a force of `totalLevel` made for `level`.
int Crew(int totalLevel, int level) {
    // The integer Range leaves out its upper bound. The max below keeps the level term from
    // pulling the crew under CREW_BASE when both levels together are less than LEVEL_RANGE.
    const int r = engine::Random::Range(0, EnemyShipData::CREW_RANDOM_FACTOR);
    return r +
           std::max(0, (totalLevel + level - EnemyShipData::LEVEL_RANGE) *
                           EnemyShipData::CREW_LEVEL_FACTOR) +
           EnemyShipData::CREW_BASE;
}

::Factions DrawFaction() {
    // Relies on Christmas being the last value and on the values running from 1 without gaps; a
    // faction added after it would not be drawn.
    constexpr int kCount = static_cast<int>(::Factions::Christmas);  // the values above None
    // PIRATE_SPAWN_CHANCE is measured against kCount, not against 1 or 100. A draw that misses it
    // goes on to a uniform pick that leaves no faction out.
    if (engine::Random::Range(0.0f, static_cast<float>(kCount)) <
        static_cast<float>(EnemyShipData::PIRATE_SPAWN_CHANCE)) {
        return ::Factions::Pirate;
    }
    return static_cast<::Factions>(engine::Random::Range(1, kCount + 1));
}

// Gold is the entry of type None in a reward roll. The result is a copy, so it outlives the roll;
// null means the roll held no gold.
std::shared_ptr<InventoryItem> FirstGold(const std::vector<InventoryItem>& roll) {
    for (const InventoryItem& item : roll) {
        if (item.Type == ItemType::None) return std::make_shared<InventoryItem>(item);
    }
    return nullptr;
}

}  // namespace

// Writes the stats into the caller's list and rebuilds the three totals from zero, so repeating
// the pass does not add them up twice. An empty list leaves all three at 0.
void EnemyShipData::SetCombinedShipStats(std::vector<ShipTypeLevel>& enemies, bool FullForce) {
    (void)FullForce;  // every ship's stats are made at its own level either way
    Experience = 0;
    TotalLevel = 0;
    TotalPowerLevel = 0;
    for (const ShipTypeLevel& ship : enemies) TotalLevel += ship.level;
    Account* account = Account::UnSafeInstance();
    const float difficulty = account ? account->DynamicDifficulty() : 0.0f;
    // A quarter of the difficulty, held between 1 and 5: difficulty 4 or less gives 1, 8 gives 2,
    // and 20 or more gives 5.
    const float m = std::clamp(std::max(1.0f, difficulty * 0.25f), 1.0f, 5.0f);
    Database* db = Database::UnSafeInstance();
    for (ShipTypeLevel& ship : enemies) {
        // The cast cuts the fraction off per ship, not once on the sum: two ships worth 7.5 each
        // add 14.
        Experience += static_cast<int>(
            m * static_cast<float>(Quorvale::Saltreign::XP::XpManager::GetMonsterXP(ship.level)));
        const ShipDataObject* data = db ? db->GetShipData(ship.shipType) : nullptr;
        ship.stats = Stats::GenerateEntityStatsForLevel(ship.level, data);
        // The power level is not a sum: the first ship whose value is above zero after the cast
        // sets it, and later ships leave it alone.
        if (TotalPowerLevel == 0 && ship.stats) {
            TotalPowerLevel = static_cast<int>(ship.stats->PowerLevel());
        }
    }
}

// Needs Experience to be set already. Only the gold of the roll is kept; its goods are dropped.
void EnemyShipData::RollGold(int rollLevel) {
    const std::vector<InventoryItem> roll =
        RewardManager::GetReward(Experience, RewardSize(Experience), rollLevel);
    GoldReward = FirstGold(roll);
    Cargo.clear();
}

// The caller sets TotalLevel first, as the level asked of the enemy picker; the stat pass then
// replaces it with the sum of the ships' levels.
void EnemyShipData::BuildForce(int level, bool isLegendary) {
    Faction = DrawFaction();
    Name = GetGameplayNames::GetRandomShipName(Faction);
    LocalisedName = false;

    std::vector<ShipTypeLevel> force = QuestGenerator::GetEnemies(TotalLevel, 5, isLegendary);
    // Must come before the ships are copied into the record, since the copies take over the stats
    // written here. Ships of level 4, 3 and 3 turn TotalLevel into 10, which the crew, bar and
    // reward below use.
    SetCombinedShipStats(force, isLegendary);
    if (!force.empty()) {
        // The first ship leads and the rest become escorts. Adds stays null for a lone ship, so
        // readers must test it.
        MainShipTypeLevel = std::make_shared<ShipTypeLevel>(force.front());
        if (force.size() > 1) {
            Adds = std::make_shared<std::vector<std::shared_ptr<ShipTypeLevel>>>();
            for (std::size_t i = 1; i < force.size(); ++i)
                Adds->push_back(std::make_shared<ShipTypeLevel>(force[i]));
        }
    }

    CrewAmount = Crew(TotalLevel, level);
    // Places the force in a band of LEVEL_RANGE on either side of `level`: equal levels give 0.5,
    // the band's ends 0 and 1. Nothing clamps a force outside the band.
    LevelBarAmount = static_cast<float>(TotalLevel - (level - LEVEL_RANGE)) /
                     static_cast<float>((level + LEVEL_RANGE) - (level - LEVEL_RANGE));

    const std::vector<InventoryItem> roll =
        RewardManager::GetReward(Experience, RewardSize(Experience), TotalLevel);
    // One entry is taken off for the gold: gold and three goods give 3. The max covers an empty
    // roll.
    CargoAmount = std::max(0, static_cast<int>(roll.size()) - 1);
    GoldReward = FirstGold(roll);
    Cargo.clear();
    for (const InventoryItem& item : roll) {
        if (!GoldReward || item.Type != ItemType::None)
            Cargo.push_back(std::make_shared<InventoryItem>(item));
    }
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForLevel(int level, bool singleSpawn,
                                                       bool isLegendary) {
    (void)singleSpawn;
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = std::max(level, 1);
    data->BuildForce(level, isLegendary);
    return data;
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForLevelAndFaction(int playerLevel,
                                                                 ::Factions faction,
                                                                 bool singleSpawn) {
    auto data = ForLevel(playerLevel, singleSpawn, false);
    // Faction and name are replaced together, so the name drawn for the generated faction does not
    // remain.
    data->Faction = faction;
    data->Name = GetGameplayNames::GetRandomShipName(faction);
    return data;
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForLevelFactionAndName(int playerLevel,
                                                                     ::Factions faction,
                                                                     const std::string& nameKey,
                                                                     bool localisedName,
                                                                     bool singleSpawn) {
    auto data = ForLevel(playerLevel, singleSpawn, false);
    data->Faction = faction;
    data->Name = nameKey;
    data->LocalisedName = localisedName;
    return data;
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForMission(bool ignoreDeath) {
    auto data = ForLevel(PlayerLevel(), false, false);
    data->IgnoreDeath = ignoreDeath;
    // GoldReward is its own copy, so emptying the hold does not touch it.
    data->Cargo.clear();
    return data;
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForFortDefence(int level, ::Factions faction,
                                                             int battleCount) {
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = level;
    data->Faction = faction;
    // Without an installed CombatExperience rule this is 0; calling an empty std::function would
    // throw.
    data->Experience = battleCount * (CombatExperience ? CombatExperience(level) : 0);
    data->RollGold(-1);
    return data;
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForCanyon(int level, ::Factions faction,
                                                        int enemies) {
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = std::max(level, 1);
    data->Faction = faction;
    data->Experience = (CombatExperience ? CombatExperience(data->TotalLevel) : 0) * enemies;
    data->RollGold(-1);
    return data;
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForMainQuest(const MainQuestProperties& mainQuest) {
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = std::max(mainQuest.LevelRequired, 1);
    data->Faction = ::Factions::None;
    data->Name = MainQuestline::GetEnemyName(mainQuest.ID);
    // The quest fixes ship, experience and gold, so neither the stat pass nor a reward roll runs
    // here.
    data->MainShipTypeLevel = std::make_shared<ShipTypeLevel>(mainQuest.Enemy, data->TotalLevel);
    data->CrewAmount = Crew(data->TotalLevel, data->TotalLevel);
    data->Experience = mainQuest.Experience;
    data->GoldReward = std::make_shared<InventoryItem>(ItemType::None, mainQuest.Reward);
    data->IsMainQuest = true;
    return data;
}

std::shared_ptr<EnemyShipData> EnemyShipData::ForStoryQuest(
    const StoryQuestLineProperty& storyQuest) {
    auto data = std::make_shared<EnemyShipData>();
    data->TotalLevel = std::max(1, storyQuest.LevelRequired);
    data->Faction = ::Factions::None;
    data->Name = StoryQuestline::GetEnemyName(storyQuest.ID);
    data->CrewAmount = Crew(data->TotalLevel, data->TotalLevel);
    data->GoldReward = std::make_shared<InventoryItem>(ItemType::None, storyQuest.Reward);
    // Building this record also changes the player's state, so call it only when the story battle
    // is really about to start.
    PlayerData::ResetHealth();
    data->IsStoryQuest = true;
    return data;
}

bool EnemyShipData::HasQuestItem() const {
    for (const auto& item : Cargo) {
        if (item && QuestManager::IsItemRequiredByQuest(item->Type)) return true;
    }
    return false;
}

bool EnemyShipData::HasQuestFaction() const {
    return QuestManager::IsFactionRequiredByQuest(Faction);
}

// Does not mark the record as paid, so a second call pays again. Without an account the goods,
// gold and experience are skipped, but the quest progress is still reported.
void EnemyShipData::ResolveSuccessfulCombat(bool hasBoarded) {
    Account* account = Account::UnSafeInstance();
    for (const auto& item : Cargo) {
        if (!item || item->Type == ItemType::None || !account) continue;
        if (hasBoarded) {
            account->AddInventoryItem(InventoryType::ShipInventory, *item);
        } else {
            account->AddInventoryItem(InventoryType::ShipInventory,
                                      InventoryItem(item->Type, item->Amount * 0.5f));
        }
    }
    QuestManager::HandleProgression(Faction, 1);
    if (GoldReward && account) {
        // The fraction is cut off: 15 gold pay 22.
        account->HardCurrencyProperty.AddCurrency(
            static_cast<int>(std::trunc(1.5f * GoldReward->Amount)));
    }
    if (account) account->GainExperience(Experience, false, false);
}

}  // namespace MissionMap
