#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/menus/PageBase.h"
#include "game/quests/DialogueData.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/governor/governorpage/GovernorQuestItem.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"

namespace Quorvale::Quests {

// The governor's page of a settlement menu: the settlement's governor quests in tiers (one per
// building level) as cards, their states, and a click on a card: refused with a dialogue while
// the rank with the settlement's nation is too low, another settlement's governor quest runs or
// the quest log is full; otherwise the quest's start or claim dialogue (or chapter), then the
// acceptance or the claim. At most one governor quest is active in the whole game.
class SettlementQuestsUI : public Quorvale::Hub::PageBase {
public:
    using State = GovernorQuestItem::GovernorQuestState;

    engine::Template GovernorQuestPrefab;  // the card template
    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::GameObject> ComingSoonObject;
    std::shared_ptr<DialogueData> AffinityLow;     // "{#1}": the rank asked for
    std::shared_ptr<DialogueData> AffinityActive;  // "{#1}": the running quest's title
    std::shared_ptr<DialogueData> QuestLogFull;

    std::vector<std::shared_ptr<SettlementQuestsTab>> _settlementQuestsTab;
    std::shared_ptr<Quorvale::Hub::SettlementAddon> _settlementAddon;
    std::vector<GovernorQuestItem*> _governorQuestItems;

    // Seconds of real time between the claim's effect and the payment.
    static constexpr float kClaimDelay = 1.0f;

    virtual void OnQuestButtonClick(int index);
    virtual void ShowTutorialChapter(const std::string& chapter, std::function<void()> callback);
    virtual void AddQuest(int index);
    virtual void ClaimQuest(int index);
    virtual bool QuestLocationCheck(const SettlementQuestMissionData* settlementQuest) const;
    virtual void UpdateQuestsUIList();

    GovernorQuestItem* GetGovernorQuestItem(int index);
    void ResetQuestItems();
    static std::shared_ptr<SettlementQuestMissionData> GetSettlementQuest();
    // The developer unlocks (built only with the cheats): the next quest of every tier, every
    // quest of every tier, or every quest of each tier's prerequisite settlement; each saves
    // the tabs and refreshes the list.
    void UnLockQuestCheat();
    void UnLockAllQuestCheat();
    void UnLockParentSettlementCheat();
    // True while a claim waits for its payment (the menus take no touches).
    bool ClaimPending() const { return _claimPending; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void MenuUpdate() override;
    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;
    // Shows `dialogue` in the dialogue box with "{#1}" replaced by `word`, then runs `then`.
    virtual void ShowDialogue(const std::shared_ptr<DialogueData>& dialogue,
                              const std::string& word, std::function<void()> then);

private:
    void Refresh() { MenuUpdate(); }
    bool _claimPending = false;
};

}  // namespace Quorvale::Quests
