#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/core/NetworkReward.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/ItemTier.h"
#include "game/items/api/ItemType.h"
#include "game/ships/api/PlayerShipData.h"

class ShipStats;

// The economy's formula book: what experience is worth in gold and goods, the goods quests and
// buildings ask for, the experience quests and battles pay, the prices of commanders and crew,
// the upgraded value of each stat slot of the player's ship, and the chest a won battle may
// drop. It keeps no saved state: every answer follows from the arguments, the profile, the
// balance asset (Database::GlobalStats) and the shared random generator. Main loop only; the
// cached level, tier and goods list follow the profile's level.
class RewardManager {
public:
    // Loot worth `experience` (its gold value at `level`, -1 for the profile's): one item, gold
    // a quarter of the time and otherwise one goods stack; several items, a gold stack of
    // 50 to 75 % of the value and then up to rewardAmount - 1 goods stacks of different kinds.
    // Gold stacks are of kind None. Empty, with an error line, when either count is 0.
    static std::vector<InventoryItem> GetReward(int experience, int rewardAmount, int level);
    // round(experience / X(level) x (1000 x level + 2000)), X the experience of a level-up.
    static int GetGoldForXp(int experience, int level);
    // One stack of a random available goods kind worth `price`, never the kind of the previous
    // pick while two or more kinds are available; none (with an error line) without any kind.
    static std::optional<InventoryItem> GetProduce(int price);
    // A stack of `type` worth `price` (amount 0 for a kind the balance asset has no row for).
    static InventoryItem GetProduce(ItemType type, int price);
    // A goods stack of the player's tier up to two tiers above, worth half the experience's
    // gold (all of it once the upper tier reaches the top).
    static InventoryItem GetBonusLoot(int experience);
    // The goods a quest worth `experience` asks for: 1 to 9001 units of a random kind.
    static InventoryItem GetQuestRequirement(int experience);
    // The goods of a building upgrade: one stack per preset item, each of the preset's kind.
    static std::vector<InventoryItem> GetStructureRequirement(
        int level, int experience, const std::vector<InventoryItem>& presetItems);
    static int GetGoldForLevel(int level) { return level * 1000 + 2000; }
    static int GetExperienceFromQuestLevel(int questLevel) { return questLevel * 16 + 100; }
    static int GetExperienceFromCombatLevel(int questLevel) { return questLevel * 9 + 100; }
    static int GetExperienceFromMainQuestLevel(int level);
    // The experience bar's fill: experience over what the next level-up needs.
    static float GetExperienceFillAmount(int currentLevel, int currentExperience);
    static int GetGlobalPrice(float value);
    static int GetCommanderPrice(float value);
    // The crew price per recruit falls from CrewPrice.Max at level01 0 to Min at 1.
    static int GetCrewPrice(int totalRecruits, float level01);
    // lerp(0.95, 1.2, value); a negative value is the current ship's crew fill.
    static float GetCrewBonus(float value);
    static float GetShipUpgrade(const PlayerShipData::ShipUpgrade* shipUpgrade,
                                const GlobalStats::ShipStatistics* shipStatistics, float Level01);
    static float GetSailUpgradeBoost(UpgradeSlotType slotType, const std::string& id);
    static float GetGunUpgradeBoost(UpgradeSlotType slotType, const std::string& id);
    static float GetCommanderBoost(UpgradeSlotType slotType);
    // The upgraded value of a slot of the ship `Data` with the saved stats `shipStats`.
    static float CalcUpgrade(UpgradeSlotType slotType, const PlayerShipData* Data,
                             const ShipStats* shipStats);
    // Rolls a chest for a won battle at `level`: the rarer kinds are tried first. True with
    // the kind in `reward`; false leaves `reward` empty.
    static bool GetChestReward(int level, std::optional<NetworkReward>& reward);

    // The chest-roll weight per account level (levels above 51 use the last entry).
    static const std::array<float, 52>& RewardModifiers();
    static const std::array<NetworkReward, 3>& Rewards();
    // The building-upgrade factor of a level: 0.05, 0.15, 0.35, 0.5, else 1.
    static float GetStructureModifier(int level);
    // Forgets the cached level, goods list and previous pick (tests).
    static void ResetForTests();

private:
    static const GlobalStats* globalStats();
    static void SetPlayerValues();
    static std::vector<InventoryItem> GetProduces(int totalPrice, int rewardsAmount);
    static InventoryItem ConvertValueToProduce(ItemType produce, int value);
};
