/*
 * Shows the catalogue's first mates as rows and lets the player equip an owned one or open its
 * upgrade screen. The list creates or reuses rows and gives each a fresh item through SetData,
 * which settles ownership and position and then calls RefreshUI for what changes with tier and
 * equipment. An enabled row redraws on the account's change notification, and also when the
 * upgrade menu it opened closes. Ownership is cached in isUnlocked, so RefreshUI alone does not
 * pick up a newly owned first mate.
 */
#include "game/items/upgrades/upgrademenus/FirstMateList.h"

#include <algorithm>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/DamageModifier.h"
#include "game/foundation/content/Database.h"
#include "game/items/upgrades/upgrademenus/FirstMateUpgradeMenu.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/HealthModifier.h"
#include "game/ships/api/SpeedModifier.h"

namespace Quorvale::Saltreign::FirstMate {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// The row's key in the upgrade menu's closed notification (a tracked owner: a destroyed row's
// handler is dropped).
const engine::Object* Key(const engine::Object* owner) {
    return owner;
}

}  // namespace

// Lights a prefix of the star objects: 5 stars at 0.6 give 3, so indices 0 to 2 are on. Values
// outside 0 to 1 do no harm, as the loop only compares indices: below 0 lights none, above 1
// lights all.
void FirstMateListItem::Stars::SetStars(float normalized) const {
    const int n = static_cast<int>(Objects.size());
    const int shown = engine::Mathf::RoundToInt(static_cast<float>(n) * normalized);
    for (int i = 0; i < n; ++i) {
        if (auto* star = Objects[static_cast<std::size_t>(i)].Get()) star->SetActive(i < shown);
    }
}

void FirstMateListItem::Awake() {
    // An assigned toggle wins; the search among the children is only a fallback.
    if (!ToggleButton) ToggleButton = GetComponentInChildren<engine::Toggle>(true);
    if (auto* toggle = ToggleButton.Get()) {
        // Rows are instantiated under the list's container, so they all join that container's
        // toggle group and switching one on can switch the others off.
        engine::Transform* parent = transform()->parent();
        if (auto* group = parent ? parent->GetComponent<engine::ToggleGroup>() : nullptr)
            toggle->SetGroup(group);
    }
    if (auto* select = SelectButton.Get()) {
        if (auto* button = select->GetComponent<Quorvale::UI::UIButton>())
            button->onClick.AddListener(this, [this] { SetActiveFirstMate(); });
    }
    if (auto* upgrade = UpgradeButton.Get()) {
        if (auto* button = upgrade->GetComponent<Quorvale::UI::UIButton>())
            button->onClick.AddListener(this, [this] { ShowFirstMateInfo(); });
    }
}

void FirstMateListItem::OnEnable() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menu_ = menus->GetMenuInfo(kFirstMateMenu, false, false);
    // Paired with the removal in OnDisable, so a row that is not enabled does not redraw on
    // account changes.
    if (Account* account = Account::UnSafeInstance())
        account->OnChanged.Add(this, &FirstMateListItem::RefreshUI);
}

void FirstMateListItem::OnDisable() {
    if (Account* account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &FirstMateListItem::RefreshUI);
}

// Compares by ID, not by pointer: the row holds its own item made by the list, which need not be
// the object in the account's equipped list. Empty equipped entries are skipped.
bool FirstMateListItem::IsEquipped() const {
    Account* account = Account::UnSafeInstance();
    if (!account || !data || !data->UpgradeItemData()) return false;
    const std::string& id = data->UpgradeItemData()->ID;
    return std::any_of(account->EquipedUpgradeItems.begin(), account->EquipedUpgradeItems.end(),
                       [&](const auto& item) {
                           return item && item->UpgradeItemData() &&
                                  item->UpgradeItemData()->ID == id;
                       });
}

void FirstMateListItem::ShowSelect() {
    Show(SelectButton, isUnlocked && !IsEquipped());
}

void FirstMateListItem::SetData(std::shared_ptr<FirstMateUpgradeItem> firstmate) {
    data = std::move(firstmate);
    // Cleared first because rows are reused; without an account or item data the row counts as
    // locked.
    isUnlocked = false;
    if (Account* account = Account::UnSafeInstance(); account && data && data->UpgradeItemData()) {
        const auto& owned = account->OwnedFirstMates;
        isUnlocked =
            std::find(owned.begin(), owned.end(), data->UpgradeItemData()->ID) != owned.end();
    }
    // Each owned row jumps to the top as it is filled, so the order in which SetList fills the
    // rows decides the final order.
    if (isUnlocked) transform()->SetAsFirstSibling();
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(isUnlocked ? 1.0f : 0.6f);
    Show(UpgradeButton, isUnlocked);
    Show(NotFound, !isUnlocked);
    ShowSelect();
    if (auto* name = Name.Get())
        name->SetText(data && data->UpgradeItemData() ? data->UpgradeItemData()->Name : "");
    RefreshUI();
}

