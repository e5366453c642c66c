/*
 * Owns the progress records of the permanent and the daily achievements and keeps them in step
 * with the save store, the designer's definitions and the remote switches. Load reads both lists,
 * matches records to definitions by id and switches them on; from then on the records report
 * progress through their events, which are passed on to static events for listeners. A claim goes
 * through UpdateAchievement, which puts the next level's record in the old one's place and saves.
 * Update replaces the daily set once it has expired. An absent list means not loaded, which
 * differs from an empty one.
 */
#include "game/economy/achievements/AchievementManager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/serial/Json.h"
#include "engine/serial/TypeRegistry.h"
#include "game/economy/achievements/ConditionKinds.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::Achievements {

SALTREIGN_RESET_STATIC_IN(Events, AchievementManager::OnAchievementComplete,
                          AchievementManager::OnAchievementComplete.Clear());
SALTREIGN_RESET_STATIC_IN(Events, AchievementManager::OnAchievementUpdate,
                          AchievementManager::OnAchievementUpdate.Clear());
SALTREIGN_RESET_STATIC_IN(Events, AchievementManager::OnAchievementClaim,
                          AchievementManager::OnAchievementClaim.Clear());
SALTREIGN_RESET_STATIC_IN(Events, AchievementManager::OnNewDailyAchievementUpdate,
                          AchievementManager::OnNewDailyAchievementUpdate.Clear());

namespace {
// The clock the daily set reads; unset: the trusted clock.
std::function<std::int64_t()> clock_;
SALTREIGN_RESET_STATIC(clock_, clock_ = nullptr);

// A tick is 100 ns, so an hour is 10,000,000 ticks a second times 3,600 seconds.
constexpr std::int64_t kTicksPerHour = 36'000'000'000LL;

// The records as the save store keeps them: an array of objects, each naming its class with
// the library in "$type", then the common fields, then its kind's.
std::string ToText(const AchievementConditionList& records) {
    engine::serial::Json json;
    try {
        json = engine::serial::ToJson(records);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(engine::serial::kJsonErrorPrefix) + e.what());
        return {};
    }
    const std::string library = engine::serial::TypeRegistry::Instance().LibraryName();
    for (auto& record : json) {
        // An element that is no object yields end() too, so the one test below covers both that
        // case and a missing tag.
        auto type = record.is_object() ? record.find("$type") : record.end();
        if (type != record.end() && type->is_string())
            *type = type->get<std::string>() + ", " + library;
    }
    return json.dump();
}

// The records read back; entries that name no known kind, or none, are left out.
AchievementConditionList FromText(const std::string& text) {
    AchievementConditionList out;
    auto list = engine::serial::FromJsonText<AchievementConditionList>(text);
    if (!list) return out;
    for (auto& record : *list) {
        // typeid compares the exact class, so records of derived kinds pass and only a plain
        // AchievementCondition, which has no kind, is dropped.
        if (record && typeid(*record) != typeid(AchievementCondition))
            out.push_back(std::move(record));
    }
    return out;
}

std::shared_ptr<AchievementData> FindIn(const std::vector<std::shared_ptr<AchievementData>>& list,
                                        const std::string& id) {
    // Null entries are skipped, and when two definitions share an id the first one wins.
    for (const auto& data : list)
        if (data && data->AchievementId() == id) return data;
    return nullptr;
}

void SwitchOff(std::optional<AchievementConditionList>& list) {
    if (!list) return;
    for (const auto& record : *list)
        if (record) record->SetActive(false);
}

// Switches the list off and keeps its records in `retired` for the rest of the frame.
void Retire(std::optional<AchievementConditionList>& list,
            std::vector<AchievementConditionList>& retired) {
    SwitchOff(list);
    if (list) retired.push_back(std::move(*list));
    // A moved-from optional still counts as set. The reset makes the list absent, which is what
    // Load and Save test for.
    list.reset();
}

// The class of a definition's level-0 data; none without levels.
const std::type_info* FirstLevelClass(const AchievementData& data) {
    auto level = data.GetAchievementCondition(0);
    // Dereferencing gives the dynamic class, that is, the kind of the level data. The type_info
    // has static lifetime, so the pointer stays valid after `level` is gone.
    return level ? &typeid(*level) : nullptr;
}

}  // namespace

