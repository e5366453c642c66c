/*
 * Builds governor quests and supplies the text, icon, encounter and map helpers their kinds share.
 * CreateGovernorQuest turns a definition into a save record, fills in settlement, nation and
 * reward data, initialises it and hands it to QuestManager. The `governor` functions keep no state
 * of their own; they read the profile, catalogue, scene loader and world map provider when called.
 * Where the profile, a catalogue record or a generated ship is absent, they fall back to level 1,
 * no icon or a bare encounter record.
 */
#include "game/quests/governor/GovernorQuests.h"

#include "engine/core/RecordFields.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/IWorldMap.h"

namespace Quorvale::Quests {

// All record fields are written before InitializeQuest, and the quest object is made only after
// it, so a new field belongs with the others above that call. The `tier` and `place` arguments are
// stored as given, including the default -1.
std::shared_ptr<::Quest> CreateGovernorQuest(
    const std::shared_ptr<::SettlementQuestData>& definition, const std::string& path,
    ::Factions faction, ::LocationID location, int tier, int place) {
    if (!definition) return nullptr;
    auto record = definition->CreateNewMissionSaveData();
    if (!record) return nullptr;
    record->Description = definition->ObjectiveDescription();
    record->FactionType = faction;
    record->FactionOwner = faction;
    // LocationID and QuestOwner start out equal but part ways later: a deliver quest moves
    // LocationID from leg to leg, while QuestOwner stays the settlement its reward is claimed at.
    record->LocationID = location;
    record->QuestOwner = location;
    // Replaces the type a record's constructor may have set, such as Collect for a collect quest.
    record->QuestType = ::QuestType::Custom;
    record->FactionRewards = NationsManager::GetRelationRewards(faction, true);
    Account* account = Account::Instance();
    const int level = account ? account->Level() : 1;
    record->Experience =
        static_cast<std::uint32_t>(RewardManager::GetExperienceFromQuestLevel(level));
    record->SettlementQuestDataPath = path;
    record->TierLevel = tier;
    record->TierIndex = place;
    record->InitializeQuest();
    auto quest = QuestManager::CreateQuest(std::make_shared<::Quest>(record));
    // The profile is told only when a quest was really made; CreateQuest may return none.
    if (quest && account) account->OnSavedPropertyChanged();
    return quest;
}

// Compares the enum's integer value, so ranks must stay numbered in ascending order. Equality is
// enough: with a required value of 2, rank 2 passes and rank 1 does not.
bool RankReached(const ::SettlementQuestData& definition, ::Factions faction) {
    const float affinity = NationsManager::GetAffinity(faction, NationsManager::DEFAULTAFFINITY);
    return NationsManager::GetRank(affinity) >= static_cast<int>(definition.RankType);
}

}  // namespace Quorvale::Quests

namespace governor {

int PlayerLevel() {
    Account* account = Account::Instance();
    return account ? account->Level() : 1;
}

// The bare record is used only when the generator returns none; it carries the level and faction
// so callers need no null check.
std::shared_ptr<MissionMap::EnemyShipData> Enemy(int level, ::Factions faction) {
    if (auto enemy = providers::Provider<IWorldMap>::Get().MakeEnemy(level, faction)) return enemy;
    auto enemy = std::make_shared<MissionMap::EnemyShipData>();
    enemy->TotalLevel = level;
    enemy->Faction = faction;
    return enemy;
}

std::shared_ptr<MissionMap::EnemyShipData> NamedShip(int level, ::Factions faction,
                                                     const std::string& name, bool localisedName) {
    if (auto ship = providers::Provider<IWorldMap>::Get().MakeNamedShip(level, faction, name,
                                                                        localisedName))
        return ship;
    auto ship = std::make_shared<MissionMap::EnemyShipData>();
    ship->TotalLevel = level;
    ship->Faction = faction;
    ship->Name = name;
    ship->LocalisedName = localisedName;
    return ship;
}

// None is accepted before the loader is consulted. Without a loader the current state counts as
// None, so a quest tied to a particular map stays hidden.
bool ShownOnCurrentMap(::MissionMapState state) {
    if (state == ::MissionMapState::None) return true;
    LoadInScenes* loader = LoadInScenes::UnSafeInstance();
    const ::MissionMapState current = loader ? loader->MissionMapState : ::MissionMapState::None;
    return state == current;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so a `to` that contains `from` is not expanded
    // again: replacing "a" by "aa" in "aba" gives "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ShipWord(bool plural) {
    return engine::LocalizationManager::GetTranslation(std::string("Quests/Ship_") +
                                                       (plural ? "plural" : "singular"));
}

// A faction value without a name uses the "None" key, for example "Quests/Faction_None_plural".
std::string FactionWord(::Factions faction, bool plural) {
    const auto name = engine::EnumName(faction);
    return engine::LocalizationManager::GetTranslation("Quests/Faction_" +
                                                       std::string(name ? *name : "None") +
                                                       (plural ? "_plural" : "_singular"));
}

// The key holds the enum's number, not its name, so renumbering places would change which
// translation is found.
std::string LocationName(::LocationID location) {
    return engine::LocalizationManager::GetTranslation("Locations/" +
                                                       std::to_string(static_cast<int>(location)));
}

std::shared_ptr<engine::Sprite> FactionIcon(::Factions faction) {
    Database* db = Database::Instance();
    Database::Faction* record = db ? db->GetFaction(faction) : nullptr;
    return record ? record->Icon.Value() : nullptr;
}

std::shared_ptr<engine::Sprite> GoodsIcon(::ItemType type) {
    Database* db = Database::Instance();
    Database::Item* item = db ? db->GetItem(type) : nullptr;
    return item && item->Icon ? item->Icon->Sprite() : nullptr;
}

std::string ClaimRewardText() {
    return engine::LocalizationManager::GetTranslation("Quests/Claim reward");
}

// Amounts 0 and 1 take the singular words and 2 or more the plural, for both the ship and the
// faction. A token that does not occur in the text is simply passed over.
std::string ShipsText(std::string text, const std::string& amountToken, std::uint32_t amount,
                      ::Factions faction) {
    const bool plural = amount >= 2;
    text = ReplaceAll(text, amountToken, std::to_string(amount));
    text = ReplaceAll(text, "%{SHIPS_SINGULAR_PLURAL}", ShipWord(plural));
    return ReplaceAll(text, "%{FACTION_TYPE_SINGULAR_PLURAL}", FactionWord(faction, plural));
}

// OnAccept is left for the caller to set, as SettlementCollectQuestData::EnterMissionMap does
// before placing the spot.
QuestLocationRequest SpotRequest(const ::SettlementQuestData& definition,
                                 const std::string& templatePath, std::vector<std::string> scenes,
                                 ::LocationID near, float distance) {
    QuestLocationRequest request;
    request.TemplatePath = templatePath;
    request.Info = std::make_shared<CustomQuestUIInfo>(definition.LocalisedDescriptionID(),
                                                       definition.LocalisedTitleID());
    request.Scenes = std::move(scenes);
    request.NearLocation = near;
    request.DistanceFromLocation = distance;
    return request;
}

}  // namespace governor
