#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/economy/api/QuestRewardList.h"
#include "game/quests/DialogueData.h"
#include "game/quests/api/Factions.h"
#include "game/quests/api/QuestData.h"
#include "game/quests/api/SettlementGlobalData.h"
#include "game/worldmap/api/LocationID.h"

namespace MissionMap {
class EnemyShipData;
}

class SettlementQuestMissionData;

// What plays before a governor quest is accepted or claimed.
enum class DialogueType : int {
    DialogueData = 0,
    TutorialChapter = 1,
};

SALTREIGN_ENUM(DialogueType, "DialogueType", {DialogueData, "DialogueData"},
               {TutorialChapter, "TutorialChapter"})

// The definition of a governor quest, made in the editor: its title and objective keys, the
// rank with the owner's nation it needs, its rewards and the dialogue or chapter played before
// acceptance and before the claim. Each kind makes its own runtime record; the record keeps the
// definition's resource path and loads it again when it needs it.
class SettlementQuestData : public engine::ContentRecord {
public:
    std::string _title;                 // localisation key
    std::string _objectiveDescription;  // localisation key
    int _questNumber = 1;
    // The lowest rank with the owner's nation that may accept and claim.
    Quorvale::Quests::RankType RankType = Quorvale::Quests::RankType::Neutral;
    QuestRewardList RewardItems;
    ::DialogueType DialogueTypeStart = ::DialogueType::DialogueData;
    std::shared_ptr<::DialogueData> StartDialogue;
    std::string StartChapter;  // template path of the chapter played before acceptance
    ::DialogueType DialogueTypeClaim = ::DialogueType::DialogueData;
    std::shared_ptr<::DialogueData> ClaimDialogue;
    std::string ClaimChapter;  // template path of the chapter played before the claim

    // The quest number, a full stop and the localised title ("12.Harbour Watch").
    virtual std::string Title() const;
    virtual std::string LocalisedTitleID() const { return _title; }
    virtual std::string ObjectiveDescription() const;
    virtual std::string LocalisedDescriptionID() const { return _objectiveDescription; }
    virtual int QuestNumber() const { return _questNumber; }
    // A fresh runtime record of the kind that belongs to this definition.
    virtual std::shared_ptr<SettlementQuestMissionData> CreateNewMissionSaveData() const;
    // Copies what the kind needs into a record while it is initialised.
    virtual void LoadMission(SettlementQuestMissionData& data) const {}
    // Runs once when a record first loads the definition from its path.
    void OnLoaded() override {}

    // The affinity at which the required rank begins (Neutral 0.4, Privateer 0.8).
    float GetRankAffinity() const { return static_cast<float>(static_cast<int>(RankType)) / 5.0f; }

    SALTREIGN_RECORD("Quorvale.Quests.SettlementQuestData", _title, _objectiveDescription,
                     _questNumber, RankType, RewardItems, DialogueTypeStart, StartDialogue,
                     StartChapter, DialogueTypeClaim, ClaimDialogue, ClaimChapter)
};

// The runtime record of an accepted governor quest, one of the active quests: the settlement
// that gave it (claims happen there), its nation, whether its tasks are done, and the resource
// path of its definition, loaded again on first use after a restart.
class SettlementQuestMissionData : public QuestData,
                                   public std::enable_shared_from_this<SettlementQuestMissionData> {
public:
    SettlementQuestMissionData() { QuestType = ::QuestType::Custom; }

    std::shared_ptr<::SettlementQuestData> _settlementQuestData;  // cached, not saved
    std::string SettlementQuestDataPath;
    Factions FactionOwner = Factions::None;
    ::LocationID QuestOwner = ::LocationID::None;
    bool QuestIsComplete = false;
    // The governor page's tier and place of the quest, kept at acceptance so that its claim
    // advances that tier whichever card is clicked; -1 when unknown.
    int TierLevel = -1;
    int TierIndex = -1;

    // The cached definition, else the one stored at `SettlementQuestDataPath` (then cached);
    // none when nothing loads there.
    std::shared_ptr<::SettlementQuestData> SettlementQuestData() const;

    bool ShowInActiveQuest() const override { return false; }
    std::string GetDescription() const override;
    bool IsQuestComplete(::LocationID location) const override {
        return location == QuestOwner && QuestIsComplete;
    }
    bool ShowProgressBar() const override { return true; }
    bool ShowClaimButton() const override { return true; }
    std::vector<::LocationID> GetRequiredLocations() const override {
        return {IsQuestComplete(QuestOwner) ? QuestOwner : ::LocationID::Settlement_Quest};
    }
    // Loads the definition, lets it fill this record, then runs the hook of the scene the game
    // is in. Nothing when the definition does not load.
    void InitializeQuest() override;
    void AbandonQuest() override {}
    void OnQuestTasksComplete() override { QuestIsComplete = true; }
    void EnterMissionMap() override;
    void EnterBattleMap() override {}
    void EnterHubMap() override {}
    std::string GetLocationText() const override;
    // Pays the definition's rewards, then the experience; answers true at once.
    bool ClaimQuest(float x, float y, float z, ::LocationID location) override;

    SALTREIGN_RECORD_DERIVED("Quorvale.Quests.SettlementQuestMissionData", QuestData,
                             SettlementQuestDataPath, FactionOwner, QuestOwner, QuestIsComplete,
                             TierLevel, TierIndex)

private:
    mutable std::shared_ptr<::SettlementQuestData> loaded_;
};

// Names the governor records for the stored active-quest list.
void RegisterSettlementQuestTypes();

// The custom-scene kinds (the canyon's record among them), for the battles that count into them.
#include "game/quests/governor/SettlementCustomScenesQuest.h"  // IWYU pragma: export
