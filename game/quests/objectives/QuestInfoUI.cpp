/*
 * Binds a panel to one quest record: SetQuestData stores the record, hooks its update callback and
 * redraws the title and the objective count. The redraw returns early without a record, so a panel
 * can be enabled before it is given one.
 */
#include "game/quests/objectives/QuestInfoUI.h"

#include "engine/core/CloneMap.h"

namespace Quorvale::Saltreign::QuestSystem {

void QuestInfoUIBase::RemapReferences(const engine::CloneMap& map) {
    engine::Behaviour::RemapReferences(map);
    FactionImageComponent = map.Remap(FactionImageComponent);
    TitleTextComponent = map.Remap(TitleTextComponent);
    ProgressionText = map.Remap(ProgressionText);
    ProgressionBar = map.Remap(ProgressionBar);
    AbandonButton = map.Remap(AbandonButton);
    QuestObjectiveContainer = map.Remap(QuestObjectiveContainer);
}

void QuestInfoUIBase::SetQuestData(std::shared_ptr<QuestSaveData> record) {
    AssignedQuest = std::move(record);
    if (AssignedQuest) {
        // The callback reaches the panel through a Ref and skips the refresh when Get yields null,
        // instead of relying on a captured `this`. The record has one callback slot, so binding it
        // again replaces the earlier hook.
        const engine::Ref<QuestInfoUIBase> self(this);
        AssignedQuest->OnQuestUpdate = [self] {
            if (QuestInfoUIBase* panel = self.Get()) panel->UpdateQuestUI();
        };
    }
    UpdateQuestUI();
}

void QuestInfoUIBase::UpdateQuestUI() {
    if (!AssignedQuest) return;
    if (engine::Text* title = TitleTextComponent.Get()) title->SetText(AssignedQuest->_Name);
    if (engine::Text* progress = ProgressionText.Get())
        progress->SetText(AssignedQuest->GetQuestObjectiveText());
}

void QuestInfoUIBase::OnEnable() {
    if (engine::Button* button = AbandonButton.Get())
        button->onClick.AddListener(this, [this] { OnClickAbandon(); });
    if (AssignedQuest) UpdateQuestUI();
}

void QuestInfoUIBase::OnDisable() {
    if (engine::Button* button = AbandonButton.Get()) button->onClick.RemoveListener(this);
}

}  // namespace Quorvale::Saltreign::QuestSystem
