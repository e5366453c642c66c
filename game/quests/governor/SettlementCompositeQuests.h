#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/quests/SettlementQuestData.h"

// The governor quests made of other governor quests: the multiple quest runs its objectives at
// once, the sequence runs them one after another. The objectives are full governor records of
// any kind, saved inside the container with their own type tags.

namespace Quorvale::Quests {

// Several governor quests (definitions by resource path) run at once as one quest.
class SettlementMultipleQuest : public ::SettlementQuestData {
public:
    std::vector<std::string> QuestData;  // resource paths of the objectives' definitions

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementMultipleQuest", ::SettlementQuestData,
                             QuestData)
};

// Governor quests (definitions by resource path) run one after another, in this order.
class SettlementSequenceQuest : public ::SettlementQuestData {
public:
    std::vector<std::string> QuestData;  // resource paths of the objectives' definitions

    std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementSequenceQuest", ::SettlementQuestData,
                             QuestData)
};

// A sub-record of `parent` made from the definition at `path`: the parent's owner, nation,
// place, kind, objective text, affinity rewards and experience, then initialised (the
// definition fills it and its scene hook runs). None when the definition does not load.
std::shared_ptr<SettlementQuestMissionData> MakeObjective(const SettlementQuestMissionData& parent,
                                                          const std::string& path);

}  // namespace Quorvale::Quests

// The running multiple quest: complete at the owner once every objective is.
class SettlementMultipleQuestData : public SettlementQuestMissionData {
public:
    std::vector<std::shared_ptr<SettlementQuestMissionData>> Objectives;

    std::uint32_t Amount() const override;
    std::uint32_t CurrentAmount() const override;
    bool ShowInActiveQuest() const override;
    std::string GetDescription() const override;
    void UpdateQuest(::LocationID location) override;
    bool IsQuestComplete(::LocationID location) const override;
    bool ShowProgressBar() const override { return true; }
    bool ShowClaimButton() const override;
    bool ShowAbandonQuestButton() const override { return true; }
    std::vector<::LocationID> GetRequiredLocations() const override;
    // One objective per entry of the definition, each initialised with its scene hook; the
    // container's own hook does not run again, so each objective's hook runs once.
    void InitializeQuest() override;
    void AbandonQuest() override;
    void OnQuestTasksComplete() override;
    void EnterMissionMap() override;
    void EnterBattleMap() override;
    void EnterHubMap() override;

    SALTREIGN_RECORD_DERIVED("SettlementMultipleQuestData", SettlementQuestMissionData, Objectives)
};

// The running sequence: `CurrentObjective` is the record of entry `ObjectiveIndex`; refreshing
// the quest (`UpdateQuest`) after it is complete tears it down and makes the next one. After the
// last there is no current objective and the sequence is complete at its owner.
class SettlementSequenceQuestData : public SettlementQuestMissionData {
public:
    std::shared_ptr<SettlementQuestMissionData> CurrentObjective;
    int ObjectiveIndex = 0;

    std::uint32_t Amount() const override;
    void SetAmount(std::uint32_t value) override;
    std::uint32_t CurrentAmount() const override;
    void SetCurrentAmount(std::uint32_t value) override;
    bool ShowInActiveQuest() const override;
    std::string GetDescription() const override;
    void UpdateQuest(::LocationID location) override;
    bool IsQuestComplete(::LocationID location) const override;
    bool ShowProgressBar() const override;
    bool ShowClaimButton() const override;
    bool ShowAbandonQuestButton() const override;
    std::vector<::LocationID> GetRequiredLocations() const override;
    void AbandonQuest() override;
    void OnQuestTasksComplete() override;
    void EnterMissionMap() override;
    void EnterBattleMap() override;
    void EnterHubMap() override;
    std::string GetLocationText() const override;

    SALTREIGN_RECORD_DERIVED("SettlementSequenceQuestData", SettlementQuestMissionData,
                             CurrentObjective, ObjectiveIndex)

private:
    // Makes the current objective from entry `ObjectiveIndex`; false when none was made.
    bool MakeCurrent(::LocationID location);
};
