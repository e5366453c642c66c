/*
 * Drives the ship carousel: it builds one model per shop ship, shows one at a time, and carries
 * out purchases and changes of ship. Items and _shipIds run in parallel, so one index names the
 * same ship in both. Browsing goes through ShowItem and leaves the profile's ship alone; choosing
 * goes through SelectItem(int), TransferInventory and finally SelectItem(int, model), which alone
 * writes CurrentShipId here. Between the last two the player may be asked a question, so the
 * chosen index waits in indexToSelect. _reset decides whether the menu opens on the current ship
 * or on the one last browsed.
 */
#include "game/hub/shipyard/GarageMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/hub/shipyard/RequirementHandler.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageType.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Garage {

namespace {

Account* Profile() {
    return Account::Instance();
}

::PlayerShipData* Content(GaragePlayer* model) {
    // A missing model and a model without ship data both give null, so callers need a single
    // check.
    return model ? model->PlayerShipData.get() : nullptr;
}

std::string Localized(const std::string& key) {
    return engine::LocalizationManager::GetTranslation(key);
}

}  // namespace

// The cast gives null when the object registered under this id is some other kind of menu.
GarageMenu* GarageMenu::Shop() {
    return dynamic_cast<GarageMenu*>(ItemSelect<GaragePlayer>::GetInstance("Shop"));
}

void GarageMenu::RemapReferences(const engine::CloneMap& map) {
    // The base class remaps its own references; the lines after it cover those declared here.
    ItemSelect<GaragePlayer>::RemapReferences(map);
    HubMenuUpgrade = map.Remap(HubMenuUpgrade);
    UpgradeOld = map.Remap(UpgradeOld);
    UpgradeEquipment = map.Remap(UpgradeEquipment);
    ShipStatsOld = map.Remap(ShipStatsOld);
    ShipStatsEquipment = map.Remap(ShipStatsEquipment);
    ItemName = map.Remap(ItemName);
    ShopCamera = map.Remap(ShopCamera);
    RammingAbility = map.Remap(RammingAbility);
    ChestChanceAbility = map.Remap(ChestChanceAbility);
    UnlimitedFireballs = map.Remap(UnlimitedFireballs);
    FleetSupport = map.Remap(FleetSupport);
    BallisticCannon = map.Remap(BallisticCannon);
}

// ---- life cycle ----

void GarageMenu::Awake() {
    ItemSelect<GaragePlayer>::Awake();
    _menus = Quorvale::UI::MenuManager::Instance();
    // The tier tracker hears the shipyard's tier events from now on.
    RequirementHandler::Instance();
    // Paired with the removal in OnDestroy, as the event keeps a pointer to this object.
    if (auto* menus = _menus.Get()) menus->OnMenuChanged.Add(this, &GarageMenu::OnMenuChanged);
}

void GarageMenu::Start() {
    // _reset starts out true, so unless a menu change has cleared it the carousel begins at the
    // profile's ship.
    if (_reset) _currentItemIndex = CurrentShipIndex();
    if (IsTutorial) {
        if (auto* next = NextButton.Get()) next->gameObject()->SetActive(false);
        if (auto* previous = PreviousButton.Get()) previous->gameObject()->SetActive(false);
    }
    if (!ShopCamera) ShopCamera = engine::Object::FindObjectOfType<Quorvale::Hub::ShopCamera>();
}

void GarageMenu::OnDestroy() {
    if (auto* menus = _menus.Get()) menus->OnMenuChanged.Remove(this, &GarageMenu::OnMenuChanged);
    // The building's progress is reached through the menu data and not owned here, so its event
    // must let go of this object as well.
    if (_menuData)
        Quorvale::Hub::BuildingProgress::Of(_menuData).OnUpgrade.Remove(this,
                                                                        &GarageMenu::ItemChanged);
    ItemSelect<GaragePlayer>::OnDestroy();
}

void GarageMenu::OnEnable() {
    ItemSelect<GaragePlayer>::OnEnable();
    Quorvale::Analytics::AnalyticsFacilitator::IAPLocation = "Shipyard";
    HubEvents::OnOpenUpgradePage.Add(this, &GarageMenu::HubEvents_OnOpenUpgradePage);
    if (_menuData) HubEvents::MenuOpened(_menuData->Name());
}

