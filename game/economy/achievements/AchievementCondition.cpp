#include "game/economy/achievements/AchievementCondition.h"

#include <utility>

#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/rewards/RewardHelper.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Achievements {

int AchievementCondition::TotalStars() const {
    return AchievementData ? AchievementData->Levels() : 0;
}

bool AchievementCondition::CanShowUIStars() const {
    return TotalStars() > 2;
}

std::string AchievementCondition::Description() const {
    return AchievementData ? AchievementData->GetDescription(CurrentStar) : std::string();
}

std::string AchievementCondition::Title() const {
    return AchievementData ? AchievementData->Title() : std::string();
}

bool AchievementCondition::ResetClaimAmount(AchievementCondition&) {
    return false;
}

bool AchievementCondition::IsComplete() const {
    return AchievementData && CurrentStar >= AchievementData->Levels();
}

bool AchievementCondition::CanClaim() const {
    // A level without data of its kind has a target of 0; it is never claimable.
    return HasLevelData() && CurrentAmount() >= MaxAmount();
}

QuestRewardList AchievementCondition::GetRewards() const {
    QuestRewardList own =
        AchievementData ? AchievementData->GetRewards(CurrentStar) : QuestRewardList();
    if (!own.empty()) return own;
    // Without rewards of its own the level pays a random reward, and nothing when there is none.
    std::shared_ptr<QuestReward> random = AchievementManager::GetReward(RandomRewardIndex);
    return random ? QuestRewardList{random} : QuestRewardList();
}

void AchievementCondition::Claim(engine::Vector3 UILocation, std::function<void()> onComplete) {
    if (IsComplete() || !CanClaim()) {
        if (onComplete) onComplete();
        return;
    }
    // The next level is recorded in the save that pays this one's rewards; the events follow
    // once the rewards have been shown.
    std::shared_ptr<AchievementCondition> self = shared_from_this();
    Account::ClaimWrite write;
    const QuestRewardList rewards = GetRewards();
    std::shared_ptr<AchievementCondition> next = self;
    if (AchievementManager* owner = SettlementAchievementManager)
        next = owner->UpdateAchievement(*this, CurrentStar + 1, IsDaily);
    RewardHelper::ClaimRewards(rewards, UILocation,
                               [self, next, onComplete = std::move(onComplete)] {
                                   if (self->OnClaim.Count() > 0) {
                                       self->OnClaim.Invoke(next.get());
                                       self->OnClaim.Clear();
                                   }
                                   self->OnAchievementClaimed.Invoke(self.get());
                                   if (onComplete) onComplete();
                               });
}

void AchievementCondition::OnEnable() {
    LoadInScenes::OnSceneLoaded.Add(this, &AchievementCondition::SceneSwitch);
    SceneSwitch();
}

void AchievementCondition::OnDisable() {
    LoadInScenes::OnSceneLoaded.Remove(this, &AchievementCondition::SceneSwitch);
    OnDisableHub();
    OnDisableMissionMap();
    OnDisableBattleMap();
    // Every hook is off now: switched on again, the record attaches the hooks of the scene
    // state it is in, also when that state has not changed.
    _currentSceneState = ::SceneState::None;
}

void AchievementCondition::Copy(AchievementCondition&) {}

namespace {

void Attach(AchievementCondition& record, ::SceneState state) {
    switch (state) {
        case ::SceneState::Hub:
            record.OnEnableHub();
            break;
        case ::SceneState::MissionMap:
            record.OnEnableMissionMap();
            break;
        case ::SceneState::BattleMap:
            record.OnEnableBattleMap();
            break;
        default:
            break;
    }
}

void Detach(AchievementCondition& record, ::SceneState state) {
    switch (state) {
        case ::SceneState::Hub:
            record.OnDisableHub();
            break;
        case ::SceneState::MissionMap:
            record.OnDisableMissionMap();
            break;
        case ::SceneState::BattleMap:
            record.OnDisableBattleMap();
            break;
        default:
            break;
    }
}

}  // namespace

void AchievementCondition::SceneSwitch() {
    if (IsComplete()) return;
    const ::SceneState now = LoadInScenes::CurrentSceneState();
    if (now != _currentSceneState) {
        // The new state's hooks first, then the previous state's come off.
        Attach(*this, now);
        Detach(*this, _currentSceneState);
        OnSceneSwitch();
    }
    _currentSceneState = now;
}

void AchievementCondition::SetActive(bool value) {
    if (Enabled() == value) return;
    if (value)
        OnEnable();
    else
        OnDisable();
    SetEnabled(value);
}

void AchievementCondition::UpdateCondition() {
    if (CanClaim() && !waitForClaim) {
        waitForClaim = true;
        OnComplete.Invoke(this);
    }
    OnUpdate.Invoke(this);
    if (SettlementAchievementManager) SettlementAchievementManager->Save();
}

std::shared_ptr<AchievementConditionData> AchievementCondition::CurrentLevelData() const {
    return AchievementData ? AchievementData->GetAchievementCondition(CurrentStar) : nullptr;
}

}  // namespace Quorvale::Achievements
