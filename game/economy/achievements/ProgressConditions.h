#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/achievements/ConditionKinds.h"

class QuestData;
namespace Quorvale::Hub {
class MenuBaseData;
}  // namespace Quorvale::Hub

// The kinds that count the player's progress in the harbour and the quests: quests claimed,
// a building's settlement quests, buildings upgraded, and the two checklists of other
// achievements. They listen while switched on, in every scene.
namespace Quorvale::Achievements {

// ---- quests claimed ----
class CompleteQuestData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class CompleteQuestCondition : public FixedCondition<CompleteQuestData> {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnQuestClaimed(const std::shared_ptr<QuestData>& questData);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.CompleteQuestCondition",
                             FixedCondition<CompleteQuestData>)
};

// ---- a building's settlement quests completed ----
class CompleteSettlementQuestsData : public FixedAmountData {
public:
    std::shared_ptr<Quorvale::Hub::MenuBaseData> MenuData;  // the building
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class CompleteSettlementQuestsCondition : public FixedCondition<CompleteSettlementQuestsData> {
public:
    bool ResetClaimAmount(AchievementCondition&) override { return true; }
    void RefreshCondition() override { Recount(); }
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnQuestClaimed(const std::shared_ptr<QuestData>& questData);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.CompleteSettlementQuestsCondition",
                             FixedCondition<CompleteSettlementQuestsData>)

private:
    void Recount();
    // A governor claim advances its tier right after the claim itself.
    void OnTierAdvanced(int) {
        Recount();
        UpdateCondition();
    }
};

// ---- buildings upgraded ----
class UpgradeBuildingsData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class UpgradeBuildingsCondition : public FixedCondition<UpgradeBuildingsData> {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_BuildingUpgraded(Quorvale::Hub::MenuBaseData* building, int level);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.UpgradeBuildingsCondition",
                             FixedCondition<UpgradeBuildingsData>)
};

// A kind whose progress is a checklist of other achievements' records: recounted on every
// claim of one of them; the surplus is never carried.
template <class Data>
class ChecklistCondition : public ConditionOf<Data> {
public:
    std::vector<ConditionInfo> conditionsInfo;

    bool ResetClaimAmount(AchievementCondition&) override { return true; }
    std::vector<ConditionInfo> GetConditions() const override { return conditionsInfo; }
    virtual void EventManager_AchievementUpdate(AchievementCondition* achievementCondition) {
        if (achievementCondition && achievementCondition->AchievementId == this->AchievementId) {
            // A checklist listing itself is a content fault.
            engine::Log::Warning("An Achievement '" + achievementCondition->AchievementId +
                                 "' has the same Id as this achievement");
            return;
        }
        this->RefreshCondition();
        this->UpdateCondition();
    }
};

// ---- a checklist of permanent achievements ----
class CompleteAchievementsData : public AchievementConditionData {
public:
    std::string DescriptionTerm;  // empty: the default objective text
    std::vector<std::shared_ptr<AchievementData>> Achievements;
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

// Counts the listed achievements that are complete; recounts on every claim of one of them.
class CompleteAchievementsCondition : public ChecklistCondition<CompleteAchievementsData> {
public:
    int MaxAmount() const override;
    void RefreshCondition() override;
    void OnEnable() override;
    void OnDisable() override;
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.CompleteAchievementsCondition",
                             ChecklistCondition<CompleteAchievementsData>)

private:
    // The record of a listed achievement, among the owner's records.
    std::shared_ptr<AchievementCondition> Listed(
        const Quorvale::Achievements::AchievementData& listed) const;
};

// ---- the daily set's checklist ----
class CompleteAllAchievementsDailyData : public AchievementConditionData {
public:
    std::vector<std::string> IgnoreType;  // record classes in full that do not count
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

// Counts the records of the daily set that are complete, leaving out the ignored classes.
class CompleteAllAchievementsDailyCondition
    : public ChecklistCondition<CompleteAllAchievementsDailyData> {
public:
    bool CanShowOnlyBigUI() const override { return true; }
    int MaxAmount() const override;
    void RefreshCondition() override;
    void OnEnable() override;
    void OnDisable() override;
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.CompleteAllAchievementsDailyCondition",
                             ChecklistCondition<CompleteAllAchievementsDailyData>)

private:
    bool Counts(const AchievementCondition& record) const;
    // The owner's daily set; none without an owner.
    std::optional<std::vector<std::shared_ptr<AchievementCondition>>> DailySet() const;
};

}  // namespace Quorvale::Achievements