void GarageMenu::OnDisable() {
    // Puts the profile's own ship back on show, so that a ship merely browsed is not left standing
    // in the shipyard.
    if (_reset) ShowItem(Profile()->CurrentShipId.HardSetProperty());
    ItemSelect<GaragePlayer>::OnDisable();
    Quorvale::Analytics::AnalyticsFacilitator::IAPLocation = "Hub";
    HubEvents::OnOpenUpgradePage.Remove(this, &GarageMenu::HubEvents_OnOpenUpgradePage);
    if (_menuData) HubEvents::MenuClosed(_menuData->Name());
    Account* account = Profile();
    // Stats are refreshed on each close, but the very first close skips the save. From the second
    // one on, each close writes the account.
    account->UpdateStats();
    if (skipSaveFirstTime)
        skipSaveFirstTime = false;
    else
        account->Save();
}

void GarageMenu::SetMenuData(const std::shared_ptr<Quorvale::Hub::MenuBaseData>& menuData) {
    using Quorvale::Hub::BuildingProgress;
    // Leaves the old building before joining the new one; otherwise ItemChanged would still run
    // for the old building, or twice when the same data is set again.
    if (_menuData) BuildingProgress::Of(_menuData).OnUpgrade.Remove(this, &GarageMenu::ItemChanged);
    _menuData = menuData;
    // Cleared before the null check, so that taking the data away leaves no tab of the former
    // building behind.
    ShipyardData = nullptr;
    if (!_menuData) return;
    BuildingProgress& progress = BuildingProgress::Of(_menuData);
    progress.OnUpgrade.Add(this, &GarageMenu::ItemChanged);
    ShipyardData = progress.GetMenuTab<Quorvale::Hub::ShipyardTab>();
    if (engine::GameObject* upgrade = HubMenuUpgrade.Get()) {
        // The argument true includes inactive children, which matters because MenuOpen switches
        // this page off.
        for (auto* part : upgrade->GetComponentsInChildren<Quorvale::Hub::IMenuData>(true))
            part->SetMenuData(_menuData);
    }
}

void GarageMenu::OnMenuChanged(Quorvale::UI::MenuInfo* menu) {
    _reset = !menu || menu->Name == "Hub";
    // Only switches which model is visible; _currentItemIndex stays as it was until ShowItem runs.
    if (_reset) SetItem(CurrentShipIndex());
}

void GarageMenu::HubEvents_OnOpenUpgradePage() {
    if (UseEquipmentUpgrades) {
        if (auto* equipment = UpgradeEquipment.Get()) equipment->SetActive(true);
        if (auto* old = UpgradeOld.Get()) old->SetActive(false);
    } else {
        if (auto* upgrade = HubMenuUpgrade.Get()) upgrade->SetActive(true);
        if (auto* old = UpgradeOld.Get()) old->SetActive(true);
    }
}

// ---- the list ----

