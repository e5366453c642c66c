/*
 * Sells and selects flags, shown in pages over a fixed set of icon slots. Start loads the unlocked
 * ids and the database's flags, then SetNewFlags filters one category into CurrentFlags and
 * TurnPage draws a page of it. Purchase maps a slot back to that list through currentPageIndex, so
 * both must use the same slot count. The unlocked ids and the chosen flag are kept in
 * SecurePlayerPrefs.
 */
#include "game/hub/customise/FlagShop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/Flag.h"

namespace Quorvale::Hub {

void FlagShop::Start() {
    defaultFlag = GetDefault();
    GetCurrentFlag();
    DeSerializeLocks();
    // Paging divides the flags among the icon slots, so without icons no page is built; the
    // current flag and the unlocks are already loaded by then.
    if (Icons.empty()) {
        engine::Log::Warning("Shit Dawg, your flag icon list is empty!");
        return;
    }
    if (Database* db = Database::UnSafeInstance()) flags = db->Flags;
    SetNewFlags(FlagCategory::National);
}

std::shared_ptr<Database::Flag> FlagShop::GetDefault() const {
    Database* db = Database::UnSafeInstance();
    if (!db) return nullptr;
    for (const auto& flag : db->Flags)
        if (flag && flag->ID == "Default") return flag;
    return nullptr;
}

// Shows the stored choice on the shop's image and has the flag found in the scene refresh itself.
// Callers store "CurrentFlag" first, as the id is read from there.
void FlagShop::GetCurrentFlag() {
    const std::string id = SecurePlayerPrefs::GetString("CurrentFlag", "Default");
    Database* db = Database::UnSafeInstance();
    Database::Flag* record = db ? db->GetFlag(id) : nullptr;
    if (CurrentFlagImage && record && record->Icon)
        CurrentFlagImage->SetSprite(record->Icon->Sprite());
    if (auto* cloth = engine::Object::FindObjectOfType<Flag>()) cloth->SetFlag();
}

bool FlagShop::IsUnlocked(const std::string& id) const {
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

void FlagShop::DeSerializeLocks() {
    unlocked = ReadUnlocks("FlagUnlocks");
    // An empty list is seeded with the default flag and written back, so that flag counts as owned
    // from then on.
    if (unlocked.empty()) {
        unlocked.push_back("Default");
        Serialize();
    }
}

void FlagShop::Serialize() {
    // Others (the flag list, rewards) may have added ids since this shop read the list: they
    // stay, and this shop's own follow.
    std::vector<std::string> stored = ReadUnlocks("FlagUnlocks");
    // Merges without duplicates: stored Default and A with this shop's Default and B gives
    // Default, A, B.
    for (const std::string& id : unlocked)
        if (std::find(stored.begin(), stored.end(), id) == stored.end()) stored.push_back(id);
    WriteUnlocks("FlagUnlocks", stored);
    unlocked = std::move(stored);
}

void FlagShop::SetNewFlags(FlagCategory category) {
    CurrentFlags.clear();
    for (const auto& flag : flags)
        if (flag && flag->FlagCat == category) CurrentFlags.push_back(flag);
    // The default flag is added to the end of the list whichever category is chosen.
    if (defaultFlag) CurrentFlags.push_back(defaultFlag);
    const int slots = static_cast<int>(Icons.size());
    const int count = static_cast<int>(CurrentFlags.size());
    // Rounds up, so a partly filled last page counts: 13 flags on 6 slots give (13 + 5) / 6 = 3
    // pages.
    MaxPages = slots > 0 ? (count + slots - 1) / slots : 0;
    currentPageIndex = 0;
    TurnPage(0);
}

int FlagShop::ValidatePageIndex(int page) const {
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp must not get
    // a bound below its lower one.
    return std::clamp(page, 0, std::max(0, MaxPages - 1));
}

int FlagShop::ShownSlots(int page) const {
    const int slots = static_cast<int>(Icons.size());
    const int count = static_cast<int>(CurrentFlags.size());
    if (page < MaxPages - 1) return slots;
    if (count < slots) return count;
    // With 13 flags on 6 slots the last page shows 13 % 6 = 1. With 12 the remainder is 0, which
    // means a full page of 6, not an empty one.
    const int rest = slots > 0 ? count % slots : 0;
    return rest == 0 ? slots : rest;
}

// Moves by the given number of pages and stops at either end; 0 redraws the current page, as after
// a purchase.
void FlagShop::TurnPage(int direction) {
    const int page = ValidatePageIndex(currentPageIndex + direction);
    currentPageIndex = page;
    const int slots = static_cast<int>(Icons.size());
    const int shown = ShownSlots(page);
    Database* db = Database::UnSafeInstance();
    for (int i = 0; i < slots; ++i) {
        engine::Image* icon = Icons[static_cast<std::size_t>(i)].Get();
        engine::Transform* parent = icon ? icon->transform()->parent() : nullptr;
        // Switches the icon's parent, so the whole slot disappears along with its purchase and
        // owned marks.
        if (parent) parent->gameObject()->SetActive(i < shown);
        if (!icon || i >= shown) continue;
        // The same slot-to-list mapping as in Purchase: slot 0 of page 2 with 6 slots is entry 12.
        const std::size_t at = static_cast<std::size_t>(i + page * slots);
        if (at >= CurrentFlags.size() || !CurrentFlags[at]) continue;
        Database::Flag& record = *CurrentFlags[at];
        // Runs before the record's icon is read on the next line.
        if (db) db->InitFlag(record);
        if (record.Icon) icon->SetSprite(record.Icon->Sprite());
        const bool owned = IsUnlocked(record.ID);
        if (!parent) continue;
        // The marks are found by child name, so renaming "Purchase" or "Owned" in the slot's
        // layout would leave them unswitched.
        for (int c = 0; c < parent->childCount(); ++c) {
            engine::GameObject* child = parent->GetChild(c)->gameObject();
            if (child->name() == "Purchase") child->SetActive(!owned);
            if (child->name() == "Owned") child->SetActive(owned);
        }
    }
    SetUIText();
    HandleButtons(page);
}

void FlagShop::SetUIText() {
    if (TextPageCount)
        TextPageCount->SetText(std::to_string(currentPageIndex + 1) + " / " +
                               std::to_string(MaxPages));
}

void FlagShop::HandleButtons(int page) {
    if (NextButton) NextButton->SetInteractableValue(MaxPages > 1 && page < MaxPages - 1);
    if (PreviousButton) PreviousButton->SetInteractableValue(MaxPages > 1 && page > 0);
}

// Takes a slot of the page on show, not a position in the whole list; slots past the end of the
// list are ignored.
void FlagShop::Purchase(int slot) {
    const int at = slot + currentPageIndex * static_cast<int>(Icons.size());
    if (slot < 0 || at < 0 || at >= static_cast<int>(CurrentFlags.size()) ||
        !CurrentFlags[static_cast<std::size_t>(at)])
        return;
    const std::string id = CurrentFlags[static_cast<std::size_t>(at)]->ID;
    // An owned flag is just selected, without a charge.
    if (IsUnlocked(id)) {
        SecurePlayerPrefs::SetString("CurrentFlag", id);
        GetCurrentFlag();
        return;
    }
    Account* account = Account::UnSafeInstance();
    // Nothing is unlocked or stored unless the payment succeeds.
    if (!account || !account->PurchaseItem(kPrice, CurrencyType::HardCurrency)) return;
    // The id joins the list before the page is redrawn, since TurnPage chooses between the
    // purchase and owned marks by it.
    unlocked.push_back(id);
    Serialize();
    TurnPage(0);
    SecurePlayerPrefs::SetString("CurrentFlag", id);
    GetCurrentFlag();
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Flags", "Purchased " + id);
}

}  // namespace Quorvale::Hub
