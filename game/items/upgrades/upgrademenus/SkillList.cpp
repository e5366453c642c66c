/*
 * Lists the catalogue's skills and opens the upgrade screen on the one chosen. RefreshList adds
 * rows until there is one per skill, then binds each to a newly made item; SetData works out the
 * unlocked state and redraws. A press travels from the row's button through SelectUpgrade and the
 * row's callback to the list, which opens the menu and passes the skill on.
 */
#include "game/items/upgrades/upgrademenus/SkillList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/items/upgrades/upgrademenus/SkillsUpgradeMenu.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::Saltreign::Skills {

void SkillListItem::Awake() {
    if (auto* button = UpgradeButton.Get())
        button->onClick.AddListener(this, [this] { SelectUpgrade(); });
}

void SkillListItem::SetData(std::shared_ptr<SkillUpgradeItem> skill) {
    data = std::move(skill);
    // Must come before RefreshUI, which reads isUnlocked for the toggle, fading and button.
    // CheckUnlocked is virtual, so a derived row can set its own condition.
    isUnlocked = CheckUnlocked(data);
    RefreshUI();
}

void SkillListItem::RefreshUI() {
    if (auto* toggle = ToggleButton.Get()) {
        // Set silently, so that drawing the state does not fire the toggle's change handlers as a
        // player's press would.
        toggle->SetIsOnWithoutNotify(CheckEquipped(data));
        toggle->gameObject()->SetActive(isUnlocked);
    }
    const auto& asset = data ? data->SkillData() : nullptr;
    if (auto* icon = SkillIcon.Get()) {
        const auto sprite = asset ? asset->TierIconData(data->TotalTier).Icon : nullptr;
        icon->SetSprite(sprite ? sprite->Sprite() : nullptr);
    }
    if (auto* title = Title.Get()) title->SetText(asset ? asset->Name : "");
    if (auto* description = Description.Get())
        description->SetText(asset ? engine::LocalizationManager::GetTranslation(asset->Description)
                                   : "");
    if (auto* level = LevelText.Get())
        level->SetText(std::to_string(data ? data->TotalTier : 0) + "/20");
    if (auto* group = Canvasgroup.Get()) group->SetAlpha(isUnlocked ? 1.0f : 0.4f);
    if (auto* button = UpgradeButton.Get()) button->SetInteractableValue(isUnlocked);
}

void SkillListItem::SelectUpgrade() {
    if (isUnlocked && OnUpgradeSelected) OnUpgradeSelected(data);
}

void SkillList::RefreshList() {
    Database* db = Database::Instance();
    auto* content = ContentContainer.Get();
    if (!db || !content) return;
    skillCount = static_cast<int>(db->Skills.size());
    // Rows are only ever added; if the catalogue shrinks, the surplus ones stay and are not
    // rebound.
    while (static_cast<int>(ListItems.size()) < skillCount) {
        engine::GameObject* made = engine::Object::Instantiate(ListItem, content);
        SkillListItem* row = made ? made->GetComponent<SkillListItem>() : nullptr;
        // Leaves the loop, since the list would not grow and the condition would stay true for
        // good.
        if (!row) break;
        ListItems.emplace_back(row);
        // Goes through the list's virtual OnUpgradeSelected, so an override in a derived list
        // takes effect for every row.
        row->OnUpgradeSelected = [this](std::shared_ptr<SkillUpgradeItem> skill) {
            OnUpgradeSelected(std::move(skill));
        };
        // Runs before the row is given its skill, so an override finds data still empty.
        OnItemSpawned(*row);
    }
    for (int i = 0; i < skillCount && i < static_cast<int>(ListItems.size()); ++i) {
        if (auto* row = ListItems[static_cast<std::size_t>(i)].Get())
            row->SetData(
                std::make_shared<SkillUpgradeItem>(db->Skills[static_cast<std::size_t>(i)], 1, 0));
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
        content->GetComponent<engine::RectTransform>());
}

void SkillList::OnUpgradeSelected(std::shared_ptr<SkillUpgradeItem> skill) {
    // The menu is opened first, as the screen sets its Instance in Awake and may not exist until
    // then.
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(UpgradeMenu, true, true);
    if (auto* screen = SkillsUpgradeMenu::Instance()) screen->SetSkill(std::move(skill));
}

}  // namespace Quorvale::Saltreign::Skills