std::vector<engine::Ref<GaragePlayer>> GarageMenu::SpawnShopItems() {
    if (auto* old = ShipStatsOld.Get()) old->SetActive(!UseEquipmentUpgrades);
    if (auto* equipment = ShipStatsEquipment.Get()) equipment->SetActive(UseEquipmentUpgrades);
    std::vector<engine::Ref<GaragePlayer>> list;
    Database* db = Database::Instance();
    Account* account = Profile();
    if (!db || !BoatTemplate) {
        // The event is raised on this early exit too, so listeners hear of the attempt even when
        // the list is empty.
        OnSpawnShopItems.Invoke();
        return list;
    }
    _shipIds.clear();
    for (const auto& ship : db->Ships) {
        if (!ship || !ship->ShopItem) continue;
        engine::GameObject* copy =
            engine::Object::Instantiate(BoatTemplate, ItemParent.Get(), false);
        if (!copy) continue;
        copy->SetName(ship->ID);
        // A kinematic body is not moved by gravity or collisions, so the displayed model stays
        // where it is put.
        if (auto* body = copy->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        GaragePlayer* model = copy->GetComponent<GaragePlayer>();
        if (!model) {
            engine::Log::Error("The shipyard's model template carries no GaragePlayer");
            engine::Object::Destroy(copy);
            continue;
        }
        // The ship must be spawned before the offset below is read, since the template's
        // GaragePlayer is told only here which ship it stands for.
        model->SpawnShip(ship->ID);
        copy->transform()->SetLocalRotation(engine::Quaternion::Identity());
        if (::PlayerShipData* content = Content(model))
            copy->transform()->SetLocalPosition(content->ShipYardSpawnOffset);
        // Read anew for each ship, because selecting one further down in this loop changes it.
        const std::string current = account->CurrentShipId.HardSetProperty();
        copy->SetActive(ship->ID == current);
        // Pushed along with the model to keep both lists aligned, and before any selection, since
        // SelectItem looks the id up by position.
        _shipIds.push_back(ship->ID);
        list.emplace_back(model);
        const int position = static_cast<int>(list.size()) - 1;
        ::PlayerShipData* content = Content(model);
        // Only the first ship unlocked from the start is taken: selecting it fills CurrentShipId,
        // so `current` is no longer empty on the next turn. The model is passed directly because
        // Items is assigned only after this method returns, and the cargo transfer would stop at
        // the empty list.
        if (current.empty() && content &&
            content->UnlockType == Quorvale::Garage::UnlockType::Unlocked)
            SelectItem(position, model);
        if (ship->ID == account->CurrentShipId.HardSetProperty()) SelectItem(position, model);
    }
    OnSpawnShopItems.Invoke();
    return list;
}

// The id at the browsing position, which can differ from the profile's CurrentShipId. It is empty
// until the list has been built.
std::string GarageMenu::CurrentShipId() const {
    if (_shipIds.empty()) return {};
    return _shipIds[static_cast<std::size_t>(Clamp(_currentItemIndex))];
}

int GarageMenu::CurrentShipIndex() const {
    // The position is looked up in the catalogue rather than in _shipIds, so it can be asked for
    // before any model exists. Without a database it is 0.
    Database* db = Database::Instance();
    return db ? db->GetShipIndex(Profile()->CurrentShipId.HardSetProperty(), true) : 0;
}

GaragePlayer* GarageMenu::GetItem(const std::string& id) {
    Database* db = Database::Instance();
    return GetItem(db ? db->GetShipIndex(id, true) : 0);
}

void GarageMenu::ShowItem(const std::string& id) {
    const auto it = std::find(_shipIds.begin(), _shipIds.end(), id);
    // An id that is not in the list shows the first ship.
    ShowItem(it == _shipIds.end() ? 0 : static_cast<int>(it - _shipIds.begin()));
}

void GarageMenu::SetItem(int index) {
    // At most one model stays active. An index outside the list, such as -1, hides them all.
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        if (GaragePlayer* item = Items[static_cast<std::size_t>(i)].Get())
            item->gameObject()->SetActive(i == index);
    }
}

void GarageMenu::MenuOpen() {
    // Coming from the hub starts at the profile's ship; coming back from another menu keeps the
    // ship last browsed.
    ShowItem(_reset ? CurrentShipIndex() : _currentItemIndex);
    if (ResetFocusPoint) ResetFocus();
    if (auto* upgrade = HubMenuUpgrade.Get()) upgrade->SetActive(false);
}

// Runs on a building upgrade and also after a purchase, so the tier event can carry a level that
// has not changed. Listeners must not take each event as a step up.
void GarageMenu::ItemChanged() {
    ItemSelect<GaragePlayer>::ItemChanged();
    if (_menuData)
        EventManager::ShipyardTierUpgraded(
            Quorvale::Hub::BuildingProgress::Of(_menuData).GetLevel());
}