void AchievementManager::Ini() {
    // The kinds must be registered before Load, which creates saved records by their class name.
    // The fetch handler comes last, when there are lists for it to switch.
    RegisterAchievementKinds();
    SecurePlayerPrefs::OnDataLoaded.Add(this, &AchievementManager::OnDataLoaded);
    Load(false);
    Quorvale::RemoteConfig::RemoteConfig::AddFetch(this, &AchievementManager::Fetch);
}

void AchievementManager::OnDestroy() {
    Quorvale::RemoteConfig::RemoteConfig::RemoveFetch(this, &AchievementManager::Fetch);
    SecurePlayerPrefs::OnDataLoaded.Remove(this, &AchievementManager::OnDataLoaded);
    // The records stop listening with their owner.
    for (auto* list : {&_achievementConditions, &_dailyAchievementsCondition}) {
        SwitchOff(*list);
        // A record can outlive the manager, for instance while a claim still shows its rewards.
        // UpdateCondition and Claim test this pointer, so clearing it keeps them from calling a
        // destroyed owner. It is cleared after the switching off, during which the record can
        // still reach the manager.
        if (*list)
            for (const auto& record : **list)
                if (record) record->SettlementAchievementManager = nullptr;
    }
    retired_.clear();
    Singleton<AchievementManager>::OnDestroy();
}

void AchievementManager::SetClock(std::function<std::int64_t()> clock) {
    // An empty function brings back the default clock, since Now tests for one.
    clock_ = std::move(clock);
}

std::int64_t AchievementManager::Now() {
    if (clock_) return clock_();
    return Quorvale::TimeTools::ProtectedTime::GetUTCTime().Ticks();
}

// ---- lookups ----

std::shared_ptr<AchievementCondition> AchievementManager::GetAchievementCondition(
    const std::string& id) {
    AchievementManager* manager = Instance();
    manager->Load(false);
    return manager->FindAchievementCondition(id);  // none also while the first load runs
}

std::shared_ptr<AchievementCondition> AchievementManager::FindAchievementCondition(
    const std::string& id) const {
    if (!_achievementConditions) return nullptr;
    for (const auto& record : *_achievementConditions)
        if (record && record->AchievementId == id) return record;
    return nullptr;
}

std::optional<AchievementConditionList> AchievementManager::GetDailyAchievementsCondition() {
    AchievementManager* manager = UnSafeInstance();
    // No value means there is no living manager; an empty list means the manager has no daily set
    // at the moment. The caller gets its own copy of the list but shares the records, so a new set
    // does not disturb a loop over the old one.
    if (!manager || !engine::IsAlive(manager)) return std::nullopt;
    manager->Load(false);
    if (!manager->_dailyAchievementsCondition) return AchievementConditionList();
    return *manager->_dailyAchievementsCondition;
}

std::shared_ptr<AchievementData> AchievementManager::FindDailyAchievementData(
    const std::string& id) {
    AchievementManager* manager = UnSafeInstance();
    return manager ? FindIn(manager->DailyAchievementData, id) : nullptr;
}

std::shared_ptr<AchievementData> AchievementManager::GetAchievementData(const std::string& id) {
    AchievementManager* manager = Instance();
    manager->Load(false);
    return FindIn(manager->AchievementsData, id);
}

std::shared_ptr<QuestReward> AchievementManager::GetReward(int index) {
    AchievementManager* manager = UnSafeInstance();
    if (!manager || manager->RandomReward.empty()) return nullptr;
    const int last = static_cast<int>(manager->RandomReward.size()) - 1;
    // An index saved when there were more rewards still gives one: with three rewards, 7 becomes
    // 2. The empty list is handled above because the range would otherwise run from 0 to -1.
    return manager->RandomReward[std::clamp(index, 0, last)];
}

// ---- loading and saving ----

