/*
 * Draws a building's achievement page and runs the claims made from it. A redraw gathers the
 * levels' tabs, looks up the records behind the listed achievements, fills a reusable card for
 * each one found and asks for a layout pass, which LateUpdate runs later. A card's slot, its entry
 * in the id list and the number held by its click handler are the same index, so cards are
 * requested in order from 0. A click turns that index into an id and the id into a record; the
 * claim's callback then plays the effect, redraws the list and releases the lock.
 */
#include "game/economy/achievements/AchievementUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/achievements/AchievementManager.h"

namespace Quorvale::Achievements {

using State = Quorvale::Quests::GovernorQuestItem::GovernorQuestState;

void AchievementUI::OnEnable() {
    PageBase::OnEnable();
    AchievementManager::OnAchievementUpdate.Add(this, &AchievementUI::OnRecordUpdate);
}

void AchievementUI::OnDisable() {
    AchievementManager::OnAchievementUpdate.Remove(this, &AchievementUI::OnRecordUpdate);
    PageBase::OnDisable();
}

// The record passed in is not used: an advance of any achievement redraws the whole page.
void AchievementUI::MenuUpdate(AchievementCondition*) {
    MenuUpdate();
}

void AchievementUI::MenuUpdate() {
    _achievementTab.clear();
    if (_menuData) {
        for (int level = 0; level < static_cast<int>(_menuData->ShopUpgrades.size()); ++level)
            _achievementTab.push_back(_menuData->GetMenuTab<AchievementTab>(level));
    }
    // A level without a tab still adds an empty entry, so this holds only when there is no menu
    // data or the building has no levels.
    if (_achievementTab.empty()) {
        engine::Log::Error("AchievementTab is missing in the Menu Data");
        return;
    }
    UpdatAchievementUIList();
}

void AchievementUI::UpdatAchievementUIList() {
    int n = 0;
    _cardIds.clear();
    for (const auto& tab : _achievementTab) {
        if (!tab) continue;
        for (ResourceAchievementData& reference : tab->Achievements) {
            const auto definition = reference.Value();
            const auto record =
                definition
                    ? AchievementManager::GetAchievementCondition(definition->AchievementId())
                    : nullptr;
            if (!record) {
                engine::Log::Error("Achievement Condition " +
                                   (definition ? definition->name() : reference.Path()) +
                                   " is NULL");
                // Leaves only this level's loop, and n does not move. If level 0 lists three
                // achievements and the second has no record, the third is not drawn either and
                // level 1 starts at card 1.
                break;
            }
            AchievementItemUI* card =
                GetAchievemenItem(n, AchievementPrefab, Content ? Content.Get() : transform());
            if (card) FillAchievementItem(*card, *record);
            // Added even when no card could be made, so entry n still belongs to slot n.
            _cardIds.push_back(definition->AchievementId());
            ++n;
        }
    }
    Relayout();
}

void AchievementUI::LateUpdate() {
    if (!_relayout) return;
    // Cleared before the rebuilds, so a layout asked for while they run is kept for the next
    // LateUpdate.
    _relayout = false;
    std::vector<engine::Transform*> parents;
    for (const AchievementItemInfo& info : _achievementItems) {
        engine::Transform* parent = info.parent.Get();
        // Cards usually share a parent; keeping each parent once avoids laying out the same list
        // again for every card.
        if (parent && std::find(parents.begin(), parents.end(), parent) == parents.end())
            parents.push_back(parent);
    }
    // The checklists first, then the lists of cards.
    for (const AchievementItemInfo& info : _achievementItems) {
        AchievementItemUI* card = info.AchievemenItem.Get();
        if (!card || !card->ConditionSpawnParent) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(card->ConditionSpawnParent.Get()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    for (engine::Transform* parent : parents) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(parent))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

AchievementItemUI* AchievementUI::GetAchievemenItem(int index, const engine::Template& prefab,
                                                    engine::Transform* parent) {
    if (index < static_cast<int>(_achievementItems.size())) {
        AchievementItemInfo& info = _achievementItems[static_cast<std::size_t>(index)];
        // A card is reused only if it still exists and both template and parent match. Otherwise
        // it is replaced within its slot, so the index does not shift.
        if (info.AchievemenItem && info.prefab == prefab && info.parent.Get() == parent) {
            info.AchievemenItem->gameObject()->SetActive(true);
            return info.AchievemenItem.Get();
        }
        if (info.AchievemenItem) engine::Object::Destroy(info.AchievemenItem->gameObject());
        AchievementItemUI* card = CreateAchievementItem(index, prefab, parent);
        info = {prefab, engine::Ref<AchievementItemUI>(card),
                engine::Ref<engine::Transform>(parent)};
        return card;
    }
    AchievementItemUI* card = CreateAchievementItem(index, prefab, parent);
    // Appends whatever the index is, so the index must equal the current size, as it does when
    // counting up from 0. A failed creation still takes the slot, and the next redraw tries again
    // there.
    _achievementItems.push_back(
        {prefab, engine::Ref<AchievementItemUI>(card), engine::Ref<engine::Transform>(parent)});
    return card;
}

AchievementItemUI* AchievementUI::CreateAchievementItem(int index, const engine::Template& prefab,
                                                        engine::Transform* parent) {
    engine::GameObject* copy = engine::Object::Instantiate(prefab, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    // Set outright, so the card does not depend on the scale or rotation stored in the template.
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->transform()->SetLocalRotation(engine::Quaternion::Identity());
    // Named by their index ("AchievementCard3", its claim button "AchievementCard3Claim").
    copy->SetName(prefab.name() + std::to_string(index));
    AchievementItemUI* card = copy->GetComponentInChildren<AchievementItemUI>(true);
    if (card && card->QuestButton) {
        card->QuestButton->gameObject()->SetName(copy->name() + "Claim");
        // Holds the index rather than a record, so a reused card claims whatever the latest redraw
        // put in its slot.
        card->QuestButton->onClick.AddListener(this, [this, index] { OnAchievementClick(index); });
    }
    return card;
}

void AchievementUI::FillAchievementItem(AchievementItemUI& card, AchievementCondition& record) {
    using engine::LocalizationManager;
    record.RefreshCondition();
    // Tested before CanClaim, so a complete record shows as finished and locked whatever CanClaim
    // would say.
    if (record.IsComplete()) {
        card.SetStateText(LocalizationManager::GetTranslation("General/Complete"), false);
        card.SetState(State::Finished, true);
        card.SetLocked(true);
    } else {
        const bool claim = record.CanClaim();
        card.SetStateText(
            LocalizationManager::GetTranslation(claim ? "General/Claim" : "General/Inprogress"),
            false);
        card.SetState(claim ? State::Claim : State::Active, true);
        card.SetLocked(false);
    }
    card.SetTitleText(record.Title());
    card.SetObjectiveText(record.Description());
    card.SetProgress(record.CurrentAmount(), record.MaxAmount());
    card.SetProgressActive(record.CanShowUIProgressBar());
    card.SetRewards(record.GetRewards());
    card.SetStars(record.CanShowUIStars(), record.CurrentStar);
    card.AddConditions(record.GetConditions());
    card.UpdateText();
}

void AchievementUI::OnAchievementClick(int index) {
    if (_lockClaimButton) return;
    if (index < 0 || index >= static_cast<int>(_cardIds.size())) return;
    // The record is looked up at click time, because a claim can put another record in place of
    // the one that was drawn.
    ClaimShown(
        index,
        AchievementManager::GetAchievementCondition(_cardIds[static_cast<std::size_t>(index)]),
        true);
}

// Expects an index of 0 or more; one past the last card is allowed, and the effect then starts
// from the page's own position.
void AchievementUI::ClaimShown(int index, const std::shared_ptr<AchievementCondition>& record,
                               bool unlockFirst) {
    if (_lockClaimButton || !record || !record->CanClaim()) return;
    AchievementItemUI* card =
        index < static_cast<int>(_achievementItems.size())
            ? _achievementItems[static_cast<std::size_t>(index)].AchievemenItem.Get()
            : nullptr;
    // Set before Claim is called: if the callback ran inside that call, setting it afterwards
    // would leave the page locked.
    _lockClaimButton = true;
    const engine::Vector3 from = card ? card->TreasureFxLocation() : transform()->position();
    // The callback may run after the page or the card is gone, so both are held as references and
    // checked again there instead of being captured as raw pointers.
    const engine::Ref<AchievementUI> self(this);
    const engine::Ref<AchievementItemUI> claimed(card);
    record->Claim(from, [self, claimed, unlockFirst] {
        AchievementUI* page = self.Get();
        if (!page) return;
        if (unlockFirst) page->_lockClaimButton = false;
        // Played before the redraw, while the card still shows the claimed state.
        if (AchievementItemUI* shown = claimed.Get()) shown->PlayClaimFx(false);
        page->UpdatAchievementUIList();
        page->_lockClaimButton = false;
    });
}

// Points a cloned page at the cloned content, cards and parents; otherwise it would go on drawing
// into the page it was copied from.
void AchievementUI::RemapReferences(const engine::CloneMap& map) {
    Content = map.Remap(Content);
    for (AchievementItemInfo& info : _achievementItems) {
        info.AchievemenItem = map.Remap(info.AchievemenItem);
        info.parent = map.Remap(info.parent);
    }
}

}  // namespace Quorvale::Achievements
