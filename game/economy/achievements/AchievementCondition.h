#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Vector3.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/api/QuestRewardList.h"
#include "game/foundation/scenes/SceneState.h"

namespace Quorvale::Achievements {

class AchievementManager;

// One row of the checklist some kinds show under their card.
struct ConditionInfo {
    std::string Title;
    bool IsComplete = false;
};

// The progress record of one achievement at one star level. Every record is of one condition
// kind (the kinds derive from it); the kind is fixed by the level data it was made for. A
// record is switched off (it listens to nothing) or on (it listens to its kind's events and,
// by scene state, has its scene hooks attached: Hub, MissionMap, BattleMap).
//
// Progress goes: in progress -> reached (`CanClaim`; the first `UpdateCondition` that sees it
// sets `waitForClaim` and raises `OnComplete`, once per level, also across saves) -> claimed
// (the manager replaces the record by the next level's, or keeps it as the complete record).
// A level whose data is missing or of another kind is never claimable.
class AchievementCondition : public std::enable_shared_from_this<AchievementCondition> {
public:
    virtual ~AchievementCondition() = default;

    // ---- saved ----
    bool IsDaily = false;
    std::int64_t DailyEndTime = 0;  // daily records: when the set expires, UTC ticks
    int RandomRewardIndex = 0;      // into the manager's RandomReward
    std::string AchievementId;
    int CurrentStar = 0;  // the level, from 0; the number of levels once complete
    int maxAmount = 0;    // the target drawn for this level by the kinds that draw one
    int currentAmount = 0;
    bool waitForClaim = false;

    // ---- runtime ----
    AchievementManager* SettlementAchievementManager = nullptr;
    std::shared_ptr<Quorvale::Achievements::AchievementData> AchievementData;
    bool _enabled = false;
    ::SceneState _currentSceneState = ::SceneState::None;
    engine::Event<AchievementCondition*> OnComplete;  // this level's target was just reached
    engine::Event<AchievementCondition*> OnUpdate;    // progress changed
    engine::Event<AchievementCondition*> OnClaim;     // claimed: the record now standing
    engine::Event<AchievementCondition*> OnAchievementClaimed;  // claimed: this record

    // ---- virtual operations ----
    virtual bool Enabled() const { return _enabled; }
    virtual void SetEnabled(bool value) { _enabled = value; }
    virtual int TotalStars() const;
    virtual bool CanShowOnlyBigUI() const { return false; }
    virtual bool CanShowUIProgressBar() const { return !IsComplete(); }
    // Stars are shown from three levels on.
    virtual bool CanShowUIStars() const;
    virtual std::vector<ConditionInfo> GetConditions() const { return {}; }
    virtual std::string Description() const;
    virtual std::string Title() const;
    virtual int CurrentAmount() const { return currentAmount; }
    virtual void SetCurrentAmount(int value) { currentAmount = value; }
    virtual int MaxAmount() const { return maxAmount; }
    // True when the surplus beyond this level's target is not carried to `next`.
    virtual bool ResetClaimAmount(AchievementCondition& next);
    virtual bool IsComplete() const;
    virtual bool CanClaim() const;
    virtual QuestRewardList GetRewards() const;
    virtual void Claim(engine::Vector3 UILocation, std::function<void()> onComplete);
    virtual void RefreshCondition() {}
    virtual void OnEnable();
    virtual void OnDisable();
    // Hands state to the record of the next level.
    virtual void Copy(AchievementCondition& next);
    // Draws the level's target (the kinds that draw one).
    virtual void FirstTimeCreated() {}
    virtual void OnEnableHub() {}
    virtual void OnDisableHub() {}
    virtual void OnEnableMissionMap() {}
    virtual void OnDisableMissionMap() {}
    virtual void OnEnableBattleMap() {}
    virtual void OnDisableBattleMap() {}
    virtual void OnSceneSwitch() {}
    // Whether the current level's data is there and of this record's kind.
    virtual bool HasLevelData() const { return CurrentLevelData() != nullptr; }

    // ---- operations ----
    // After a change of progress: announces a reached level once, raises OnUpdate, saves.
    void UpdateCondition();
    // Attaches the hooks of the scene state now loaded and detaches the previous state's.
    void SceneSwitch();
    void SetActive(bool value);

    std::shared_ptr<AchievementConditionData> CurrentLevelData() const;
    // The current level's data when it is a T; none when the definition is missing or the
    // data is of another kind.
    template <class T>
    std::shared_ptr<T> GetAchievementConditionData() const {
        return std::dynamic_pointer_cast<T>(CurrentLevelData());
    }

    SALTREIGN_RECORD("Quorvale.Achievements.AchievementCondition", IsDaily, DailyEndTime,
                     RandomRewardIndex, AchievementId, CurrentStar, maxAmount, currentAmount,
                     waitForClaim)
};

// The base of a kind whose level data is a Data.
template <class Data>
class ConditionOf : public AchievementCondition {
public:
    std::shared_ptr<Data> LevelData() const { return GetAchievementConditionData<Data>(); }
    bool HasLevelData() const override { return LevelData() != nullptr; }
};

}  // namespace Quorvale::Achievements