// The key must be the one passed to AddListener in ShowFirstMateInfo, otherwise the handler would
// stay registered. Does nothing but clear the flag when the row is not waiting.
void FirstMateListItem::StopWaitingForClose() {
    if (waitingForClose_ && menu_)
        menu_->MenuClosed.RemoveListener(static_cast<const void*>(Key(this)));
    waitingForClose_ = false;
}

void FirstMateListItem::RefreshUI() {
    // Any redraw ends the wait for the menu to close, so the handler is dropped after it has
    // served once, and also when an account change redraws the row earlier.
    StopWaitingForClose();
    if (!data) {
        gameObject()->SetActive(false);
        return;
    }
    ShowSelect();
    if (auto* avatar = FistMateAvatar.Get()) {
        const auto icon = data->UpgradeItemData()
                              ? data->UpgradeItemData()->TierIconData(data->TotalTier).Icon
                              : nullptr;
        avatar->SetSprite(icon ? icon->Sprite() : nullptr);
    }
    if (auto* level = LevelText.Get()) level->SetText(std::to_string(data->TotalTier));
    data->DoUpdate();
    if (!data->UpgradeItemData()) return;
    // Stats is indexed by position, so its entries must be set up in the order damage, health,
    // speed. Other modifier kinds are passed over, and if two modifiers share a kind the later one
    // decides the stars.
    for (const auto& modifier : data->UpgradeItemData()->Modifiers) {
        std::size_t row = 0;
        if (dynamic_cast<const DamageModifier*>(modifier.get())) {
            row = 0;
        } else if (dynamic_cast<const HealthModifier*>(modifier.get())) {
            row = 1;
        } else if (dynamic_cast<const SpeedModifier*>(modifier.get())) {
            row = 2;
        } else {
            continue;
        }
        if (row < Stats.size()) Stats[row].SetStars(modifier->LevelEffect);
    }
}

// Equips the row's own item object, while the saved selection keeps only its ID. Locked rows are
// refused here too, not just by hiding the button.
void FirstMateListItem::SetActiveFirstMate() {
    if (!isUnlocked || !data || !data->UpgradeItemData()) return;
    Account* account = Account::Instance();
    if (!account) return;
    account->EquipUpgradeItem(data);
    SecurePlayerPrefs::SetString("EquipedFirstMate", data->UpgradeItemData()->ID);
    if (auto* toggle = ToggleButton.Get()) toggle->SetIsOn(true);
}

void FirstMateListItem::ShowFirstMateInfo() {
    if (!isUnlocked) return;
    // The flag keeps repeated presses from adding a second handler before the first is removed.
    if (menu_ && !waitingForClose_) {
        menu_->MenuClosed.AddListener(Key(this), [this] { RefreshUI(); });
        waitingForClose_ = true;
    }
    // Opened before Instance is read, because the screen registers itself in Awake and may only
    // come into being when the menu opens.
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(kFirstMateMenu, std::nullopt);
    if (auto* screen = FirstMateUpgradeMenu::Instance()) screen->SetItem(data);
}

void FirstMateList::OnEnable() {
    if (auto* content = ContentContainer.Get())
        group_ = content->GetComponent<engine::ToggleGroup>();
    SetList();
}

// Without a database or container the existing rows are left as they are. A row that has been
// destroyed is made again in its old slot; the others are filled anew.
void FirstMateList::SetList() {
    Database* db = Database::Instance();
    auto* content = ContentContainer.Get();
    if (!db || !content) return;
    const int n = static_cast<int>(db->FirstMates.size());
    for (int k = 0; k < n; ++k) {
        FirstMateListItem* row = k < static_cast<int>(ListItems.size())
                                     ? ListItems[static_cast<std::size_t>(k)].Get()
                                     : nullptr;
        if (!row) {
            engine::GameObject* made = engine::Object::Instantiate(ListItem, content);
            row = made ? made->GetComponent<FirstMateListItem>() : nullptr;
            if (!row) continue;
            if (k < static_cast<int>(ListItems.size()))
                ListItems[static_cast<std::size_t>(k)] = row;
            else
                ListItems.emplace_back(row);
        }
        // Reads the catalogue backwards. With four new rows and entries 0 and 2 owned, the fill
        // order is 3, 2, 1, 0; entry 2 moves to the top, then entry 0 above it, which leaves 0, 2,
        // 3, 1.
        row->SetData(std::make_shared<FirstMateUpgradeItem>(
            db->FirstMates[static_cast<std::size_t>(n - 1 - k)], 1, 0));
    }
    // The rows' new order is laid out again.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
        content->GetComponent<engine::RectTransform>());
}

// Redraws tier, stars and select buttons only; ownership, fading and order change through SetList.
void FirstMateList::RefreshList() {
    for (const auto& row : ListItems) {
        if (auto* r = row.Get()) r->RefreshUI();
    }
}

}  // namespace Quorvale::Saltreign::FirstMate
