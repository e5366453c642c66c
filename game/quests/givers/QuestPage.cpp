/*
 * Finds the settlement add-on in the menu data and creates the quest rows that derived pages fill.
 * Rows are made once and kept, so MenuUpdate can run repeatedly; without an add-on it creates
 * none.
 */
#include "game/quests/givers/QuestPage.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Quorvale::Quests {

void QuestPage::MenuUpdate() {
    _settlementAddon = _menuData ? _menuData->GetAddon<Quorvale::Hub::SettlementAddon>() : nullptr;
    if (!_settlementAddon) {
        engine::Log::Error("Settlement Addon is missing in the Menu Data");
        return;
    }
    RefreshQuestSlots();
}

void QuestPage::RefreshQuestSlots() {
    for (int i = 0; i < kSlots; ++i) {
        auto& slot = QuestSlots[static_cast<std::size_t>(i)];
        // Skipping existing rows also keeps OnQuestAccepted from being added to them again.
        if (slot || !questHolder) continue;
        engine::GameObject* go = engine::Object::Instantiate(questObject, questHolder.Get(), false);
        auto* row = go ? go->GetComponent<QuestObjectiveUI>() : nullptr;
        if (!row) {
            if (go) engine::Object::Destroy(go);
            engine::Log::Error("QuestPage: the row template has no QuestObjectiveUI");
            // Stops the loop, because the remaining places would use the same template.
            return;
        }
        if (engine::Transform* place = Containers[static_cast<std::size_t>(i)].Get())
            go->transform()->SetLocalPosition(place->localPosition());
        go->transform()->SetLocalScale({1, 1, 1});
        slot = row;
        row->OnAccept.Add(this, &QuestPage::OnQuestAccepted);
    }
}

// Gives one entry per place, so index i matches row i; a place without a quest gets a new, empty
// Quest instead of null.
std::vector<std::shared_ptr<Quest>> QuestPage::GetQuests() const {
    std::vector<std::shared_ptr<Quest>> quests;
    for (const auto& slot : QuestSlots) {
        if (slot && slot->OldQuest)
            quests.push_back(slot->OldQuest);
        else
            quests.push_back(std::make_shared<Quest>());
    }
    return quests;
}

}  // namespace Quorvale::Quests
