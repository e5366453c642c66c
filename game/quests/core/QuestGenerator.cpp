/*
 * Draws random quest offers and enemy ship line-ups sized to a level. GetQuests keeps one list of
 * offers per location, collect flag and daily flag in GeneratedQuestData, so a settlement shows
 * the same offers until they are accepted through OnAcceptQuest and refilled by UpdateQuests or by
 * a changed maximum. GenerateQuest fills one record: the stored level sets an experience value,
 * and from that value the reward and the goods asked are derived. GetEnemies works apart from the
 * offers and spends a budget of levels on ships from the shop catalogue.
 */
#include "game/quests/QuestGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/IHullTemplate.h"
#include "game/foundation/core/ArrayHelper.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"
#include "game/quests/Quest.h"
#include "game/quests/factions/NationsManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/worldmap/api/EnemyShipData.h"

SALTREIGN_RESET_STATIC(QuestGenerator::GeneratedQuestData,
                       QuestGenerator::GeneratedQuestData.clear());

namespace {

// The factions quests are drawn for, read once from the nations.
std::vector<Factions> _factions;
SALTREIGN_RESET_STATIC(_factions, _factions.clear());

int GeneratorStoredLevel() {
    Account* account = Account::Instance();
    return account ? account->Level() : 0;
}

// Fractions are dropped, 2.9 giving 2. Amounts of 0 and below are caught first, because converting
// a negative float to unsigned is undefined.
std::uint32_t Whole(float amount) {
    return amount <= 0.0f ? 0u : static_cast<std::uint32_t>(amount);
}

std::shared_ptr<Quorvale::Hub::SettlementAddon> SettlementOf(const Quorvale::Hub::ShopData* s) {
    return s ? s->GetAddon<Quorvale::Hub::SettlementAddon>() : nullptr;
}

// The pointer refers to an element of GeneratedQuestData and goes stale when that vector grows.
GeneratedQuestsInfo* FindList(LocationID location, bool noCollect, bool isDaily) {
    for (auto& info : QuestGenerator::GeneratedQuestData) {
        if (info.Location == location && info.NoCollect == noCollect && info.IsDaily == isDaily)
            return &info;
    }
    return nullptr;
}

}  // namespace

// Level 12 gives 1.2 + 0.5 = 1.7, so 2 ships, and for a daily quest 3.6 + 0.5 = 4.1, so 4 ships.
// Low levels still ask for at least 1 ship, or 3 daily.
std::uint32_t QuestGenerator::KillAmount(int level, bool isDaily) {
    const float m = isDaily ? 3.0f : 1.0f;
    const float tenth = 0.1f * static_cast<float>(level);
    const float scaled = m * tenth + 0.5f;
    const int n = std::max(engine::Mathf::RoundToInt(scaled), static_cast<int>(m));
    return static_cast<std::uint32_t>(n);
}

// Type None stands for gold, which is not capped: 100 becomes 250, or 300 for a daily quest. Goods
// are multiplied by 2, or 2.5 daily, and stop at kMaxGoodsReward.
InventoryItem QuestGenerator::ScaleReward(InventoryItem reward, bool isDaily) {
    if (reward.Type == ItemType::None) {
        reward.Amount *= isDaily ? 3.0f : 2.5f;
    } else {
        reward.Amount = std::min(reward.Amount * (isDaily ? 2.5f : 2.0f), kMaxGoodsReward);
    }
    return reward;
}