void AchievementManager::Load(bool forceLoad) {
    // An empty list counts as loaded. LoadLists sets the permanent list before it switches records
    // on, so a lookup made by a record at that point returns here and sees the list as far as it
    // is built.
    if (_achievementConditions && !forceLoad) return;
    if (loading_) {
        // Read again once this load is done: it may have read the store before the change.
        reloadAfterLoad_ = true;
        return;
    }
    loading_ = true;
    LoadLists();
    loading_ = false;
    if (reloadAfterLoad_) {
        // Cleared before the second pass, so a request that arrives during that pass is noticed
        // and leads to another one.
        reloadAfterLoad_ = false;
        Load(true);
    }
}

void AchievementManager::LoadLists() {
    Retire(_achievementConditions, retired_);
    // The daily list read before stays off and unwritten while the permanent records are
    // rebuilt (their switching on may save), so the store keeps the daily set it now holds.
    Retire(_dailyAchievementsCondition, retired_);

    AchievementConditionList permanent =
        FromText(SecurePlayerPrefs::GetString(kAchievementDataKey, ""));
    // Records whose achievement is no longer defined go, and the next save drops them from the
    // store. No null entry is left either, which the search below relies on when it dereferences
    // each record.
    std::erase_if(permanent, [this](const std::shared_ptr<AchievementCondition>& record) {
        return !record || !FindIn(AchievementsData, record->AchievementId);
    });
    _achievementConditions = std::move(permanent);
    for (const auto& data : AchievementsData) {
        if (!data) continue;
        std::shared_ptr<AchievementCondition> record;
        for (const auto& r : *_achievementConditions) {
            if (r->AchievementId == data->AchievementId()) {
                record = r;
                break;
            }
        }
        // A saved record is kept with its progress. Only a definition without one gets a new
        // record at level 0, and a definition without levels gets none.
        const bool made = !record;
        if (made) {
            record = data->GetNewAchievementCondition(0);
            if (!record) continue;
            // Added before it is constructed, so that a save set off by switching it on already
            // includes it.
            _achievementConditions->push_back(record);
        }
        ConstructAchievement(record, data);
        // Comes after the construction because drawing a target needs the definition, which
        // ConstructAchievement attaches. Loaded records skip it and keep the target they were
        // saved with.
        if (made) record->FirstTimeCreated();
    }

    AchievementConditionList daily =
        FromText(SecurePlayerPrefs::GetString(kDailyAchievementDataKey, ""));
    std::erase_if(daily, [this](const std::shared_ptr<AchievementCondition>& record) {
        return !record || !FindIn(DailyAchievementData, record->AchievementId);
    });
    _dailyAchievementsCondition = std::move(daily);
    // The first record speaks for the whole set, as all of a set's records share one end time. A
    // set that ends exactly now is kept; an empty or expired one is replaced.
    if (!_dailyAchievementsCondition->empty() &&
        _dailyAchievementsCondition->front()->DailyEndTime >= Now()) {
        for (const auto& record : *_dailyAchievementsCondition)
            ConstructAchievement(record, FindIn(DailyAchievementData, record->AchievementId));
    } else {
        GenerateDailyAchievements();
        Save();
    }
}

void AchievementManager::Save() {
    // An absent daily list leaves the stored set untouched, which LoadLists counts on while it
    // rebuilds the permanent records.
    if (_dailyAchievementsCondition)
        SecurePlayerPrefs::SetString(kDailyAchievementDataKey,
                                     ToText(*_dailyAchievementsCondition));
    SecurePlayerPrefs::SetString(
        kAchievementDataKey, ToText(_achievementConditions.value_or(AchievementConditionList())));
    SecurePlayerPrefs::Save();
}

void AchievementManager::ConstructAchievement(
    const std::shared_ptr<AchievementCondition>& achievementCondition,
    const std::shared_ptr<Quorvale::Achievements::AchievementData>& achievementData) {
    if (!achievementCondition || !achievementData) return;
    AchievementCondition& record = *achievementCondition;
    record.AchievementId = achievementData->AchievementId();
    record.SettlementAchievementManager = this;
    record.AchievementData = achievementData;
    record.RandomRewardIndex =
        RandomReward.empty() ? 0 : DrawAmount(0, static_cast<int>(RandomReward.size()));
    // Reported only: the record keeps its place and its progress, and CanClaim refuses the level.
    if (!record.HasLevelData()) {
        engine::Log::Error("Achievement '" + record.AchievementId +
                           "' has no data of its kind at level " +
                           std::to_string(record.CurrentStar) + ": the level cannot be claimed");
    }
    // A complete record stays in the list but gets no subscriptions and is not switched on here.
    if (record.IsComplete()) return;
    // Subscribed before SetActive, so progress noticed while the hooks are being attached already
    // reaches the manager.
    record.OnComplete.Add(this, &AchievementManager::AchievementComplete);
    record.OnUpdate.Add(this, &AchievementManager::AchievementUpdate);
    record.OnClaim.Add(this, &AchievementManager::AchievementClaim);
    record.SetActive(true);
}