void GarageMenu::ShowItem(int index) {
    // Models are made on first use. The second check covers a build that produced nothing, where
    // _shipIds has no element to index.
    if (Items.empty()) Items = SpawnShopItems();
    if (Items.empty()) return;
    index = Clamp(index);
    // Tells the base whether the ship being shown is also the profile's ship.
    const bool select =
        _shipIds[static_cast<std::size_t>(index)] == Profile()->CurrentShipId.HardSetProperty();
    // The old position is released before the new one is marked. When both are the same index, the
    // second call must come last for the ship to end up marked.
    ItemSelect<GaragePlayer>::SelectItem(_currentItemIndex, false, false);
    ItemSelect<GaragePlayer>::SelectItem(index, true, select);
    ItemSelect<GaragePlayer>::ShowItem(index);
    SetItem(index);
    GaragePlayer* model = GetItem(index);
    ::PlayerShipData* content = Content(model);
    if (!model || !content) return;
    if (auto* name = ItemName.Get()) name->SetText(content->UIFriendlyName);
    if (auto* camera = ShopCamera.Get())
        camera->SetCameraSettings(content->ShopCameraSettings, FocusPoint.Get());
    // Loaded before the record is read on the next line. A ship without a record counts as locked.
    model->Load();
    LockedEvent(!(model->ShipSaveStats && model->ShipSaveStats->Unlocked));
    using Ability = ::PlayerShipData::SpecialAbility;
    const std::pair<engine::GameObject*, Ability> badges[] = {
        {RammingAbility.Get(), Ability::Ramming},
        {ChestChanceAbility.Get(), Ability::DoubleChests},
        {UnlimitedFireballs.Get(), Ability::UnlimitedFireballs},
        {FleetSupport.Get(), Ability::FleetSupport},
        {BallisticCannon.Get(), Ability::BallisticCannon},
    };
    for (const auto& [badge, ability] : badges) {
        // Each badge is set either way, so one left on by the previously shown ship goes dark
        // here.
        if (badge) badge->SetActive(content->HasAbility(ability));
    }
    model->RefreshLockedLook();
    // Runs after the locked look has been refreshed, so that concealing an unreleased ship is the
    // last change to its appearance.
    if (!content->Released()) model->ConsealShip();
}

void GarageMenu::LockedEvent(bool locked) {
    if (IsTutorial) return;
    // The two events carry opposite values: locking sends false to ItemUnlocked and true to
    // Itemlocked. In the tutorial neither is raised.
    ItemUnlocked.Invoke(!locked);
    Itemlocked.Invoke(locked);
}

// ---- buying and selecting ----

bool GarageMenu::BuyItem(CurrencyType currency, engine::Vector3 uiPosition) {
    ::PlayerShipData* content = Content(GetItem());
    const GlobalStats* balance =
        Database::Instance() ? Database::Instance()->GlobalStats.get() : nullptr;
    // Without ship data or balance there is no price to work out, so nothing is charged.
    if (!content || !balance) return false;
    // The ship's cost is scaled by the global factor and rounded to a whole number: 1200 with a
    // factor of 2 asks for 2400.
    const int price = engine::Mathf::RoundToInt(content->PurchaseCost *
                                                static_cast<float>(balance->CombinedPurchaseCost));
    // Payment comes before any unlocking, so a refused payment leaves the ship's record as it was.
    if (!Profile()->PurchaseItem(price, currency, uiPosition)) return false;
    ItemPurchased(_currentItemIndex);
    return true;
}

void GarageMenu::ItemPurchased(int index) {
    GaragePlayer* model = GetItem(index);
    if (!model) return;
    // Load, change and save stay in this order, so that the flag is set on the loaded record and
    // then stored. Listeners are told only afterwards.
    model->Load();
    if (model->ShipSaveStats) model->ShipSaveStats->Unlocked = true;
    model->Save();
    model->RefreshLockedLook();
    OnItemPurchased.Invoke(model);
    // The purchased index need not be the one on screen, so the unlocked event depends on the
    // shown ship's own record.
    GaragePlayer* shown = GetItem();
    if (shown && shown->ShipSaveStats && shown->ShipSaveStats->Unlocked) LockedEvent(false);
    if (::PlayerShipData* content = Content(model))
        Quorvale::Analytics::AnalyticsManager::CreateEvent(
            "Shipyard", "Bought Ship " + content->UIFriendlyName);
    // This may stop at the discard question. The unlock is already saved by then, so either answer
    // leaves the purchase in place.
    SelectItem(_currentItemIndex);
    // The shown ship may have become the current one after the listeners above heard of the
    // purchase: they look again, so that the bought ship shows as current, not as for sale.
    ItemChanged();
    HubEvents::UnlockShip(_shipIds[static_cast<std::size_t>(Clamp(index))]);
}

