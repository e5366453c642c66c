/*
 * Keeps the affinity list in memory and answers questions about ranks, relations and neighbouring
 * settlements. The first query loads the list from the save store; the setters change it only in
 * memory, and Save writes it back and raises OnDataChanged. Deleting the save data calls Unload,
 * after which the next query loads again. Affinities are clamped on writing and again on reading,
 * because loaded entries are kept as they were stored. Relations, rewards and names come from the
 * catalogue through Settings, which may be null.
 */
#include "game/quests/factions/NationsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/serial/Xml.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Quests {

SALTREIGN_RESET_STATIC_IN(Events, NationsManager::OnDataChanged, NationsManager::ResetForTests());

namespace {

// Every nation's record, read from the store on first use (`_loaded`); the rank names and the
// language they were read in.
std::vector<NationsSaveData> _nationsSaveData;
bool _loaded = false;
std::vector<std::string> _ranks;
std::string _currentNamesLanguage;
SALTREIGN_RESET_STATIC(_nationsSaveData, NationsManager::ResetForTests());
SALTREIGN_RESET_STATIC(_loaded, NationsManager::ResetForTests());
SALTREIGN_RESET_STATIC(_ranks, NationsManager::ResetForTests());
SALTREIGN_RESET_STATIC(_currentNamesLanguage, NationsManager::ResetForTests());

}  // namespace

void NationsManager::Load() {
    // Set before the loop below, because GetNationsSaveData loads while this is false and would
    // call Load again without end. It stays true after a failed read, so the error is logged once
    // per load and not at every query.
    _loaded = true;
    // After a profile reset the list is read again from the emptied store.
    SecurePlayerPrefs::OnDeleteAllSaveData.Remove(&NationsManager::Unload);
    // Removing first leaves one subscription, however many times Load runs.
    SecurePlayerPrefs::OnDeleteAllSaveData.Add(&NationsManager::Unload);
    _nationsSaveData.clear();
    const std::string text = SecurePlayerPrefs::GetString(kSaveKey, "");
    if (text.empty()) return;
    auto parsed = engine::serial::FromXmlText<std::vector<NationsSaveData>>(text);
    if (!parsed) {
        engine::Log::Error(std::string("The stored ") + kSaveKey +
                           " does not read; every nation starts from the default affinity");
        return;
    }
    // At most one entry per faction: the first counts.
    for (const NationsSaveData& entry : *parsed) {
        // The lookup sees the entries accepted so far: with 0.3 and then 0.8 stored for one
        // faction, 0.3 stays.
        if (entry.FactionType == ::Factions::None || GetNationsSaveData(entry.FactionType))
            continue;
        _nationsSaveData.push_back(entry);
    }
}

void NationsManager::Save() {
    // GetNations loads the list if needed, so a Save before any query does not write an unloaded,
    // empty list. The store is written before the event, so a listener that reads it finds the new
    // text.
    SecurePlayerPrefs::SetString(kSaveKey, engine::serial::ToXmlText(GetNations()));
    OnDataChanged.Invoke();
    if (Account* account = Account::Instance()) account->OnSavedPropertyChanged();
}

// Changes made since the last Save are dropped. The rank names stay, since they depend on the
// language and not on the profile.
void NationsManager::Unload() {
    _loaded = false;
    _nationsSaveData.clear();
}

std::vector<NationsSaveData>& NationsManager::GetNations() {
    if (!_loaded) Load();
    return _nationsSaveData;
}

// The pointer leads into the vector: SetAffinity for a new faction may move the storage and Unload
// clears it, so use it at once and do not keep it.
NationsSaveData* NationsManager::GetNationsSaveData(::Factions faction) {
    if (!_loaded) Load();
    for (NationsSaveData& entry : _nationsSaveData) {
        if (entry.FactionType == faction) return &entry;
    }
    return nullptr;
}

float NationsManager::GetAffinity(::Factions faction, float defaultValue) {
    const NationsSaveData* entry = GetNationsSaveData(faction);
    const float value = entry ? entry->Affinity : defaultValue;
    // A hand-edited store may hold anything, even a value that is no number.
    if (std::isnan(value)) return DEFAULTAFFINITY;
    // The caller's default is clamped too. NaN has to be dealt with first, because std::clamp
    // would let it through.
    return std::clamp(value, 0.0f, 1.0f);
}

void NationsManager::SetAffinity(::Factions faction, float value) {
    if (faction == ::Factions::None || std::isnan(value)) return;
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (NationsSaveData* entry = GetNationsSaveData(faction)) {
        entry->Affinity = clamped;
        return;
    }
    _nationsSaveData.push_back({faction, clamped});
}

