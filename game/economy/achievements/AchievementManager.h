#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/economy/achievements/AchievementCondition.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/api/QuestRewardList.h"
#include "game/foundation/core/Singleton.h"

namespace Quorvale::Achievements {

using AchievementConditionList = std::vector<std::shared_ptr<AchievementCondition>>;

// The one owner of every achievement record: the permanent records (one per definition of the
// permanent catalogue) and the daily set (drawn from the daily catalogue, replaced 12 hours
// after it was drawn). It loads and saves both lists in the save store ("AchievementData",
// "DailyAchievementData", JSON with the record's class in "$type"), advances a claimed record
// to its next level and switches records on and off by remote configuration. Its template
// "Singleton/AchievementManager" carries both catalogues and the random rewards.
//
// Notifications are raised synchronously inside the operation that causes them. Main loop only.
class AchievementManager : public Singleton<AchievementManager> {
public:
    static constexpr const char* kAchievementDataKey = "AchievementData";
    static constexpr const char* kDailyAchievementDataKey = "DailyAchievementData";
    static constexpr int DailyResetTime = 12;  // hours a daily set lasts

    std::vector<std::shared_ptr<Quorvale::Achievements::AchievementData>> AchievementsData;
    std::vector<std::shared_ptr<Quorvale::Achievements::AchievementData>> DailyAchievementData;
    int MaxDailyAchievements = 4;  // random draws for a daily set
    QuestRewardList RandomReward;  // for levels without rewards of their own
    std::optional<AchievementConditionList> _achievementConditions;  // none until loaded
    std::optional<AchievementConditionList> _dailyAchievementsCondition;

    static inline engine::Event<AchievementCondition*> OnAchievementComplete;
    static inline engine::Event<AchievementCondition*> OnAchievementUpdate;
    static inline engine::Event<AchievementCondition*> OnAchievementClaim;
    static inline engine::Event<> OnNewDailyAchievementUpdate;

    // ---- lookups (all but the last two load the records first) ----
    static std::shared_ptr<AchievementCondition> GetAchievementCondition(const std::string& id);
    // A copy of the daily records; none when there is no live manager.
    static std::optional<AchievementConditionList> GetDailyAchievementsCondition();
    static std::shared_ptr<Quorvale::Achievements::AchievementData> FindDailyAchievementData(
        const std::string& id);
    static std::shared_ptr<Quorvale::Achievements::AchievementData> GetAchievementData(
        const std::string& id);
    // RandomReward at the index clamped to the list; none when the list is empty.
    static std::shared_ptr<QuestReward> GetReward(int index);

    // ---- operations ----
    // The permanent record of a definition's id among the records held now; none when there
    // is none (nothing is loaded).
    std::shared_ptr<AchievementCondition> FindAchievementCondition(const std::string& id) const;
    // The daily records held now (a copy; empty before the first load).
    AchievementConditionList DailyRecords() const {
        return _dailyAchievementsCondition.value_or(AchievementConditionList());
    }
    virtual void Load(bool forceLoad);
    virtual void Save();
    virtual void GenerateDailyAchievements();
    virtual void ConstructAchievement(
        const std::shared_ptr<AchievementCondition>& achievementCondition,
        const std::shared_ptr<Quorvale::Achievements::AchievementData>& achievementData);
    // The record that now stands for the achievement after a claim of `achievementCondition`.
    virtual std::shared_ptr<AchievementCondition> UpdateAchievement(
        AchievementCondition& achievementCondition, int starLvl, bool isDaily);
    // Applies the remote switches to both lists.
    void Fetch();
    void AchievementComplete(AchievementCondition* achievementCondition);
    void AchievementUpdate(AchievementCondition* achievementCondition);
    void AchievementClaim(AchievementCondition* achievementCondition);
    // The daily expiry check.
    void Update() override;
    void OnDestroy() override;

    // The clock the daily set reads, in UTC ticks; unset: the trusted clock (tests set one).
    static void SetClock(std::function<std::int64_t()> clock);
    // The trusted current time (or the clock set), UTC ticks.
    static std::int64_t Now();

protected:
    void Ini() override;

private:
    void RemoteConfigSetActive(AchievementConditionList& conditions);
    // Load's work: both lists read, checked, constructed; the daily set drawn when due.
    void LoadLists();
    void OnDataLoaded() { Load(true); }

    // Records replaced while an event they listen to may still be raised: a raise walks the
    // handler list it started with, so they live on until the next frame.
    std::vector<AchievementConditionList> retired_;
    // A load under way, and a reload asked for meanwhile (the save store may announce its
    // data while the first load reads it).
    bool loading_ = false;
    bool reloadAfterLoad_ = false;
};

// Registers the record kinds with the save serialiser's closed registry (idempotent).
void RegisterAchievementKinds();

}  // namespace Quorvale::Achievements
