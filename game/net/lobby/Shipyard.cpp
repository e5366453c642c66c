/*
 * Ties the ship carousel to the account and to the ship data behind PreviewItem. Enabling turns
 * the account's ship id into a catalogue position, ShowItem moves there and records the shown
 * ship's network id, and SetUI redraws the labels. Selecting saves that id through the account,
 * and OnEquipped finishes the work in the save's callback. A rename passes from OnNameChanged
 * through pendingName_ to ConfirmNameChange, and SetName stores it.
 */
#include "game/net/lobby/Shipyard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/economy/api/CurrencyType.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/items/goods/Stats.h"
#include "game/net/account/NetworkAccount.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"

namespace Tindrel::Networking {

decltype(Shipyard::OnShipEquipped) Shipyard::OnShipEquipped;
SALTREIGN_RESET_STATIC_IN(Events, Shipyard::OnShipEquipped, Shipyard::OnShipEquipped.Clear());
decltype(Shipyard::nameChangePrice) Shipyard::nameChangePrice = 5;
SALTREIGN_RESET_STATIC(Shipyard::nameChangePrice, Shipyard::nameChangePrice = 5);

namespace {

// The catalogue position of the ship with that network id; 0 when none has it.
int CatalogueIndex(int networkId) {
    Database* db = Database::Instance();
    // A result of 0 means either the first ship or no match, and a negative id such as -1 also
    // gives 0. Callers that must tell "no ship" apart test the id for -1 themselves.
    if (!db || networkId < 0) return 0;
    for (std::size_t i = 0; i < db->Ships.size(); ++i)
        if (db->Ships[i] && db->Ships[i]->NetworkID == networkId) return static_cast<int>(i);
    return 0;
}

}  // namespace

void Shipyard::RemapReferences(const engine::CloneMap& map) {
    ItemSelect::RemapReferences(map);
    ItemName = map.Remap(ItemName);
    ItemClass = map.Remap(ItemClass);
    ShipSelected = map.Remap(ShipSelected);
    ShipLocked = map.Remap(ShipLocked);
    StatsBar = map.Remap(StatsBar);
    EditIcon = map.Remap(EditIcon);
    NameInputField = map.Remap(NameInputField);
    ConfirmBtn = map.Remap(ConfirmBtn);
}

int Shipyard::GetItemCount() {
    Database* db = Database::Instance();
    // The size becomes an int before the subtraction, because an unsigned 1 - 2 would wrap to a
    // huge number. One ship gives -1, which is returned as 0; ten ships give 8.
    const int count = db ? static_cast<int>(db->Ships.size()) - 2 : 0;
    return count > 0 ? count : 0;
}

void Shipyard::Awake() {
    ItemSelect::Awake();
    if (auto* select = ShipSelected.Get())
        select->onClick.AddListener(this, [this] { NetworkSelect(CurrentItemIndex()); });
    if (auto* field = NameInputField.Get()) {
        // The end of an edit decides whether the name can be confirmed, while each change of the
        // text is only echoed in the ItemName label.
        field->onEndEdit.AddListener(this, [this](const std::string& n) { OnNameChanged(n); });
        field->onValueChanged.AddListener(this, [this](const std::string& n) { EditTextfield(n); });
    }
    if (auto* confirm = ConfirmBtn.Get()) {
        confirm->onClick.AddListener(this, [this] { ConfirmNameChange(); });
        // Taken once here and passed to PurchaseItem when a paid rename is confirmed.
        ConfirmBtnPosition = confirm->transform()->position();
    }
    if (auto* edit = EditIcon.Get()) {
        edit->onClick.AddListener(this, [this] {
            if (auto* field = NameInputField.Get()) field->ActivateInputField();
        });
    }
    NetworkAccount& account = NetworkAccount::Instance();
    // These subscriptions last from Awake to OnDestroy, not just while enabled, so the preview
    // also follows changes made while the shipyard is disabled.
    account.CurrentFlag.OnChanged.Add(this, [this](int flag) {
        if (MenuPlayer* preview = PreviewItem.Get()) preview->SetFlag(flag);
    });
    account.CurrentSail.OnChanged.Add(this, [this](int sail) {
        if (MenuPlayer* preview = PreviewItem.Get()) preview->SetSail(sail);
    });
}

void Shipyard::OnEnable() {
    _currentNetworkID = NetworkAccount::Instance().CurrentShip;
    const int shown = CatalogueIndex(_currentNetworkID);
    // Set before the base class enables, so whatever runs there already sees the position of the
    // account's ship.
    _currentItemIndex = shown;
    ItemSelect::OnEnable();
    if (_itemCount <= 0) return;
    ShowItem(shown);
    // ShowItem returns before its own SetUI when the position lies beyond the item count, as for
    // the catalogue's last two ships. This call still draws the labels for the current preview.
    SetUI();
}

void Shipyard::Start() {
    NetworkAccount& account = NetworkAccount::Instance();
    account.OnChanged.Add(this, &Shipyard::OnDataLoaded);
    // The account may have changed between OnEnable and this subscription, and that event would
    // have been missed, so the positions are compared once by hand. An id of -1 means there is no
    // ship to move to.
    if (account.CurrentShip != -1 && CatalogueIndex(account.CurrentShip) != CurrentItemIndex())
        OnDataLoaded();
    _currentFlag = account.CurrentFlag.Value();
}

void Shipyard::OnDestroy() {
    ItemSelect::OnDestroy();
    // The account outlives every scene.
    NetworkAccount& account = NetworkAccount::Instance();
    // The two lambdas cannot be named for removal, so they are removed by their owner; the member
    // function below can be removed directly.
    account.CurrentFlag.OnChanged.RemoveAll(this);
    account.CurrentSail.OnChanged.RemoveAll(this);
    account.OnChanged.Remove(this, &Shipyard::OnDataLoaded);
}

void Shipyard::OnDataLoaded() {
    if (_itemCount <= 0) return;
    NetworkAccount& account = NetworkAccount::Instance();
    const int index = CatalogueIndex(account.CurrentShip);
    // Nothing is redrawn when the account's ship is already shown, so unrelated account changes do
    // not disturb an edit in progress. Positions among the two excluded ships are ignored.
    if (index == CurrentItemIndex() || index >= _itemCount) return;
    ShowItem(index);
    SetUI();
    if (MenuPlayer* preview = PreviewItem.Get()) preview->SetFlag(account.CurrentFlag.Value());
}

void Shipyard::SelectItem(int index) {
    ItemSelect::SelectItem(index);
}

void Shipyard::ShowItem(int index) {
    if (_itemCount <= 0 || index < 0 || index >= _itemCount) return;
    ItemSelect::ShowItem(index);
    // The stats are read through PreviewItem, so this comes after the base class has handled the
    // new position.
    ShipStats* stats = ShownStats();
    // The select control and the ShipLocked object are opposites. With _currentSelectedIndex at 3,
    // position 3 shows ShipLocked even if that ship is unlocked; position 4 shows the select
    // control if its stats say unlocked.
    const bool selectable = index != _currentSelectedIndex && stats && stats->Unlocked;
    if (auto* select = ShipSelected.Get()) select->gameObject()->SetActive(selectable);
    if (engine::GameObject* locked = ShipLocked.Get()) locked->SetActive(!selectable);
    SetUI();
    // NetworkSelect saves this id, so it has to follow the shown ship.
    Database* db = Database::Instance();
    if (db && index < static_cast<int>(db->Ships.size()))
        _currentNetworkID = db->Ships[static_cast<std::size_t>(index)]->NetworkID;
    if (MenuPlayer* preview = PreviewItem.Get())
        preview->SetSail(NetworkAccount::Instance().CurrentSail.Value());
}

// Null when there is no preview, no ship data or no stats; callers that need an unlocked ship
// treat null as locked.
ShipStats* Shipyard::ShownStats() {
    MenuPlayer* preview = PreviewItem.Get();
    ::PlayerShipData* data = preview ? preview->PlayerShipData : nullptr;
    return data ? data->GetShipStats().get() : nullptr;
}

void Shipyard::NetworkSelect(int index) {
    NetworkAccount& account = NetworkAccount::Instance();
    // SelectItem is skipped when the account already has the shown ship; the save below runs in
    // either case.
    if (CatalogueIndex(account.CurrentShip) != CurrentItemIndex() || account.CurrentShip == -1)
        SelectItem(index);
    // The save finishes later, when this shipyard may be gone, so the callback holds a Ref and
    // looks the object up again instead of capturing this.
    engine::Ref<Shipyard> self(this);
    account.SavePlayerStats(_currentNetworkID, [self] {
        if (Shipyard* yard = self.Get()) yard->OnEquipped();
    });
}

void Shipyard::OnEquipped() {
    MenuPlayer* preview = PreviewItem.Get();
    if (preview && preview->PlayerShipData)
        NetworkAccount::Instance().SetCurrentPlayerShipData(preview->PlayerShipData);
    // The account's ship data and the controls are brought up to date before the event, so
    // listeners find the new ship in place.
    ShowItem(CurrentItemIndex());
    OnShipEquipped.Invoke();
}

void Shipyard::ShipButtonClicked(UnlockWays unlockWay) {
    // Gold and Gems do nothing here; only Select starts a save.
    if (unlockWay == UnlockWays::Select) NetworkSelect(CurrentItemIndex());
}

void Shipyard::UnlockShip(int index) {
    if (ShipStats* stats = ShownStats()) stats->Unlocked = true;
    ShowItem(index);
}

void Shipyard::SetUI() {
    MenuPlayer* preview = PreviewItem.Get();
    ::PlayerShipData* data = preview ? preview->PlayerShipData : nullptr;
    if (!data) return;
    ShipStats* stats = ShownStats();
    const bool unlocked = stats && stats->Unlocked;
    const std::string name =
        stats && !stats->CustomName.empty() ? stats->CustomName : data->UIFriendlyName;
    if (auto* field = NameInputField.Get()) {
        // Setting the text silently keeps a redraw from running the EditTextfield listener as if
        // the player had typed.
        field->SetTextWithoutNotify(name);
        field->SetReadOnly(!unlocked);
    }
    if (auto* line = ItemName.Get()) line->SetText(name);
    if (auto* klass = ItemClass.Get())
        klass->SetText(data->ShipClass == ShipClass::Neptune ? "Neptune" : "");
    // Each redraw hides the confirm button, so an offer to rename does not carry over to another
    // ship.
    if (auto* confirm = ConfirmBtn.Get()) confirm->gameObject()->SetActive(false);
    if (auto* edit = EditIcon.Get()) edit->gameObject()->SetActive(unlocked);
    if (auto* bar = StatsBar.Get()) {
        Account* account = Account::Instance();
        auto mods = account ? account->GetNetworkStatsModifiers() : nullptr;
        if (mods) {
            // The bar receives the modified stats together with the ship's own; without an
            // account, modifiers or a result it keeps its last values.
            if (auto shown = Stats::GetNetworkStats(data->NetworkStats, *mods))
                bar->SetStats(*shown, data->NetworkStats);
        }
    }
}

void Shipyard::EditTextfield(const std::string& name) {
    if (auto* line = ItemName.Get()) line->SetText(name);
}

void Shipyard::OnNameChanged(const std::string& name) {
    ShipStats* stats = ShownStats();
    if (!stats || !stats->Unlocked) return;
    auto* confirm = ConfirmBtn.Get();
    // With the custom name "Argo", entering "Argo" or nothing restores "Argo" in the field, while
    // "Swift" becomes pending and shows the confirm button.
    if (!name.empty() && name != stats->CustomName) {
        pendingName_ = name;
        if (confirm) {
            // An empty CustomName marks a ship not yet renamed, so its first rename is free.
            // ConfirmNameChange makes the same test, and the two must agree or the label would
            // show the wrong price.
            confirm->SetText(stats->CustomName.empty()
                                 ? engine::LocalizationManager::GetTranslation("General/Free")
                                 : std::to_string(nameChangePrice));
            confirm->gameObject()->SetActive(true);
        }
    } else if (ItemName.Get()) {
        if (auto* field = NameInputField.Get()) field->SetTextWithoutNotify(stats->CustomName);
    }
}

void Shipyard::ConfirmNameChange() {
    ShipStats* stats = ShownStats();
    if (stats) {
        if (stats->CustomName.empty()) {
            // The free rename never reaches PurchaseItem; a paid one is stored only if the
            // purchase returns true.
            SetName(pendingName_);
        } else if (Account* account = Account::Instance();
                   account && account->PurchaseItem(nameChangePrice, CurrencyType::IAPCurrency,
                                                    ConfirmBtnPosition)) {
            SetName(pendingName_);
        }
    }
    if (auto* confirm = ConfirmBtn.Get()) confirm->gameObject()->SetActive(false);
}

void Shipyard::SetName(const std::string& name) {
    // An empty name would make the ship count as never renamed, and its next rename would be free
    // again.
    if (name.empty()) return;
    MenuPlayer* preview = PreviewItem.Get();
    ::PlayerShipData* data = preview ? preview->PlayerShipData : nullptr;
    ShipStats* stats = ShownStats();
    if (!data || !stats) return;
    stats->CustomName = name;
    // Saved under the ship data's own name, not the name the player typed.
    ShipStats::SaveStats(data->name(), *stats);
    if (auto* line = ItemName.Get()) line->SetText(name);
    if (auto* field = NameInputField.Get()) field->SetTextWithoutNotify(name);
}

}  // namespace Tindrel::Networking
