/*
 * Joins the skill list and the two equipped slots through the static event OnItemClicked, so
 * neither holds a reference to the other. A slot press stores its index in lastSelectedIndex and
 * opens the selection window; a later list click equips that skill into the stored slot, redraws,
 * closes the window and resets the index to -1. That index is the only record of a pending choice,
 * so every path that ends the choice must go through OnCloseSkillEquip.
 */
#include "game/net/lobby/NetworkSkillsUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/items/api/SkillUpgradeItemData.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/net/account/NetworkAccount.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"

namespace Tindrel::Networking {

decltype(NetworkSkillList::OnItemClicked) NetworkSkillList::OnItemClicked;
SALTREIGN_RESET_STATIC_IN(Events, NetworkSkillList::OnItemClicked,
                          NetworkSkillList::OnItemClicked.Clear());

void NetworkSkillList::RemapReferences(const engine::CloneMap& map) {
    for (auto& row : Rows) row = map.Remap(row);
}

void NetworkSkillList::OnEnable() {
    Account* account = Account::Instance();
    std::size_t next = 0;
    if (account) {
        for (const auto& skill : account->Skills) {
            // Skills without data are passed over without using up a row. With 5 usable skills and
            // 8 rows, the loop below hides the last 3; skills beyond the last row are not shown.
            if (!skill || !skill->SkillData() || next >= Rows.size()) continue;
            NetworkSkillListItem* row = Rows[next++].Get();
            if (!row) continue;
            row->gameObject()->SetActive(true);
            row->SetData(skill);
            row->Register(
                [](std::shared_ptr<SkillUpgradeItem> item) { OnItemClicked.Invoke(item); });
        }
    }
    for (; next < Rows.size(); ++next) {
        if (NetworkSkillListItem* row = Rows[next].Get()) row->gameObject()->SetActive(false);
    }
}

void NetworkSkillsUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& slot : EquippedSkills) slot = map.Remap(slot);
}

void NetworkSkillsUI::Awake() {
    // Subscribed from Awake to OnDestroy rather than by enabling, so the slots follow account
    // changes while the page is hidden too.
    NetworkAccount::Instance().OnChanged.Add(this, &NetworkSkillsUI::OnNetworkAccountChanged);
    NetworkSkillList::OnItemClicked.Add(this, &NetworkSkillsUI::OnEquipped);
    for (int i = 0; i < 2; ++i) {
        if (NetworkSkillListItem* slot = EquippedSkills[static_cast<std::size_t>(i)].Get()) {
            // The slot's callback holds a Ref instead of a bare pointer, so a press after this
            // page is gone does nothing.
            engine::Ref<NetworkSkillsUI> self(this);
            slot->Register([self, i](std::shared_ptr<SkillUpgradeItem> skill) {
                if (NetworkSkillsUI* ui = self.Get()) ui->OnSelected(i, std::move(skill));
            });
        }
    }
    // Draws the slots once now, since the account may have been loaded before the subscription was
    // made.
    OnNetworkAccountChanged();
}

void NetworkSkillsUI::OnDestroy() {
    NetworkAccount::Instance().OnChanged.Remove(this, &NetworkSkillsUI::OnNetworkAccountChanged);
    NetworkSkillList::OnItemClicked.Remove(this, &NetworkSkillsUI::OnEquipped);
}

std::shared_ptr<SkillUpgradeItem> NetworkSkillsUI::GetSkill(SkillNames skill) {
    Account* account = Account::Instance();
    if (!account) return nullptr;
    for (const auto& item : account->Skills)
        if (item && item->SkillData() && item->SkillData()->Type == skill) return item;
    // Null means either no account or a skill the player has no item for.
    return nullptr;
}

void NetworkSkillsUI::OnNetworkAccountChanged() {
    const auto& slots = NetworkAccount::Instance().EquippedSkills;
    for (std::size_t i = 0; i < 2; ++i) {
        NetworkSkillListItem* row = EquippedSkills[i].Get();
        if (!row) continue;
        if (slots[i] == SkillNames::None) {
            row->SetData(nullptr);
            continue;
        }
        auto skill = GetSkill(slots[i]);
        // SkillNames::None is an ordinary empty slot and was handled above. A named skill without
        // an item is logged, and the null then draws the slot as empty.
        if (!skill) engine::Log::Error("Could not find skill!");
        row->SetData(skill);
    }
}

void NetworkSkillsUI::OnSelected(int index, std::shared_ptr<SkillUpgradeItem>) {
    // Any value but -1 means a slot is already waiting for a skill. Ignoring the press keeps that
    // slot as the target and leaves a single marker lit.
    if (lastSelectedIndex != -1 || index < 0 || index > 1) return;
    lastSelectedIndex = index;
    if (NetworkSkillListItem* row = EquippedSkills[static_cast<std::size_t>(index)].Get())
        row->ToggleSelected(true);
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(SkillSelectionWindow, true, true);
}

void NetworkSkillsUI::OnEquipped(std::shared_ptr<SkillUpgradeItem> skill) {
    // The list's event is shared, so a click can arrive while no slot is waiting; it is dropped
    // here before -1 could be used as a slot index.
    if (lastSelectedIndex == -1 || !skill || !skill->SkillData()) return;
    NetworkAccount::Instance().EquipSkill(lastSelectedIndex, skill->SkillData()->Type);
    // Both slots are redrawn directly, because equipping can also empty the other one.
    OnNetworkAccountChanged();
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(SkillSelectionWindow);
    // Must follow EquipSkill, which still needs the index. For slot 1 the index goes from 1 back
    // to -1 here, and the next slot press is accepted again.
    OnCloseSkillEquip();
}

void NetworkSkillsUI::OnCloseSkillEquip() {
    // Calling this with no slot waiting is allowed; the check keeps -1 from being cast to a huge
    // array index.
    if (lastSelectedIndex != -1) {
        if (NetworkSkillListItem* row =
                EquippedSkills[static_cast<std::size_t>(lastSelectedIndex)].Get())
            row->ToggleSelected(false);
    }
    lastSelectedIndex = -1;
}

}  // namespace Tindrel::Networking
