/*
 * Fills a fixed set of rows with the flags or sails the player may use and writes the pressed one
 * to the online account. Refresh does all the building: it reads the catalogue and the stored ids,
 * then hands each row its record through SetListdata. The sail page shares that code and replaces
 * just the catalogue, the save key and the account value. Row i stands for unlockedFlags[i], and
 * the click handlers rely on that.
 */
#include "game/net/lobby/NetworkFlagsUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/net/account/NetworkAccount.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Tindrel::Networking {

void NetworkFlagListItem::RemapReferences(const engine::CloneMap& map) {
    button = map.Remap(button);
    Selected = map.Remap(Selected);
    Icon = map.Remap(Icon);
    Label = map.Remap(Label);
}

void NetworkFlagListItem::SetItemInfo(int, const DatabaseFields::Flag& flag) {
    if (auto* label = Label.Get()) label->SetText(flag.ID);
    if (auto* icon = Icon.Get()) {
        if (flag.Icon) icon->SetSprite(flag.Icon->Sprite());
    }
}

void NetworkFlagListItem::SetSelected(bool state) {
    if (engine::GameObject* marker = Selected.Get()) marker->SetActive(state);
}

// unlockedFlags needs no remapping: it holds shared catalogue records rather than scene objects,
// and OnEnable builds it again.
void NetworkFlagsUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& row : Rows) row = map.Remap(row);
    curSelected = map.Remap(curSelected);
}

// Null without a database. Refresh then leaves the list empty and hides the rows.
const std::vector<std::shared_ptr<DatabaseFields::Flag>>* NetworkFlagsUI::Catalogue() const {
    Database* db = Database::Instance();
    return db ? &db->Flags : nullptr;
}
int NetworkFlagsUI::AccountValue() const {
    return NetworkAccount::Instance().CurrentFlag.Value();
}
void NetworkFlagsUI::SetAccountValue(int value) {
    NetworkAccount::Instance().CurrentFlag.SetValue(value);
}

const std::vector<std::shared_ptr<DatabaseFields::Flag>>* NetworkSailsUI::Catalogue() const {
    Database* db = Database::Instance();
    return db ? &db->Sails : nullptr;
}
int NetworkSailsUI::AccountValue() const {
    return NetworkAccount::Instance().CurrentSail.Value();
}
void NetworkSailsUI::SetAccountValue(int value) {
    NetworkAccount::Instance().CurrentSail.SetValue(value);
}

void NetworkFlagsUI::Awake() {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        NetworkFlagListItem* row = Rows[i].Get();
        auto* button = row ? row->button.Get() : nullptr;
        if (!button) continue;
        // The listener keeps a Ref and looks the row up at the press, so a row that is gone by
        // then is skipped. The index is captured by value and stays right because Refresh changes
        // a row's content, not its place.
        engine::Ref<NetworkFlagListItem> which(row);
        button->onClick.AddListener(this, [this, i, which] {
            if (NetworkFlagListItem* r = which.Get()) OnClickSelect(static_cast<int>(i), *r);
        });
    }
}

void NetworkFlagsUI::Refresh() {
    unlockedFlags.clear();
    const auto* catalogue = Catalogue();
    if (catalogue && !catalogue->empty()) {
        using Quorvale::Serialize::SerializeToString;
        const auto stored = SerializeToString::XmlDeserializeFromString<std::vector<std::string>>(
            SecurePlayerPrefs::GetString(SaveID(), ""));
        // If the stored text yields no list, the player counts as owning nothing, and the page
        // offers just the first catalogue entry, which needs no ownership.
        const std::vector<std::string> owned = stored ? *stored : std::vector<std::string>();
        unlockedFlags.push_back(catalogue->front());
        for (const auto& flag : *catalogue) {
            if (!flag || std::find(owned.begin(), owned.end(), flag->ID) == owned.end()) continue;
            unlockedFlags.push_back(flag);
        }
        if (Database* db = Database::Instance()) {
            // InitFlag has to come before the loop below, where SetItemInfo reads each record's
            // Icon.
            for (const auto& flag : unlockedFlags) db->InitFlag(*flag);
        }
    }
    // SetListdata sets this again only for a row that matches the account, so it stays empty when
    // the account's value is not among the shown entries.
    curSelected = {};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        NetworkFlagListItem* row = Rows[i].Get();
        if (!row) continue;
        // With 3 entries and 5 rows, rows 0 to 2 are filled and rows 3 and 4 hidden. Entries
        // beyond the last row are not shown.
        const bool used = i < unlockedFlags.size();
        row->gameObject()->SetActive(used);
        if (used) SetListdata(*row, *unlockedFlags[i], static_cast<int>(i));
    }
}

void NetworkFlagsUI::SetListdata(NetworkFlagListItem& row, const DatabaseFields::Flag& item,
                                 int index) {
    row.SetItemInfo(index, item);
    const bool current = AccountValue() == item.NetworkID;
    row.SetSelected(current);
    if (current) curSelected = engine::Ref<NetworkFlagListItem>(&row);
}

void NetworkFlagsUI::OnClickSelect(int index, NetworkFlagListItem&) {
    if (index < 0 || index >= static_cast<int>(unlockedFlags.size())) return;
    // The account value must change before Refresh, because SetListdata compares each record's
    // NetworkID with it to place the marker.
    SetAccountValue(unlockedFlags[static_cast<std::size_t>(index)]->NetworkID);
    if (NetworkFlagListItem* previous = curSelected.Get()) previous->SetSelected(false);
    Refresh();
}

}  // namespace Tindrel::Networking
