/*
 * Loads achievement and leaderboard records from the content collections, lays saved and platform
 * progress over them, and passes later changes on to the save store and the platform. A successful
 * sign-in leads to LoadData, which may first ask the platform for its achievements, and then to
 * Populate, which builds both dictionaries and forwards their state. Progress calls go through
 * DispatchProgress and need the dictionary from Populate; before that they return without touching
 * a record. Platform answers may arrive later, so the callbacks that use the manager check alive_
 * first.
 */
#include "game/profile/social/SocialStatsManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/SocialManager.h"

namespace Quorvale::SocialPlatforms {
namespace {

using Serializer = Quorvale::Serialize::SerializeToString;
using AchievementList = std::vector<std::shared_ptr<Achievement>>;
using LeaderboardList = std::vector<std::shared_ptr<LeaderboardStat>>;

std::unique_ptr<SocialStatsManager>& SocialSlot() {
    static std::unique_ptr<SocialStatsManager> manager;
    SALTREIGN_RESET_LOCAL(manager, SocialStatsManager::ResetForTests());
    return manager;
}

// The key under which the manager listens to the sign-in event.
const int kSignInListener = 0;

// Linear search by exact name; null means the name is not registered.
template <typename T>
std::shared_ptr<T> Find(const std::vector<std::pair<std::string, std::shared_ptr<T>>>& d,
                        const std::string& name) {
    for (const auto& [key, record] : d) {
        if (key == name) return record;
    }
    return nullptr;
}

// Adds under a name that must be new; a repeated name ends the load.
template <typename T>
void AddUnique(std::vector<std::pair<std::string, std::shared_ptr<T>>>& d, const std::string& name,
               std::shared_ptr<T> record) {
    // The throw is caught in Populate, which logs it and stops before isInit_ is set and anything
    // is forwarded.
    if (Find(d, name))
        throw std::runtime_error("An item with the same key has already been added. Key: " + name);
    d.emplace_back(name, std::move(record));
}

// The one element matching, none when none; two end the load.
template <typename T, typename P>
const T* Single(const std::vector<T>& list, P match) {
    const T* found = nullptr;
    for (const auto& e : list) {
        if (!match(e)) continue;
        // The scan goes on after the first match so that a second one is noticed. The result
        // points into the list, which must outlive it.
        if (found) throw std::runtime_error("Sequence contains more than one matching element");
        found = &e;
    }
    return found;
}

std::string IdOf(const std::string& name) {
    return SocialManager::Instance()->GetID(name);
}

}  // namespace

SocialStatsManager& SocialStatsManager::Instance() {
    if (!SocialSlot()) SocialSlot() = std::make_unique<SocialStatsManager>();
    return *SocialSlot();
}

void SocialStatsManager::Register() {
    // The listener looks up Instance() when the event fires, so registering does not create the
    // manager, and no pointer to an old one is kept after ResetForTests.
    SocialManager::OnAuthenticated.Add(&kSignInListener,
                                       [](bool success) { Instance().OnAuthentication(success); });
}

void SocialStatsManager::ResetForTests() {
    SocialManager::OnAuthenticated.RemoveAll(&kSignInListener);
    SocialSlot().reset();
}

void SocialStatsManager::OnAuthentication(bool success) {
    if (success) LoadData();
}

void SocialStatsManager::LoadData() {
    // A collection that is already set, by SetCollections or an earlier load, is kept. Without
    // achievements the load ends here, while missing leaderboards only give a warning and the
    // achievements still load.
    if (!collection) {
        collection = engine::Resources::Load<AchievementsCollection>("AchievementsCollection");
        if (!collection) {
            engine::Log::Warning(
                "<color=red> AchievementsCollection not found. Create one and make sure it's in a "
                "resource folder (create > Quorvale > SocialPlatforms > AchievementsCollection) "
                "</color>");
            return;
        }
    }
    if (!leaderboardsCollection) {
        leaderboardsCollection =
            engine::Resources::Load<LeaderboardsCollection>("LeaderboardsCollection");
        if (!leaderboardsCollection) {
            engine::Log::Warning(
                "<color=red> LeaderboardsCollection not found. Create one and make sure it's in a "
                "resource folder (create > Quorvale > SocialPlatforms > LeaderboardsCollection) "
                "</color>");
        }
    }
    auto platform = Social::Active();
    // The platform is asked only while signed in and while no online list is held; otherwise the
    // records are built at once from what is already known.
    if (onlineAchievements || !SocialManager::Authenticated() || !platform) {
        Populate();
        return;
    }
    // The answer may come after the manager is destroyed. alive_ dies with the manager, so an
    // expired token tells the callback not to touch this.
    std::weak_ptr<int> alive = alive_;
    platform->LoadAchievements([this, alive](const std::vector<IAchievement>& list) {
        if (alive.expired()) return;
        // An empty answer, which may also stand for a failed request, leaves the list unset, so
        // the next load asks again.
        if (!list.empty()) onlineAchievements = list;
        Populate();
    });
}

void SocialStatsManager::Populate() {
    // On a repeated load the records in memory are written out first, because the saved lists are
    // read back below. Without this, a change not yet saved, such as one made by ResetProgress,
    // would be replaced by the older saved value.
    if (achievementProps) {
        SaveLeaderboardScore();
        SaveData();
    }
    achievementProps.emplace();
    leaderboardProps.emplace();
    try {
        auto saved = Serializer::XmlDeserializeFromString<AchievementList>(
            SecurePlayerPrefs::GetString("AchievementStats", ""));
        if (saved && collection) {
            // The pointer made for each record shares ownership of the whole collection but points
            // at one element. Anyone holding a record therefore keeps the collection alive, and
            // the elements must not move while records are in use.
            for (auto& record : collection->Achievements) {
                // The asset's own record is the live one.
                std::shared_ptr<Achievement> r(collection, &record);
                AddUnique(*achievementProps, r->Name, r);
                const std::shared_ptr<Achievement>* s = nullptr;
                // The first saved entry with the name is taken and null entries are skipped. A
                // record without a saved entry keeps the counter it has in the collection.
                for (const auto& candidate : *saved) {
                    if (candidate && candidate->Name == r->Name) {
                        s = &candidate;
                        break;
                    }
                }
                if (s) {
                    const IAchievement* online = nullptr;
                    if (onlineAchievements) {
                        const std::string id = IdOf(r->Name);
                        // The platform knows the achievement by its id, not its name, so the name
                        // is translated before the search. Two online entries with the same id
                        // throw and end the load.
                        online = Single(*onlineAchievements,
                                        [&](const IAchievement& a) { return a.id == id; });
                    }
                    if (online && online->percentCompleted > r->Progress()) {
                        // Turns the percentage back into a counter, dropping the fraction: 50
                        // percent of a Goal of 25 is 12.5 and is stored as 12.
                        r->SetCurrent(static_cast<int>(online->percentCompleted / 100.0 * r->Goal));
                    } else {
                        r->SetCurrent((*s)->Current());
                    }
                }
                r->Validate();
            }
        }
        auto savedBoards = Serializer::XmlDeserializeFromString<LeaderboardList>(
            SecurePlayerPrefs::GetString("LeaderboardStats", ""));
        if (savedBoards) {
            if (leaderboardsCollection) {
                for (auto& record : leaderboardsCollection->Leaderboards) {
                    std::shared_ptr<LeaderboardStat> r(leaderboardsCollection, &record);
                    AddUnique(*leaderboardProps, r->Name, r);
                    // Unlike the search for achievements above, a name saved twice throws here and
                    // ends the load.
                    auto s = Single(*savedBoards, [&](const std::shared_ptr<LeaderboardStat>& b) {
                        return b && b->Name == r->Name;
                    });
                    if (s) r->SetScore((*s)->Score());
                }
            }
            // The queue is filled only while signed in, since its entries wait for a score from
            // the platform.
            if (SocialManager::Authenticated()) {
                for (const auto& [name, record] : *leaderboardProps)
                    leaderboardList.push_back({name, record});
                LoadLeaderBoard();
            }
        }
    } catch (const std::exception& e) {
        // Records added before the exception stay in the dictionaries, but this run neither marks
        // the manager as initialized nor forwards anything.
        engine::Log::Error(std::string("SocialStatsManager: ") + e.what());
        return;
    }
    isInit_ = true;
    // Does not wait for the score requests started by LoadLeaderBoard, so it sends the scores the
    // records hold at this moment.
    ForwardToService();
}

// Fetches the player's platform scores one board at a time. Each successful answer removes the
// front entry and calls this method again, so three queued boards go 3, 2, 1, 0 and the empty list
// ends the chain. A failed answer, a missing platform or board, or an empty id stops it and leaves
// the remaining entries queued.
void SocialStatsManager::LoadLeaderBoard() {
    auto platform = Social::Active();
    if (leaderboardList.empty() || !platform) return;
    auto board = platform->CreateLeaderboard();
    if (!board) return;
    board->id = IdOf(leaderboardList.front().Name);
    if (board->id.empty()) return;
    board->range = Range{1, 1};
    std::weak_ptr<int> alive = alive_;
    // The lambda holds the board so that it still exists when the answer is read.
    platform->LoadScores(board, [this, alive, board](bool success) {
        // The list is tested again because it may have changed between the request and its answer.
        if (alive.expired() || !success || leaderboardList.empty()) return;
        // Without a score for the local player the record keeps its own, and the queue still moves
        // on.
        if (auto local = board->localUserScore())
            leaderboardList.front().Leaderboard->SetScore(local->value);
        leaderboardList.erase(leaderboardList.begin());
        LoadLeaderBoard();
    });
}

void SocialStatsManager::ForwardToService() {
    if (!isInit_)
        engine::Log::Warning("<color=red> SocialStatsManager not initialized yet </color>");
    if (!SocialManager::Authenticated()) return;
    if (achievementProps) {
        for (const auto& [name, record] : *achievementProps) {
            // Step achievements are reported at any progress, Single ones only once completed, so
            // a half-done Single achievement is not sent.
            if (record->ProgressType == AchievementProgressType::Step ||
                (record->ProgressType == AchievementProgressType::Single && record->Completed)) {
                ForwardProgress(IdOf(name), record->Progress());
            }
        }
    }
    if (leaderboardProps) {
        for (const auto& [name, record] : *leaderboardProps)
            ForwardScore(IdOf(name), record->Score());
    }
}

// Common path of the progress calls: the calculation makes the new counter from the old one and
// the input. With a counter of 3, incrementing by 2 gives 5, decrementing by 2 passes -2 and gives
// 1, and setting to 2 gives 2 whatever the old value. Saving is left to the caller.
void SocialStatsManager::DispatchProgress(const std::string& name, int input,
                                          const PerformCalculation& calculation) {
    const std::string id = IdOf(name);
    if (!achievementProps) return;
    auto record = Find(*achievementProps, name);
    if (!record) {
        engine::Log::Warning("<color=red> Achievement name " + name +
                             " not found in Colection</color>");
        return;
    }
    record->SetCurrent(calculation(record->Current(), input));
    record->Validate();
    // Completed is read after Validate has seen the new counter. An achievement that is not a Step
    // one stays local until it is completed.
    if (record->ProgressType == AchievementProgressType::Step || record->Completed) {
        ForwardProgress(id, record->Progress());
    }
    if (record->Completed) {
        engine::Log::Warning("<color=green> Achievement " + name + " Already completed</color>");
    }
}

void SocialStatsManager::IncrementProgress(const std::string& name, int amount) {
    DispatchProgress(name, amount, AddToProgress);
    SaveData();
}

void SocialStatsManager::DecrementProgress(const std::string& name, int amount) {
    DispatchProgress(name, -amount, AddToProgress);
    SaveData();
}

void SocialStatsManager::SetProgress(const std::string& name, int value) {
    DispatchProgress(name, value, OverrideProgress);
    SaveData();
}

void SocialStatsManager::UnlockAchievement(const std::string& name) {
    DispatchProgress(name, 0, AddZero);
}

void SocialStatsManager::ForEachInCollection(
    const std::string& collectionName, const std::function<void(const std::string&)>& action) {
    if (!achievementProps) return;
    // The names first: an action may not change the dictionary, but it must not see it move.
    std::vector<std::string> names;
    for (const auto& [name, record] : *achievementProps) {
        if (record->Collection == collectionName) names.push_back(name);
    }
    for (const auto& name : names) action(name);
    // The increment, decrement and set actions have already saved for each name, but the one from
    // UnlockCollection does not, so this write is the one that stores its result.
    SaveData();
}

void SocialStatsManager::IncrementCollection(const std::string& collectionName, int amount) {
    // Capturing by reference is fine because ForEachInCollection runs the action before it
    // returns.
    ForEachInCollection(collectionName,
                        [&](const std::string& n) { IncrementProgress(n, amount); });
}

void SocialStatsManager::DecrementCollection(const std::string& collectionName, int amount) {
    ForEachInCollection(collectionName,
                        [&](const std::string& n) { DecrementProgress(n, amount); });
}

void SocialStatsManager::SetCollectionProgress(const std::string& collectionName, int value) {
    ForEachInCollection(collectionName, [&](const std::string& n) { SetProgress(n, value); });
}

void SocialStatsManager::UnlockCollection(const std::string& collectionName) {
    ForEachInCollection(collectionName,
                        [&](const std::string& n) { DispatchProgress(n, 0, AddZero); });
}

void SocialStatsManager::ReportScore(const std::string& name, std::int64_t score) {
    const std::string id = IdOf(name);
    if (!leaderboardProps) return;
    auto record = Find(*leaderboardProps, name);
    if (!record) {
        engine::Log::Warning("<color=red> Leaderboard name " + name +
                             " not found in Colection</color>");
        return;
    }
    record->SetScore(score);
    // Sends the score just given, whereas ForwardToService sends the one stored in the record. The
    // save below happens whether or not the platform took it.
    ForwardScore(id, score);
    SaveLeaderboardScore();
}

// Returns the platform's answer only if it arrives before ReportProgress returns; false can also
// mean that no answer has come yet. The flag is shared with the callback so that a late answer
// still writes to valid memory.
bool SocialStatsManager::ForwardProgress(const std::string& id, int percent) {
    auto platform = Social::Active();
    if (!platform || !SocialManager::Authenticated()) return false;
    auto answered = std::make_shared<bool>(false);
    platform->ReportProgress(id, static_cast<double>(percent),
                             [answered](bool success) { *answered = success; });
    return *answered;
}

bool SocialStatsManager::ForwardScore(const std::string& id, std::int64_t score) {
    auto platform = Social::Active();
    if (!platform || !SocialManager::Authenticated()) return false;
    auto answered = std::make_shared<bool>(false);
    // The score comes before the id here, the reverse of ReportProgress. The result has the same
    // meaning as in ForwardProgress.
    platform->ReportScore(score, id, [answered](bool success) { *answered = success; });
    return *answered;
}

float SocialStatsManager::GetProgressRatio(const std::string& name) {
    // Zero is returned both before the first load and for an unknown name, but only the unknown
    // name is logged.
    if (!achievementProps) return 0.0f;
    auto record = Find(*achievementProps, name);
    if (!record) {
        engine::Log::Warning("Achievement " + name +
                             " doesn't exist ( @ SocialStatsManager.GetProgressRatio() )");
        return 0.0f;
    }
    return record->ProgressRatio();
}

void SocialStatsManager::ResetProgress(const std::string& name) {
    auto record = achievementProps ? Find(*achievementProps, name) : nullptr;
    if (!record) {
        engine::Log::Warning("Achievement " + name +
                             " doesn't exist ( @ SocialStatsManager.ResetProgress() )");
        return;
    }
    // Nothing is saved or forwarded here; the next SaveData writes the record out.
    record->Reset();
}

void SocialStatsManager::SaveData() {
    // Before the first load there is nothing to write, and returning keeps an empty list from
    // replacing the stored progress.
    if (!achievementProps) return;
    AchievementList all;
    for (const auto& [name, record] : *achievementProps) all.push_back(record);
    SecurePlayerPrefs::SetString("AchievementStats", Serializer::XmlSerializeToString(all));
}

void SocialStatsManager::SaveLeaderboardScore() {
    LeaderboardList all;
    // Without a dictionary an empty list would be stored. Both callers reach this point only once
    // the dictionary exists, and a new caller must keep to that.
    if (leaderboardProps) {
        for (const auto& [name, record] : *leaderboardProps) all.push_back(record);
    }
    SecurePlayerPrefs::SetString("LeaderboardStats", Serializer::XmlSerializeToString(all));
}

std::shared_ptr<Achievement> SocialStatsManager::FindAchievement(const std::string& name) const {
    // Hands out the live record, not a copy, so changes made through it show up in later saves and
    // reports.
    return achievementProps ? Find(*achievementProps, name) : nullptr;
}

std::shared_ptr<LeaderboardStat> SocialStatsManager::FindLeaderboard(
    const std::string& name) const {
    return leaderboardProps ? Find(*leaderboardProps, name) : nullptr;
}

}  // namespace Quorvale::SocialPlatforms