// ---- the daily set ----

void AchievementManager::GenerateDailyAchievements() {
    // The old records are switched off but kept until the next Update, since the call that led
    // here may have come from one of them. Saving is left to the callers, LoadLists and Update,
    // which both do it straight afterwards.
    Retire(_dailyAchievementsCondition, retired_);
    _dailyAchievementsCondition = AchievementConditionList();

    std::vector<std::shared_ptr<Quorvale::Achievements::AchievementData>> candidates;
    for (const auto& data : DailyAchievementData)
        if (data && data->CanBeRandomized) candidates.push_back(data);

    // One end time is taken for the whole set. With a DailyResetTime of 24 it lies 864,000,000,000
    // ticks ahead.
    const std::int64_t end = Now() + DailyResetTime * kTicksPerHour;
    auto add = [&](const std::shared_ptr<Quorvale::Achievements::AchievementData>& data) {
        std::shared_ptr<AchievementCondition> record = data->GetNewAchievementCondition(0);
        if (!record) return;
        record->IsDaily = true;
        record->DailyEndTime = end;
        _dailyAchievementsCondition->push_back(record);
        ConstructAchievement(record, data);
        record->FirstTimeCreated();
    };

    // Fewer are drawn when the candidates run out first, which can happen early because a pick
    // takes its whole kind with it.
    for (int i = 0; i < MaxDailyAchievements; ++i) {
        if (candidates.empty()) break;
        const int count = static_cast<int>(candidates.size());
        // The index is held to the last candidate: with four left, a draw of 4 would pick index 3.
        const int r = DrawAmount(0, count);
        std::shared_ptr<Quorvale::Achievements::AchievementData> pick =
            candidates[std::min(r, count - 1)];
        // One drawn achievement per kind: every candidate of the pick's level-0 class goes.
        const std::type_info* kind = FirstLevelClass(*pick);
        // If two of five candidates share the pick's class, three go and two stay. A pick without
        // levels has no class and removes only itself. `pick` is a copy of the pointer, so it
        // remains valid while the vector shifts.
        std::erase_if(candidates, [&](const auto& data) {
            const std::type_info* other = FirstLevelClass(*data);
            return data == pick || (kind && other && *kind == *other);
        });
        add(pick);
    }
    // The fixed achievements come on top of the drawn ones: they do not count towards
    // MaxDailyAchievements and may repeat a drawn kind.
    for (const auto& data : DailyAchievementData)
        if (data && !data->CanBeRandomized) add(data);
    OnNewDailyAchievementUpdate.Invoke();
}

void AchievementManager::Update() {
    // Lists replaced since the previous frame are let go here, when the calls that replaced them
    // have returned.
    retired_.clear();
    // The exact opposite of the test in LoadLists, so a set accepted there is not thrown away at
    // the same tick.
    if (_dailyAchievementsCondition && !_dailyAchievementsCondition->empty() &&
        _dailyAchievementsCondition->front()->DailyEndTime < Now()) {
        GenerateDailyAchievements();
        Save();
    }
}

// ---- claiming ----