std::shared_ptr<Quest> QuestGenerator::GenerateQuest(bool /*noCollect*/, bool isDaily,
                                                     Factions faction, LocationID location) {
    auto r = std::make_shared<QuestData>();
    r->LocationID = location;
    r->Daily = isDaily;
    // The upper bound is exclusive, so k is 0, 1 or 2. With the coin flips further down, about one
    // offer in six is a Kill, one in six a Collect and the rest are Deliver quests.
    const int k = engine::Random::Range(0, 3);
    // A giver of a nation sends the player against one of its enemies' settlements and with
    // goods to one of its friends'.
    std::shared_ptr<Quorvale::Hub::SettlementAddon> enemy, friendly;
    if (faction != Factions::None) {
        const Quorvale::Quests::NationsInfo info =
            Quorvale::Quests::NationsManager::GetNationInfo(faction, location);
        enemy = SettlementOf(Quorvale::Tools::ArrayHelper::GetRandom(info.Enemies));
        friendly = SettlementOf(Quorvale::Tools::ArrayHelper::GetRandom(info.Friends));
    }
    const int level = GeneratorStoredLevel();
    const int xp = Quorvale::Saltreign::XP::XpManager::GetMonsterXP(level);
    const auto rewards = RewardManager::GetReward(xp, 1, -1);
    const InventoryItem base = rewards.empty() ? InventoryItem() : rewards.front();
    Account* account = Account::Instance();

    if (k == 0 && engine::Random::Range(0.0f, 1.0f) > 0.5f) {
        // The reward and the experience are for the ships asked, after the cap.
        const std::uint32_t n = std::min(KillAmount(level, isDaily), kMaxKillAmount);
        r->QuestType = QuestType::Kill;
        r->SetAmount(n);
        r->FactionType = enemy ? enemy->Faction : GetRandomFaction();
        r->ItemType = ItemType::None;
        // With 2 ships and a base amount of 12.7 this is 6 x 2 x 12 = 144.
        r->Reward = 6u * n * Whole(base.Amount);
        // Goods are capped as the goods quests' rewards are; gold never is.
        if (base.Type != ItemType::None)
            r->Reward = std::min(r->Reward, static_cast<std::uint32_t>(kMaxGoodsReward));
        r->RewardType = base.Type;
        r->Experience = n * static_cast<std::uint32_t>(std::max(xp, 0));
        r->RewardInventory = InventoryType::HubInventory;
        r->FactionRewards = Quorvale::Quests::NationsManager::GetRelationRewards(faction, true);
        return std::make_shared<Quest>(r);
    }

    const int gold = RewardManager::GetGoldForXp(xp, -1);
    const int have = account ? account->HardCurrency() : 0;
    const float t = engine::Random::Range(0.0f, 0.01f);
    const float drawn = std::ceil(static_cast<float>(gold) + static_cast<float>(have - gold) * t);
    // For gold 100 and a purse of 50100, t = 0.006 draws about 400, so the value below is 4 times
    // the level's experience. The clamp holds that factor at 10 or less, however full the purse.
    const int c = std::clamp(static_cast<int>(drawn), 0, std::max(10 * gold, 0));
    // A captain holding less gold than the level's worth still gets an offer worth one level's
    // experience: a smaller value buys no reward at all.
    const int v = std::max(gold > 0 ? c / gold : 0, 1) * xp;
    const auto valueRewards = RewardManager::GetReward(v, 1, -1);
    const InventoryItem reward =
        ScaleReward(valueRewards.empty() ? InventoryItem() : valueRewards.front(), isDaily);
    InventoryItem need = RewardManager::GetQuestRequirement(v);
    need.Amount = std::min(need.Amount, kMaxGoodsAmount);

    r->SetAmount(Whole(need.Amount));
    r->ItemType = need.Type;
    r->FactionType = Factions::None;
    r->Reward = Whole(reward.Amount);
    r->RewardType = reward.Type;
    r->Experience = static_cast<std::uint32_t>(std::max(xp, 0));
    const int ship = account ? account->GetItemCount(InventoryType::ShipInventory, need.Type) : 0;
    if (k == 2 && engine::Random::Range(0.0f, 1.0f) > 0.5f) {
        r->QuestType = QuestType::Collect;
        r->RewardInventory = InventoryType::HubInventory;
        // Goods already owned count at once, in both holdings, as they do when QuestManager
        // updates a Collect quest.
        const int hub = account ? account->GetItemCount(InventoryType::HubInventory, need.Type) : 0;
        r->SetCurrentAmount(static_cast<std::uint32_t>(std::max(hub + ship, 0)));
    } else {
        // The goods go to a friend's settlement, else to any settlement of the sea (a catalogue
        // without settlements leaves the quest where it was taken).
        auto destination = friendly;
        Database* db = Database::Instance();
        if (!destination && db && !db->Settlements.empty())
            destination = SettlementOf(db->GetRandomSettlement());
        // Replaces the location where the quest was taken, so the goods count as due at the
        // destination.
        if (destination) r->LocationID = destination->Location;
        r->QuestType = QuestType::Deliver;
        // A claim takes the goods from this same holding, so a Deliver quest is paid with what the
        // ship carries.
        r->RewardInventory = InventoryType::ShipInventory;
        r->SetCurrentAmount(static_cast<std::uint32_t>(std::max(ship, 0)));
    }
    r->FactionRewards = Quorvale::Quests::NationsManager::GetRelationRewards(faction, true);
    return std::make_shared<Quest>(r);
}