void GarageMenu::SelectItem(int index) {
    // Kept in a field because the answer to the discard question arrives after this call has
    // returned, and DiscardInventoryRemainder reads it then.
    indexToSelect = index;
    TransferInventory();
}

void GarageMenu::ShipHold(GaragePlayer* model, int& stackSize, int& slots) {
    Account* account = Profile();
    // Rounded up, so a cargo value of 12.2 gives stacks of 13.
    stackSize = static_cast<int>(std::ceil(account->CalcUpgrade(UpgradeSlotType::Cargo)));
    // Stays 0 when the ship data or the balance is missing, which callers then treat as a hold
    // without room.
    slots = 0;
    const GlobalStats* balance =
        Database::Instance() ? Database::Instance()->GlobalStats.get() : nullptr;
    if (::PlayerShipData* content = Content(model); content && balance)
        slots =
            engine::Mathf::RoundToInt(balance->ShipInventorySpace.Lerp(content->InventorySpace));
}

// The limit applies to each item type separately. A base of 100 with a bonus of 10 per level gives
// 130 at level 3.
int GarageMenu::WarehouseCap() {
    Account* account = Profile();
    return account->WarehouseStackSize.HardSetProperty() +
           account->Level() * WarehouseInventory::StackBonusPerLevel;
}

void GarageMenu::TransferInventory() {
    // Without models there is no target ship, so neither cargo nor selection changes.
    if (Items.empty()) return;
    GaragePlayer* model = GetItem(indexToSelect);
    int stackSize = 0;
    int slots = 0;
    ShipHold(model, stackSize, slots);
    Account* account = Profile();
    InventoryItemList totals =
        InventoryBehaviour::GetItemValues(account->ShipInventory.HardSetProperty());
    // Cargo that already fits the new hold skips the warehouse entirely and goes straight to the
    // selection at the end.
    if (InventoryBehaviour::GetSlotCountNeeded(totals, static_cast<float>(stackSize)) > slots) {
        const int cap = WarehouseCap();
        InventoryItemList overflow;
        for (const auto& entry : totals) {
            // With a cap of 130 and 120 already stored, the room is 10, so 25 aboard leave an
            // overflow of 15.
            const int room = cap - account->GetItemCount(InventoryType::HubInventory, entry->Type);
            if (entry->Amount > static_cast<float>(room))
                overflow.push_back(std::make_shared<InventoryItem>(
                    entry->Type, entry->Amount - static_cast<float>(room)));
        }
        // What the warehouse cannot take has to stay aboard, so it is measured against the new
        // ship's slots before anything is moved.
        if (InventoryBehaviour::GetSlotCountNeeded(overflow, static_cast<float>(stackSize)) >
            slots) {
            // No item has moved and no ship has been selected yet, which is why answering No only
            // needs to clear the flag.
            _warningShown = true;
            if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
                menus->MessageBox(
                    Localized("Hub/Your current ship's inventory is too big to transfer to the "
                              "newly selected ship, would you like to discard it?"),
                    Localized("Hub/Transfer Warning"), Quorvale::UI::MessageType::YesNo,
                    {[this] { DiscardInventoryRemainder(); }, [this] { _warningShown = false; }});
            }
            return;
        }
        // Moves as much of each type as the warehouse has room for, not just the excess over the
        // new hold. Looping over `totals`, a separate list, allows items to be removed from the
        // ship's inventory meanwhile.
        for (const auto& entry : totals) {
            const int room = cap - account->GetItemCount(InventoryType::HubInventory, entry->Type);
            // A warehouse already above its cap has negative room; the lower bound of 0 turns that
            // into moving nothing.
            const int moved = std::min(static_cast<int>(entry->Amount), std::max(room, 0));
            if (moved <= 0) continue;
            account->AddInventoryItem(InventoryType::HubInventory,
                                      InventoryItem(entry->Type, moved));
            account->RemoveInventoryItem(InventoryType::ShipInventory,
                                         InventoryItem(entry->Type, moved));
        }
    }
    SelectItem(indexToSelect, model);
}