void NationsManager::AddAffinity(::Factions faction, float value) {
    if (faction == ::Factions::None) return;
    const SettlementGlobalData* settings = Settings();
    const NationsInfoV2* nation = settings ? settings->GetNationsInfo(faction) : nullptr;
    if (!nation || !nation->UseAffinity) return;
    // The sum is clamped at each call and the excess is lost: 0.95 + 0.1 is stored as 1, and a
    // later -0.1 gives 0.9, not 0.95. A NaN amount makes the sum NaN, which SetAffinity ignores.
    SetAffinity(faction, GetAffinity(faction, DEFAULTAFFINITY) + value);
}

void NationsManager::AddAffinity(const std::vector<FactionReward>& rewards) {
    for (const FactionReward& reward : rewards) AddAffinity(reward.FactionType, reward.value);
}

RelationType NationsManager::GetRelationshipType(float affinity) {
    // Affinity 0.5 gives 2.5 and so kind 2; affinity 1 gives 5, which the clamp brings down to 4.
    const int kind = static_cast<int>(5.0f * affinity);
    return static_cast<RelationType>(std::clamp(kind, 0, 4));
}

int NationsManager::GetRank(float affinity) {
    // Floor rounds negatives down, so -0.1 gives -1, where GetRelationshipType gives 0.
    return static_cast<int>(std::floor(5.0f * affinity));
}

std::string NationsManager::GetAffinityRankName(float affinity) {
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    // The names are translated once per language. An empty list also counts as stale, so a call
    // made before the settlement data exists is retried later.
    if (_ranks.empty() || language != _currentNamesLanguage) {
        _currentNamesLanguage = language;
        _ranks.clear();
        if (const SettlementGlobalData* settings = Settings()) {
            for (const std::string& key : settings->AffinityRanks)
                _ranks.push_back(engine::LocalizationManager::GetTranslation(key));
        }
    }
    if (_ranks.empty()) return {};
    const int count = static_cast<int>(_ranks.size());
    // With five names, 0.5 gives index 2. Affinity 1 gives 5, one past the end, and the clamp
    // brings it back to 4.
    const int index = std::clamp(static_cast<int>(std::floor(static_cast<float>(count) * affinity)),
                                 0, count - 1);
    return _ranks[static_cast<std::size_t>(index)];
}

std::vector<FactionReward> NationsManager::GetRelationRewards(::Factions faction, bool isPositive) {
    const SettlementGlobalData* settings = Settings();
    return settings ? settings->GetRelationRewards(faction, isPositive)
                    : std::vector<FactionReward>{};
}

NationsInfo NationsManager::GetNationInfo(::Factions faction, ::LocationID location) {
    NationsInfo info;
    info.Faction = faction;
    info.Location = location;
    const SettlementGlobalData* settings = Settings();
    const NationsInfoV2* nation = settings ? settings->GetNationsInfo(faction) : nullptr;
    Database* db = Database::Instance();
    if (!nation || !db) return info;
    std::vector<::Factions> enemies, friends;
    for (const RelationInfo& relation : nation->Relations) {
        switch (relation.RelationType) {
            case RelationType::AtWarWith:
            case RelationType::HostileTo:
                enemies.push_back(relation.Faction);
                break;
            case RelationType::CollaberatingWith:
            case RelationType::FriendsWith:
                friends.push_back(relation.Faction);
                break;
            case RelationType::NeutralWith:
                break;
        }
    }
    const auto holds = [](const std::vector<::Factions>& list, ::Factions f) {
        return std::find(list.begin(), list.end(), f) != list.end();
    };
    for (const auto& settlement : db->Settlements) {
        auto addon = settlement ? settlement->GetAddon<Quorvale::Hub::SettlementAddon>() : nullptr;
        if (!addon || addon->Location == location || addon->Location == ::LocationID::None ||
            addon->Location == ::LocationID::Hub)
            continue;
        // Two separate tests: a faction with relations of both sorts puts its settlement in both
        // lists. The lists only borrow the catalogue's objects.
        if (holds(enemies, addon->Faction)) info.Enemies.push_back(settlement.get());
        if (holds(friends, addon->Faction)) info.Friends.push_back(settlement.get());
    }
    return info;
}

float NationsManager::GetAffinityReward() {
    const SettlementGlobalData* settings = Settings();
    return settings ? settings->GetAffinityReward() : 0.0f;
}

std::string NationsManager::GetFactionName(::Factions faction, bool addSpace) {
    const SettlementGlobalData* settings = Settings();
    return settings ? settings->GetFactionName(faction, addSpace) : std::string{};
}

const SettlementGlobalData* NationsManager::Settings() {
    Database* db = Database::Instance();
    return db ? db->SettlementData.get() : nullptr;
}

void NationsManager::ResetForTests() {
    // Unload keeps the rank names and the listeners, so both are cleared here as well.
    Unload();
    _ranks.clear();
    _currentNamesLanguage.clear();
    OnDataChanged.Clear();
}

}  // namespace Quorvale::Quests
