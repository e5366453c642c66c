#pragma once

#include <memory>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/items/api/InventoryItem.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestData.h"
#include "game/worldmap/api/LocationID.h"

class Quest;
namespace MissionMap {
struct ShipTypeLevel;
}

// The offers of one quest giver: identified by its location and its two flags.
struct GeneratedQuestsInfo {
    LocationID Location = LocationID::None;
    Factions Faction = Factions::None;
    bool NoCollect = false;
    bool IsDaily = false;
    int MaxQuests = 0;
    std::vector<std::shared_ptr<Quest>> Quests;
    bool HasOffers = false;  // an offer list was made (it may have emptied since)
};

// Invents the Kill, Collect and Deliver side quests that quest givers offer, sized to the
// player's level and wealth, keeps each giver's offers in memory (never saved) and picks the
// ships of a random world-map encounter. Generated quests are not registered: accepting one
// hands it to the registry.
class QuestGenerator {
public:
    static inline std::vector<GeneratedQuestsInfo> GeneratedQuestData;

    static constexpr std::uint32_t kMaxKillAmount = 50;
    static constexpr float kMaxGoodsAmount = 1500.0f;
    static constexpr float kMaxGoodsReward = 3000.0f;

    static std::shared_ptr<Quest> GenerateQuest(bool noCollect, bool isDaily, Factions faction,
                                                LocationID location);
    static std::vector<std::shared_ptr<Quest>> GetQuests(int maxQuests, bool noCollect,
                                                         bool isDaily, Factions faction,
                                                         LocationID location);
    static void UpdateQuests();
    static void OnAcceptQuest(const std::shared_ptr<Quest>& quest, LocationID location);
    static Factions GetRandomFaction();
    static std::vector<MissionMap::ShipTypeLevel> GetEnemies(int combatLevel, int maxShips,
                                                             bool isLegendary);

    // The ships a Kill quest asks for at stored level `level`, before the cap.
    static std::uint32_t KillAmount(int level, bool isDaily);
    // A goods quest's reward scaled for its kind: gold x3 (daily) or x2.5; goods x2.5 (daily)
    // or x2, capped at 3000.
    static InventoryItem ScaleReward(InventoryItem reward, bool isDaily);

    static void SaveActiveQuestData() {}
    static void SaveCurrentQuestData() {}
};
