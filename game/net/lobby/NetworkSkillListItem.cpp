/*
 * Draws one skill, or an empty slot, and passes clicks to whichever page registered for them.
 * SetData stores the skill and redraws; a click hands the stored item to OnClicked. The row
 * changes no account data itself, so the same class serves both the skill list and the equipped
 * slots.
 */
#include "game/net/lobby/NetworkSkillListItem.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/api/SkillUpgradeItemData.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/lobby/NetworkEquipmentUpgradeMenu.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

void NetworkSkillListItem::RemapReferences(const engine::CloneMap& map) {
    button = map.Remap(button);
    Selected = map.Remap(Selected);
    Label = map.Remap(Label);
    SkillIcon = map.Remap(SkillIcon);
    CanvasGroup = map.Remap(CanvasGroup);
}

void NetworkSkillListItem::Awake() {
    if (auto* b = button.Get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

void NetworkSkillListItem::SetData(std::shared_ptr<SkillUpgradeItem> skill) {
    item = std::move(skill);
    // RefreshUI reads this flag for the dimming, so it is set before the redraw.
    unlocked = item != nullptr;
    RefreshUI();
}

void NetworkSkillListItem::RefreshUI() {
    if (auto* label = Label.Get()) {
        const auto* data = item ? item->SkillData().get() : nullptr;
        // A skill at multiplier 0.5 reads as its name followed by "+40.0%"; an empty slot, or an
        // item without skill data, reads "-".
        label->SetText(
            data ? data->Name + " " +
                       NetworkEquipmentUpgradeMenu::GetStatString(item->NormalizedMultiplier())
                 : std::string("-"));
    }
    if (auto* icon = SkillIcon.Get()) {
        const auto* data = item ? item->SkillData().get() : nullptr;
        const auto tier = data ? data->TierIconData(item->TotalTier).Icon : nullptr;
        // EmptySprite also stands in when the skill has no icon for its tier.
        icon->SetSprite(tier ? tier->Sprite() : EmptySprite);
    }
    if (LockWhenUnowned) {
        if (auto* group = CanvasGroup.Get()) group->SetAlpha(unlocked ? 1.0f : 0.3f);
    }
}

void NetworkSkillListItem::OnClick() {
    if (LockWhenUnowned && !unlocked) return;
    // Without LockWhenUnowned an empty row passes a null item on, so receivers must accept null.
    // The equipped slots depend on this, as an empty slot has to be pressable to be filled.
    if (OnClicked) OnClicked(item);
}

void NetworkSkillListItem::ToggleSelected(bool state) {
    if (engine::GameObject* marker = Selected.Get()) marker->SetActive(state);
}

bool NetworkSkillListItem::CheckEquipped(const SkillUpgradeItem& skill) const {
    if (!skill.SkillData()) return false;
    const auto& slots = NetworkAccount::Instance().EquippedSkills;
    return slots[0] == skill.SkillData()->Type || slots[1] == skill.SkillData()->Type;
}

}  // namespace Tindrel::Networking