std::vector<std::shared_ptr<Quest>> QuestGenerator::GetQuests(int maxQuests, bool noCollect,
                                                              bool isDaily, Factions faction,
                                                              LocationID location) {
    GeneratedQuestsInfo* info = FindList(location, noCollect, isDaily);
    if (!info) {
        GeneratedQuestsInfo fresh;
        fresh.Location = location;
        fresh.NoCollect = noCollect;
        fresh.IsDaily = isDaily;
        fresh.Faction = faction;
        GeneratedQuestData.push_back(std::move(fresh));
        info = &GeneratedQuestData.back();
    }
    // HasOffers tells a list never drawn from one emptied by accepted offers; an emptied list is
    // not redrawn merely because it is asked for again.
    if (!info->HasOffers) {
        info->HasOffers = true;
        info->Quests.clear();
        for (int i = 0; i < maxQuests; ++i)
            info->Quests.push_back(GenerateQuest(false, isDaily, faction, location));
    } else if (info->MaxQuests != maxQuests) {
        // A changed maximum keeps the offers present: going from 3 to 5 with 2 left adds 3, and
        // going to 1 keeps the first. A negative maximum counts as 0.
        const auto wanted = static_cast<std::size_t>(std::max(maxQuests, 0));
        while (info->Quests.size() < wanted)
            info->Quests.push_back(GenerateQuest(false, isDaily, faction, location));
        info->Quests.resize(std::min(info->Quests.size(), wanted));
    }
    info->MaxQuests = maxQuests;
    return info->Quests;
}

// Replaces accepted offers, each list drawing with the daily flag, giver and location it was first
// made for.
void QuestGenerator::UpdateQuests() {
    for (auto& info : GeneratedQuestData) {
        while (static_cast<int>(info.Quests.size()) < info.MaxQuests)
            info.Quests.push_back(GenerateQuest(false, info.IsDaily, info.Faction, info.Location));
    }
}

// Offers are matched by pointer, so this needs the very object GetQuests handed out; the Quest
// that CreateQuest adds to the log is a different one. The event is raised even when nothing was
// removed.
void QuestGenerator::OnAcceptQuest(const std::shared_ptr<Quest>& quest, LocationID location) {
    for (auto& info : GeneratedQuestData) {
        if (info.Location != location) continue;
        info.Quests.erase(std::remove(info.Quests.begin(), info.Quests.end(), quest),
                          info.Quests.end());
    }
    HubEvents::QuestListUpdated();
}

Factions QuestGenerator::GetRandomFaction() {
    if (_factions.empty()) {
        // The nations that hand out quests, in the settlement data's order.
        if (const auto* settings = Quorvale::Quests::NationsManager::Settings()) {
            for (const auto& nation : settings->Nations) {
                if (nation.CanQuestGenerate) _factions.push_back(nation.Faction);
            }
        }
    }
    return Quorvale::Tools::ArrayHelper::GetRandom(_factions);
}