void GarageMenu::DiscardInventoryRemainder() {
    // Cleared first, since the question has been answered whatever the steps below manage to
    // place.
    _warningShown = false;
    GaragePlayer* model = GetItem(indexToSelect);
    Account* account = Profile();
    InventoryItemList& cargo = account->ShipInventory.HardSetProperty();
    InventoryItemList copy;
    for (const auto& stack : cargo) {
        // Each stack is copied as a new item, so lowering amounts below leaves the profile's own
        // stacks untouched until the hold is cleared.
        if (stack) copy.push_back(std::make_shared<InventoryItem>(*stack));
    }
    const int cap = WarehouseCap();
    for (const auto& stack : copy) {
        // Worked out again for each stack, because several stacks of one type share a cap. With
        // room for 10 and two stacks of 8, the first moves 8, the second moves 2 and keeps 6.
        const int room = cap - account->GetItemCount(InventoryType::HubInventory, stack->Type);
        const int moved = std::min(static_cast<int>(stack->Amount), std::max(room, 0));
        if (moved <= 0) continue;
        account->AddInventoryItem(InventoryType::HubInventory, InventoryItem(stack->Type, moved));
        stack->Amount -= static_cast<float>(moved);
    }
    // Emptied so that the loop below can load the leftovers afresh under the new ship's limits.
    // `copy` owns its items and survives this.
    account->ShipInventory.HardSetProperty().clear();
    int stackSize = 0;
    int slots = 0;
    ShipHold(model, stackSize, slots);
    stackSize = static_cast<int>(account->CalcUpgrade(UpgradeSlotType::Cargo));
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        const int amount = static_cast<int>((*it)->Amount);
        // Stacks that went wholly to the warehouse are down to 0 and must not take part in the
        // loading.
        if (amount <= 0) continue;
        bool success = false;
        int left = 0;
        InventoryBehaviour::AddInventoryItem(account->ShipInventory.HardSetProperty(), (*it)->Type,
                                             amount, stackSize, true, slots, success, left);
        // The first stack that does not go in whole ends the loading, so stacks nearer the front
        // of the list are dropped without being tried.
        if (!success || left > 0) break;
    }
    SelectItem(indexToSelect, model);
}

void GarageMenu::SelectItem(int index, GaragePlayer* model) {
    ::PlayerShipData* content = Content(model);
    // A model without ship data cannot become current; the profile is left untouched.
    if (!content) return;
    Account* account = Profile();
    // The ship data and id are replaced before UpdateStats, and the stats before the cargo is
    // handled, so that stack size and space are worked out with the new ship in place.
    account->SetCurrentPlayerShipData(content);
    // An index outside the list falls back on the id the model itself carries.
    const std::string id = index >= 0 && index < static_cast<int>(_shipIds.size())
                               ? _shipIds[static_cast<std::size_t>(index)]
                               : model->ShipID;
    account->CurrentShipId.SetProperty(id);
    account->UpdateStats();
    InventoryBehaviour::HandleWeightChange(
        account->ShipInventory.HardSetProperty(),
        static_cast<int>(std::ceil(account->CalcUpgrade(UpgradeSlotType::Cargo))), true,
        account->GetShipInventorySpace());
    // Until the tavern recruits crew, a ship that becomes current with no one aboard is manned
    // to its capacity, so that it never sails without a crew.
    if (std::shared_ptr<ShipStats> record = content->GetShipStats();
        record && record->CurrentCrew <= 0)
        ShipProfile::Get().SetCurrentCrew(::PlayerShipData::MaxCrew());
    // The base is told last, once the profile already describes the new ship.
    ItemSelect<GaragePlayer>::SelectItem(index, true, true);
}

}  // namespace Quorvale::Garage