std::shared_ptr<AchievementCondition> AchievementManager::UpdateAchievement(
    AchievementCondition& achievementCondition, int starLvl, bool isDaily) {
    // The reference below needs the chosen list to exist; on first use this builds both.
    Load(false);
    AchievementConditionList& list =
        isDaily ? *_dailyAchievementsCondition : *_achievementConditions;
    std::shared_ptr<AchievementCondition> next;
    const auto& data = achievementCondition.AchievementData;
    if (data && starLvl < data->Levels()) {
        auto at = std::find_if(list.begin(), list.end(), [&](const auto& record) {
            return record.get() == &achievementCondition;
        });
        // Kept as an index rather than an iterator, which would become invalid if the list grew
        // during the calls below. A record that is not in the list gives -1, and its successor is
        // appended.
        const std::ptrdiff_t position = at == list.end() ? -1 : at - list.begin();
        next = data->GetNewAchievementCondition(starLvl);
        if (next) {
            next->AchievementId = achievementCondition.AchievementId;
            next->AchievementData = data;
            // The new record takes over the subscriptions by copy instead of going through
            // ConstructAchievement, so outside listeners to the old record follow to the next
            // level too.
            next->OnComplete = achievementCondition.OnComplete;
            next->OnUpdate = achievementCondition.OnUpdate;
            next->OnClaim = achievementCondition.OnClaim;
            next->CurrentStar = starLvl;
            // A daily record's next level stays in the daily set, ending with it.
            next->IsDaily = achievementCondition.IsDaily;
            next->DailyEndTime = achievementCondition.DailyEndTime;
            if (!achievementCondition.ResetClaimAmount(*next)) {
                // Surplus progress moves on: 130 collected towards 100 starts the next level at
                // 30. Exactly 100 starts it at 0, and the lower bound of 0 rules out a negative
                // start.
                next->SetCurrentAmount(std::max(
                    achievementCondition.CurrentAmount() - achievementCondition.MaxAmount(), 0));
            }
            // CurrentStar and AchievementData must be set by now, as the level data a target is
            // drawn from is looked up through both.
            next->FirstTimeCreated();
            next->SettlementAchievementManager = this;
            achievementCondition.Copy(*next);
            next->SetActive(true);
            if (position < 0)
                list.push_back(next);
            else
                list[static_cast<std::size_t>(position)] = next;
        }
    }
    if (!next) {
        // The last level has been claimed: the record stays, complete.
        achievementCondition.CurrentStar = starLvl;
        next = achievementCondition.shared_from_this();
    }
    // OnClaim is left alone: Claim raises it on this record once the rewards have been shown, and
    // clears it afterwards.
    achievementCondition.OnComplete.Clear();
    achievementCondition.OnUpdate.Clear();
    // Raised directly, because the record's own OnUpdate has just been cleared. Listeners receive
    // the record that now stands, which after the last level is the same one.
    OnAchievementUpdate.Invoke(next.get());
    achievementCondition.SetActive(false);
    // Saving comes last, so the store gets the list with the new record, or the final level count,
    // in one write.
    Save();
    return next;
}

// ---- notifications and remote switches ----

void AchievementManager::AchievementComplete(AchievementCondition* achievementCondition) {
    // Passing the record's event on to the static one lets a listener subscribe once, without
    // following records as levels and daily sets replace them.
    OnAchievementComplete.Invoke(achievementCondition);
}

void AchievementManager::AchievementUpdate(AchievementCondition* achievementCondition) {
    OnAchievementUpdate.Invoke(achievementCondition);
}

void AchievementManager::AchievementClaim(AchievementCondition* achievementCondition) {
    OnAchievementClaim.Invoke(achievementCondition);
}

void AchievementManager::Fetch() {
    // A fetch may arrive before anything is loaded; an absent list is then skipped.
    if (_achievementConditions) RemoteConfigSetActive(*_achievementConditions);
    if (_dailyAchievementsCondition) RemoteConfigSetActive(*_dailyAchievementsCondition);
}

void AchievementManager::RemoteConfigSetActive(AchievementConditionList& conditions) {
    for (const auto& record : conditions) {
        if (!record || !record->AchievementData) continue;
        bool active = true;
        for (const std::string& key : record->AchievementData->RemoteConfigKey) {
            // One key that does not read true is enough to switch the record off, and the rest are
            // not read. An achievement without keys stays active.
            if (!Quorvale::RemoteConfig::RemoteConfig::GetBool(key, false)) {
                active = false;
                break;
            }
        }
        // SetActive ignores a state the record is already in, so repeated fetches do not attach
        // its hooks twice.
        record->SetActive(active);
    }
}

}  // namespace Quorvale::Achievements