// Plans up to five ships whose levels add up to at most L. Legendary puts the whole budget into
// the first ship, so the line-up has one.
std::vector<MissionMap::ShipTypeLevel> QuestGenerator::GetEnemies(int combatLevel, int maxShips,
                                                                  bool isLegendary) {
    const int L = std::max(1, combatLevel);
    struct Candidate {
        std::string id;
        int levelRequirement;
    };
    std::vector<Candidate> candidates;
    // The shipyard's items are the player's hulls. A store ship the player sails raises the
    // range to its own level requirement.
    int bought = 0;
    if (Database* db = Database::Instance()) {
        // The network id of the ship the player sails; -1 (a record without one) matches none.
        // Asked without making an account: a generator run before the profile exists must
        // not bring one up.
        Account* account = Account::UnSafeInstance();
        const std::string sailed = account ? account->CurrentShipId.HardSetProperty() : "";
        int sailedNetworkId = -1;
        for (const auto& ship : db->Ships) {
            if (ship && ship->ID == sailed) {
                sailedNetworkId = ship->NetworkID;
                break;
            }
        }
        std::vector<const Database::Ship*> shop;
        for (const auto& ship : db->Ships) {
            if (!ship || !ship->ShopItem) continue;
            // Matched by network id rather than by record id, so catalogue entries that share the
            // sailed ship's network id count as that ship.
            if (sailedNetworkId >= 0 && ship->NetworkID == sailedNetworkId) {
                IHullTemplate* hull = db->HullTemplate(*ship);
                const auto* data =
                    hull ? dynamic_cast<PlayerShipData*>(hull->HullShipData()) : nullptr;
                if (data && !data->IAPId.empty() && IAPManager::GetProduct(data->IAPId))
                    bought = std::max(bought, ship->LevelRequirement);
            }
            shop.push_back(ship.get());
        }
        for (const Database::Ship* ship : shop) {
            // A sailed store ship widens this range for the other hulls too: L 10 with a bought
            // requirement of 14 admits hulls up to 14.
            if (ship->LevelRequirement < 0 || ship->LevelRequirement > std::max(L, bought))
                continue;
            candidates.push_back({ship->ID, ship->LevelRequirement});
        }
    }
    // With L = 10 and maxShips = 4 this gives 5 ships and a floorLevel of 2. Draws of 6 and 3
    // leave 1 level, which is not above 2, so the line-up ends with two ships. A maxShips of 0
    // means one ship and avoids the division.
    const int count = maxShips != 0 ? std::min(5, std::max(1, (2 * L) / maxShips)) : 1;
    int levelsLeft = L;
    int shipLevelsLeft = std::max(L, bought);
    const int floorLevel = maxShips != 0 ? L / maxShips : 0;
    int placedLevels = 0;
    std::vector<MissionMap::ShipTypeLevel> result;
    for (int placed = 0; placed < count && levelsLeft > floorLevel; ++placed) {
        const int toPlace = count - placed;
        // The lower bound is an even share of what is left among the ships still to place; 10
        // levels for 5 ships start at 2.
        int level = isLegendary
                        ? levelsLeft
                        : std::max(1, engine::Random::Range(levelsLeft / toPlace, levelsLeft));
        std::vector<Candidate> eligible;
        for (const Candidate& c : candidates) {
            if (c.levelRequirement >= 1 &&
                c.levelRequirement <= std::max(shipLevelsLeft, levelsLeft))
                eligible.push_back(c);
        }
        if (eligible.empty()) break;
        std::stable_sort(eligible.begin(), eligible.end(),
                         [](const Candidate& a, const Candidate& b) {
                             return a.levelRequirement > b.levelRequirement;
                         });
        // The draw is among the nine highest requirements that fit, so strong hulls are preferred
        // without being certain.
        const int top = std::min(9, static_cast<int>(eligible.size()));
        const Candidate& pick = eligible[static_cast<std::size_t>(engine::Random::Range(0, top))];
        MissionMap::ShipTypeLevel ship;
        ship.shipType = pick.id;
        ship.level = level;
        result.push_back(ship);
        shipLevelsLeft -= pick.levelRequirement;
        placedLevels += level;
        levelsLeft = L - placedLevels;
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const MissionMap::ShipTypeLevel& a, const MissionMap::ShipTypeLevel& b) {
                         return a.level > b.level;
                     });
    // Keeps the result from being empty when there is no catalogue or no hull fits.
    if (result.empty()) {
        MissionMap::ShipTypeLevel ship;
        ship.shipType = "El_Gigante";
        ship.level = 1;
        result.push_back(ship);
    }
    return result;
}
