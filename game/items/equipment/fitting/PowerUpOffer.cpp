/*
 * Shows how many of one power-up the account holds and opens a popup to buy another. Held amounts
 * are kept in the account as text of the form `id=amount;id=amount`, which is parsed again for
 * each read. `Open` fills the popup and hooks its purchase callback to `Bought`, which writes the
 * raised amount back and refreshes the slot. Costs are only handed to the popup; nothing is
 * charged here.
 */
#include "game/items/equipment/fitting/PowerUpOffer.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/foundation/content/Database.h"
#include "game/items/equipment/fitting/BuyPowerUpPopupUI.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PowerUpData.h"
#include "game/ships/damage/PowerUpItemUI.h"

namespace Quorvale::PowerUp {
namespace {

struct Entry {
    std::string id;
    int amount = 0;
};

// Keeps the readable entries in their order: `a=2;;b=x;c=3` gives a = 2 and c = 3, skipping the
// empty part silently and `b=x` with a warning.
std::vector<Entry> Read(std::string_view text) {
    std::vector<Entry> entries;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view part = text.substr(0, end);
        // The last part needs its own case: `npos + 1` wraps to 0, so `substr` would return the
        // whole text and the loop would not end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (part.empty()) continue;
        const std::size_t equals = part.find('=');
        int amount = 0;
        const std::string_view number =
            equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
        const auto [rest, error] =
            std::from_chars(number.data(), number.data() + number.size(), amount);
        // The number must be used up entirely, so `3x` is refused, as are an empty id, a negative
        // amount and one too large for an `int`.
        if (equals == 0 || number.empty() || error != std::errc() ||
            rest != number.data() + number.size() || amount < 0) {
            engine::Log::Warning("A held power-up entry is not readable: " + std::string(part));
            continue;
        }
        entries.push_back({std::string(part.substr(0, equals)), amount});
    }
    return entries;
}

}  // namespace

// An id that is not listed counts as 0, and with duplicates the first entry decides.
int PowerUpAmounts::Get(std::string_view text, std::string_view id) {
    for (const Entry& entry : Read(text)) {
        if (entry.id == id) return entry.amount;
    }
    return 0;
}

// Rewrites the whole text: setting b to 3 in `a=2;b=1` gives `a=2;b=3`, and an unknown id is
// appended. Entries that `Read` refuses are not carried over. The id must contain neither `;` nor
// `=` and the amount must not be negative, or the entry cannot be read back.
std::string PowerUpAmounts::Set(std::string_view text, std::string_view id, int amount) {
    std::vector<Entry> entries = Read(text);
    bool found = false;
    for (Entry& entry : entries) {
        if (entry.id != id) continue;
        entry.amount = amount;
        found = true;
    }
    if (!found) entries.push_back({std::string(id), amount});
    std::string written;
    for (const Entry& entry : entries) {
        if (!written.empty()) written += ';';
        written += entry.id + '=' + std::to_string(entry.amount);
    }
    return written;
}

// Null without a database or catalogue, so callers check the result before using it.
const PowerUpItem* PowerUpOffer::Item() const {
    Database* db = Database::Instance();
    return db && db->PowerUpData ? db->PowerUpData->GetPowerUp(PowerUpId) : nullptr;
}

int PowerUpOffer::Held() const {
    Account* account = Account::UnSafeInstance();
    return account ? PowerUpAmounts::Get(account->PowerUpsData.HardSetProperty(), PowerUpId) : 0;
}

void PowerUpOffer::Start() {
    if (PowerUpItemUI* slot = Slot.Get()) slot->OnClick.Add(this, &PowerUpOffer::Open);
    if (!Item()) engine::Log::Warning("The catalogue holds no power-up " + PowerUpId);
    Refresh();
}

void PowerUpOffer::OnDestroy() {
    // Undoes the `Add` in `Start`, so the slot's event does not keep calling a destroyed offer.
    if (PowerUpItemUI* slot = Slot.Get()) slot->OnClick.RemoveAll(this);
}

void PowerUpOffer::Refresh() {
    PowerUpItemUI* slot = Slot.Get();
    const PowerUpItem* item = Item();
    if (!slot || !item) return;
    slot->SetAmount(Held(), item->MaxAmount);
    if (item->Icon) slot->SetIcon(item->Icon->Sprite());
}

void PowerUpOffer::Open() {
    const PowerUpItem* item = Item();
    auto* menus = UI::MenuManager::Instance();
    // Nothing is filled in unless the menu really opened.
    if (!item || !menus || !menus->OpenMenu(PopupMenu, false, true)) return;
    BuyPowerUpPopupUI* popup = nullptr;
    for (auto* candidate : engine::Object::FindObjectsOfType<BuyPowerUpPopupUI>()) {
        // Popups of this type are told apart by menu name; if several match, the last one found is
        // used.
        if (candidate->MenuName == PopupMenu) popup = candidate;
    }
    if (!popup) return;
    const int held = Held();
    popup->SetTitle(item->Name);
    if (item->Icon) popup->SetIcon(item->Icon->Sprite());
    popup->SetAmount(held, item->MaxAmount);
    popup->SetSoftCurrencyCost(item->MoneyCost);
    popup->SetHardCurrencyCost(item->GemsCost);
    // With a maximum of 5, holding 4 leaves the buttons on and holding 5 turns them off.
    popup->SetBuyButtonsInteractable(held < item->MaxAmount);
    const engine::Ref<PowerUpOffer> self(this);
    // Assigned rather than added, so a callback from an earlier opening is replaced. It holds a
    // reference that is checked on purchase, since the offer may be gone by then.
    popup->OnPurchased = [self] {
        if (PowerUpOffer* offer = self.Get()) offer->Bought();
    };
    popup->OnCancel = nullptr;
}

void PowerUpOffer::Bought() {
    Account* account = Account::UnSafeInstance();
    const PowerUpItem* item = Item();
    if (!account || !item) return;
    // Read again because the amount may have changed since the popup opened; at the maximum
    // nothing is written.
    const int held = Held();
    if (held < item->MaxAmount)
        account->PowerUpsData.SetProperty(
            PowerUpAmounts::Set(account->PowerUpsData.HardSetProperty(), PowerUpId, held + 1));
    Refresh();
}

void PowerUpOffer::RemapReferences(const engine::CloneMap& map) {
    Slot = map.Remap(Slot);
}

}  // namespace Quorvale::PowerUp
