/*
 * Keeps the fitted items, the inventory and the stat panels in step with the account while the
 * screen is open. Load reads the ship's fitted list and the owned list, then takes each fitted
 * item out of the inventory data so that it is held in one place. From then on the panels change
 * only by differences, added when an item is equipped and taken off when it is removed. Back joins
 * both groups again and writes them to the ship save and the account; OnDisable calls it when the
 * screen closes some other way. The last count, last ship and dataChanged decide whether a later
 * Load can be skipped.
 */
#include "game/items/equipment/fitting/EquipmentManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/RecordFields.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/ShowTutorialButton.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Equipment {
namespace {

constexpr int kStoredSlots = 14;  // 6 cannon, 6 sail, 1 hull, 1 extra

// Null and an empty item both count as an unfilled slot.
bool Filled(const std::shared_ptr<ItemData>& item) {
    return item && !item->IsEmpty();
}

// An unfilled slot is an object with a type, not null, so code that walks the fitted list can
// still tell which kind of slot it is.
std::shared_ptr<ItemData> EmptyOf(EquipmentType type) {
    auto empty = std::make_shared<EquipmentData>();
    empty->Type = type;
    return empty;
}

// Damage, health and speed of one item (none: zeros).
std::array<int, 3> Figures(const std::shared_ptr<ItemData>& item) {
    const auto* equipment = dynamic_cast<const EquipmentData*>(item.get());
    if (!equipment || equipment->IsEmpty()) return {0, 0, 0};
    // A type contributes one figure and its other fields are ignored: a cannon with Damage 12
    // gives {12, 0, 0}. Extra gives zeros.
    switch (equipment->Type) {
        case EquipmentType::Cannon:
            return {equipment->Damage, 0, 0};
        case EquipmentType::Hull:
            return {0, equipment->Health, 0};
        case EquipmentType::Sail:
            return {0, 0, equipment->Speed};
        default:
            return {0, 0, 0};
    }
}

void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip) return;
    if (auto* audio = Audio::AudioManager::UnSafeInstance())
        audio->PlayOneShot(clip, volume, Audio::SoundType::FX, 1.0f);
}

}  // namespace

// Shows the first slots and hides the rest; with an amount of 3, indices 0 to 2 stay visible.
// Items in slots that get hidden are taken out and handed back in slot order, so the returned list
// is the caller's only record of them.
std::shared_ptr<ItemCategory::ItemList> EquipmentCategory::SetSlotAmount(int amount) {
    auto returned = std::make_shared<ItemList>();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ItemSlot* slot = slots[i].Get();
        if (!slot) continue;
        const bool shown = static_cast<int>(i) < amount;
        if (!shown && Filled(slot->CurItem)) {
            // Recorded before the slot is given null, while CurItem still points to the item.
            returned->push_back(slot->CurItem);
            slot->UpdateItem(nullptr);
        }
        slot->gameObject()->SetActive(shown);
    }
    curSlots = amount;
    return returned;
}

int EquipmentManager::BaseSlotsFor(float min) {
    // A share of six slots, but at least one: 0.5 gives 3, while 0.05 gives 0.3, which rounds to 0
    // and is raised to 1.
    return std::max(engine::Mathf::RoundToInt(min * 6.0f), 1);
}

// Maps a position in the flat stored list to its slot type: 0 to 5 cannons, 6 to 11 sails, 12 the
// hull, 13 and above Extra. Changing these bounds changes how empty entries in existing saves are
// read.
EquipmentType EquipmentManager::TypeAt(int position) {
    if (position < 6) return EquipmentType::Cannon;
    if (position < 12) return EquipmentType::Sail;
    if (position == 12) return EquipmentType::Hull;
    return EquipmentType::Extra;
}

// Target minus source, figure by figure. Going from a cannon of 10 to one of 14 gives {4, 0, 0};
// from that cannon to a sail of 5 gives {-10, 0, 5}.
std::array<int, 3> EquipmentManager::GetDeltaStats(const std::shared_ptr<ItemData>& source,
                                                   const std::shared_ptr<ItemData>& target) {
    const std::array<int, 3> from = Figures(source);
    const std::array<int, 3> to = Figures(target);
    return {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
}

void EquipmentManager::InitEquipment() {
    _equipmentSaveData.clear();
    // Remembers which save object the entries came from, so GetEquipment can tell when another one
    // is asked for.
    readFrom_ = curSaveData;
    std::vector<std::string> texts =
        curSaveData ? curSaveData->Equipment : std::vector<std::string>();
    // A ship with no stored list gets a full set of empty entries. The list is therefore never
    // left empty, which the getters rely on as their sign that nothing has been read yet.
    if (texts.empty()) texts.assign(kStoredSlots, std::string());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            // Empty text carries no type, so the position supplies it.
            _equipmentSaveData.push_back(EmptyOf(TypeAt(static_cast<int>(i))));
        } else {
            _equipmentSaveData.push_back(std::make_shared<EquipmentData>(texts[i], true));
        }
    }
}

ItemManager::ItemList EquipmentManager::GetEquipment(const std::shared_ptr<ShipStats>& saveData) {
    // Compares pointers, not contents: the same save object returns the entries already held. Back
    // replaces those entries as it saves, which keeps them current.
    if (_equipmentSaveData.empty() || readFrom_ != saveData) {
        curSaveData = saveData;
        InitEquipment();
    }
    return _equipmentSaveData;
}

ItemManager::ItemList EquipmentManager::GetEquippedItems(EquipmentType type) {
    if (_equipmentSaveData.empty()) InitEquipment();
    ItemList list;
    for (const auto& entry : _equipmentSaveData)
        if (entry && entry->Type == type) list.push_back(entry);
    const auto amount = slotAmounts.find(type);
    // Resizing both trims and pads. With an amount of 3, six entries are cut to the first three,
    // while two entries gain a null that the loop below replaces with an empty item. A type
    // without an amount gives an empty list.
    list.resize(amount == slotAmounts.end() ? 0 : static_cast<std::size_t>(amount->second));
    for (auto& entry : list)
        if (!entry) entry = EmptyOf(type);
    return list;
}

void EquipmentManager::Load() {
    Account* account = Account::Instance();
    curShipData = account->CurrentPlayerShipData();
    const std::string shipName = curShipData ? curShipData->name() : std::string();
    const std::vector<std::string> owned = account->OwnedEquipment.HardSetProperty();
    engine::Log::Info("====== Loading Equipment ======");
    engine::Log::Info("Cur Ship Data is: " + shipName);
    engine::Log::Info(std::string("Data changed is: ") + (dataChanged ? "True" : "False"));
    engine::Log::Info("Last count is: " + std::to_string(lastCount));
    engine::Log::Info("Owned Equipment Count is: " + std::to_string(owned.size()));
    engine::Log::Info("lastShip is: " + lastShip);
    // Reading again is skipped only if nothing was flagged, a load has happened before (-1 means
    // none), and both the owned count and the ship are the same. A change that keeps the count has
    // to set dataChanged to be seen here.
    if (!dataChanged && lastCount != -1 && static_cast<int>(owned.size()) == lastCount &&
        lastShip == shipName)
        return;

    engine::Log::Info("====== Start Loading Equipment ======");
    // Taken now because lastCount is overwritten at the end of this method.
    const bool firstLoad = lastCount == -1;
    dataChanged = false;
    lastShip = shipName;
    curSaveData = account->CurrentShipSaveData();
    data.clear();

    std::array<int, 3> figures{0, 0, 0};
    const auto& balance = Database::Instance()->GlobalStats;
    if (curShipData) {
        const auto& upgrades = curShipData->ShipMaxUpgrade;
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            // Entry 4 sets the number of slots and entries 0 to 2 the ship's own damage, health
            // and speed; other entries are passed over.
            if (i == 4) {
                baseSlots = BaseSlotsFor(upgrades[i].Min);
            } else if (i < figures.size() && balance && i < balance->ShipStats.size()) {
                // The upgrade minimum is scaled by a tenth of the balance value: 0.5 with a value
                // of 200 gives 0.5 * 20 = 10.
                figures[i] = engine::Mathf::RoundToInt(upgrades[i].Min *
                                                       (balance->ShipStats[i].Value / 10.0f));
            }
        }
    }
    // Sets absolute figures, so it must come before the loop below, which adds the fitted items on
    // top. In the other order their share would be overwritten.
    for (EquipmentStats* panel : {Stats.Get(), ShipSelectStats.Get()})
        if (panel) panel->SetStats(figures[0], figures[1], figures[2], 0.0f);

    for (const std::string& text : owned)
        if (!text.empty()) data.push_back(std::make_shared<EquipmentData>(text, true));
    // A player who owns nothing starts with one generated cannon, sail and hull.
    if (owned.empty()) {
        for (EquipmentType type : {EquipmentType::Cannon, EquipmentType::Sail, EquipmentType::Hull})
            data.push_back(
                std::make_shared<EquipmentData>(EquipmentData::Generate(0, 0, type, false), true));
    }

    // Called for its effect on _equipmentSaveData; the returned copy is not needed.
    GetEquipment(curSaveData);
    EquipmentType runType = EquipmentType::Cannon;
    int k = 0;
    // Walks the entries by reference, so assigning an empty item replaces the stored one. The
    // counter k is the position within a run of one type: flat entry 6, the first sail, has
    // position 0 again. Empty entries advance it too, since they occupy a slot.
    for (auto& entry : _equipmentSaveData) {
        if (!entry) continue;
        if (entry->Type != runType) {
            runType = entry->Type;
            k = 0;
        }
        const int position = k++;
        if (entry->IsEmpty()) continue;
        // With three slots, cannons at positions 3 to 5 no longer fit. The entry is emptied while
        // its owned copy stays in data, so the item turns up in the inventory. The hull is exempt
        // because baseSlots does not govern it.
        if (position >= baseSlots && entry->Type != EquipmentType::Hull) {
            dataChanged = true;
            entry = EmptyOf(entry->Type);
            continue;
        }
        const auto owner = std::find_if(data.begin(), data.end(), [&](const auto& item) {
            return item && item->ID == entry->ID;
        });
        // A fitted item without an owned copy is dropped, so an item cannot be used without being
        // owned.
        if (owner == data.end()) {
            engine::Log::Error("Could not find equipped item in inventory: " +
                               std::string(engine::EnumName(entry->Type).value_or("")) +
                               " with level: " + std::to_string(entry->Level));
            entry = EmptyOf(entry->Type);
            continue;
        }
        auto* fitted = dynamic_cast<EquipmentData*>(entry.get());
        const auto* stored = dynamic_cast<const EquipmentData*>(owner->get());
        // The owned copy decides experience and level. SetStats has to run after both are copied
        // and before AddDeltaToStats reads the figures.
        if (fitted && stored) {
            fitted->Experience = stored->Experience;
            fitted->Level = stored->Level;
            fitted->SetStats();
        }
        // Taken out of the inventory data because Back writes fitted and inventory items into one
        // owned list; an item left in both would be saved twice.
        data.erase(owner);
        AddDeltaToStats(nullptr, entry, 1);
    }

    // Before the start hook has run, the start lays out the lists and grids itself.
    if ((dataChanged || !firstLoad) && initialized) {
        UpdateInventory();
        CategoryIndexChanged(0);
        if (CategorySwitchMenu) CategorySwitchMenu->SetSelection(0);
        SetSlotAmounts();
    }
    lastCount = static_cast<int>(owned.size());
}

void EquipmentManager::OnEnable() {
    if (InitOnEnable()) {
        Load();
        RegisterTutorial();
        // Makes the next disable save again.
        backHandled = false;
    }
    ItemManager::OnEnable();
}

void EquipmentManager::RegisterTutorial() {
    // The callback holds a Ref and looks the screen up when called, so it does nothing once the
    // screen is gone.
    const engine::Ref<EquipmentManager> self(this);
    UI::ShowTutorialButton::CustomTutorialOverride(
        [self] {
            if (const EquipmentManager* screen = self.Get()) screen->OpenTutorial();
        },
        true);
}

void EquipmentManager::OpenTutorial() const {
    if (TutorialMenu.empty()) return;
    // Over the screen: closing the screen under it would leave (and save) it.
    if (auto* menus = UI::MenuManager::Instance()) menus->OpenMenu(TutorialMenu, false, true);
}

void EquipmentManager::OnDisable() {
    // Covers a screen that is closed without Back. Back sets the flag itself, so it is cleared
    // afterwards for the next time the screen is shown.
    if (!backHandled) {
        Back();
        backHandled = false;
    }
    ItemManager::OnDisable();
}

void EquipmentManager::Start() {
    ItemManager::Start();
    SetSlotAmounts();
    // From here on Load may rebuild the lists and grids itself.
    initialized = true;
    if (engine::PlayerPrefs::GetInt(kTutorialSeen, 0) == 0 && !TutorialMenu.empty()) {
        OpenTutorial();
        // Written at once: a game closed or killed later does not show the page again.
        engine::PlayerPrefs::SetInt(kTutorialSeen, 1);
        engine::PlayerPrefs::Save();
    }
}

void EquipmentManager::SetSlotAmounts() {
    // The hull grid is left alone, as in Load, where the slot limit does not apply to it.
    for (EquipmentType type : {EquipmentType::Cannon, EquipmentType::Sail}) {
        Category* category = CategoryOf(type);
        if (!category) continue;
        if (ItemCategory* grid = category->Slots.Get()) grid->SetSlotAmount(baseSlots);
    }
}

void EquipmentManager::Back() {
    UI::ShowTutorialButton::CustomTutorialOverride(nullptr, false);
    if (Inspector) Inspector->Close();
    std::vector<std::string> equipped;
    std::vector<std::string> owned;
    // Runs on across the categories without restarting. The order of Categories and the lengths of
    // their Equipped lists therefore decide the stored position, and must follow the layout in
    // TypeAt.
    std::size_t position = 0;
    for (Category& category : Categories) {
        for (std::size_t i = 0; i < category.Equipped.size(); ++i, ++position) {
            const std::shared_ptr<ItemData>& item = category.Equipped[i];
            std::shared_ptr<ItemData> entry = Filled(item) ? item : EmptyOf(category.Type);
            if (Filled(item)) {
                equipped.push_back(item->Save());
                owned.push_back(item->Save());
            } else {
                // Empty text holds the place of an unfilled slot. Cannons in slots 0 and 2 are
                // stored as text, empty, text; without the gap the second would move to slot 1.
                equipped.emplace_back();
            }
            if (position < _equipmentSaveData.size()) _equipmentSaveData[position] = entry;
        }
        // The owned list takes the inventory as well as the fitted items added above, which is how
        // Load can later find a fitted item's owned copy by ID.
        for (const auto& item : *category.Inventory)
            if (Filled(item)) owned.push_back(item->Save());
    }
    Account* account = Account::Instance();
    // Without a ship or its save, the fitted list is not written, but the owned items still are.
    if (curShipData && curSaveData) {
        engine::Log::Info("Saving data to: " + curShipData->name());
        curSaveData->Equipment = equipped;
        ShipStats::SaveStats(curShipData->name(), *curSaveData);
    }
    account->OwnedEquipment.SetProperty(owned);
    account->Save();
    account->UpdateStats();
    // Matches what was just saved, so the next Load does not take this screen's own changes for
    // outside ones.
    lastCount = static_cast<int>(owned.size());
    // Set before the menu is closed, because closing can disable this screen and OnDisable would
    // then save a second time.
    backHandled = true;
    if (auto* menus = UI::MenuManager::Instance()) menus->CloseMenu(std::string(kMenu));
}

bool EquipmentManager::PurchaseItem(const std::shared_ptr<ItemData>& item) {
    if (!item) return false;
    return Account::Instance()->PurchaseItem(item->GetPrice(), CurrencyType::HardCurrency);
}

void EquipmentManager::Combine() {
    // The purchase is tested last, so nothing is charged unless both items are selected, and a
    // failed payment leaves them uncombined.
    if (!curEquipment || !curInventory || !PurchaseItem(curInventoryItem)) return;
    ItemManager::Combine();
}

void EquipmentManager::InventorySelected(const std::shared_ptr<ItemData>& item) {
    ItemManager::InventorySelected(item);
    // Goes on only if no slot is selected; a slot the player has already chosen is kept.
    if (!InitOnEnable() || curEquipmentIndex != -1 || curEquipmentItem) return;
    Category* category = curInventoryCategory;
    if (!category) return;
    // The category's index comes from pointer subtraction, so the pointer must refer to an element
    // of Categories; the third element gives 2.
    EquipmentSelected(0, category, static_cast<int>(category - Categories.data()));
    if (ItemCategory* grid = category->Slots.Get()) grid->SelectSlot(0);
}

std::shared_ptr<ItemData> EquipmentManager::NullableItemData(const std::shared_ptr<ItemData>& item,
                                                             EquipmentType type) {
    if (item && dynamic_cast<EquipmentData*>(item.get())) return item;
    // NotAnEquip asks for the type of the selected category. With none selected, the empty item
    // keeps NotAnEquip.
    if (type == EquipmentType::NotAnEquip && curEquipmentCategory)
        type = curEquipmentCategory->Type;
    return EmptyOf(type);
}

void EquipmentManager::AddDeltaToStats(const std::shared_ptr<ItemData>& previous,
                                       const std::shared_ptr<ItemData>& current, int modifier) {
    // Replacing a filled slot counts just the difference, while filling an empty one counts the
    // whole item. The two differ only in the source figures, which are zero for an empty slot.
    const std::array<int, 3> delta =
        Filled(previous) ? GetDeltaStats(previous, current) : Figures(current);
    for (EquipmentStats* panel : {Stats.Get(), ShipSelectStats.Get()}) {
        if (!panel) continue;
        panel->SetStatsDelta(modifier * delta[0], modifier * delta[1], modifier * delta[2]);
    }
}

void EquipmentManager::UpdatePreview() {
    EquipmentStats* panel = Stats.Get();
    if (!panel) return;
    // Differences are previewed for matching types only; otherwise an earlier preview is cleared.
    if (curEquipment && curInventory && curEquipment->Type == curInventory->Type) {
        const std::array<int, 3> delta = GetDeltaStats(curEquipment, curInventory);
        panel->SetPreview(delta[0], delta[1], delta[2]);
    } else {
        panel->ResetPreview();
    }
}

void EquipmentManager::OnInspectorReset() {
    ItemManager::OnInspectorReset();
    if (Stats) Stats->ResetPreview();
}

void EquipmentManager::OnEquipmentSelected(const std::shared_ptr<ItemData>& item) {
    // Selecting an unfilled slot gives an empty item of the slot's type, not null. It still
    // matches an inventory item of that type, so UpdatePreview shows the full gain: a cannon of 14
    // previews as 14.
    curEquipment = NullableItemData(item, EquipmentType::NotAnEquip);
    UpdatePreview();
    Play(SelectSlot, 1.0f);
}

void EquipmentManager::OnEquipmentDeselected() {
    curEquipment = nullptr;
    if (Stats) Stats->ResetPreview();
    Play(UnequipDeselectSlot, 1.0f);
}

void EquipmentManager::OnInventorySelected(const std::shared_ptr<ItemData>& item) {
    curInventory = item;
    UpdatePreview();
    // The preview is updated for null as well, but the sound needs an item.
    if (item) Play(SelectInventory, 2.0f);
}

void EquipmentManager::OnInventoryDeselected() {
    curInventory = nullptr;
    if (Stats) Stats->ResetPreview();
    Play(DeselectInventory, 1.0f);
}

void EquipmentManager::OnEquip(const std::shared_ptr<ItemData>& previous,
                               const std::shared_ptr<ItemData>& current) {
    AddDeltaToStats(previous, current, 1);
    curEquipment = current;
    if (Stats) Stats->ResetPreview();
    // A swap has one sound for all types; filling an empty slot sounds by the item's type.
    if (Filled(previous)) {
        Play(Switch, 2.0f);
    } else if (current) {
        switch (current->Type) {
            case EquipmentType::Cannon:
                Play(EquipCannon, 1.0f);
                break;
            case EquipmentType::Sail:
                Play(EquipSail, 2.0f);
                break;
            case EquipmentType::Hull:
                Play(EquipHull, 1.0f);
                break;
            default:
                break;
        }
    }
}

void EquipmentManager::OnUnequip(const std::shared_ptr<ItemData>& item) {
    // The item's figure is taken away.
    const std::array<int, 3> figures = Figures(item);
    for (EquipmentStats* panel : {Stats.Get(), ShipSelectStats.Get()}) {
        if (!panel) continue;
        // Exactly undoes what AddDeltaToStats added for this item, so equipping and removing it
        // leaves the panels where they were.
        panel->SetStatsDelta(-figures[0], -figures[1], -figures[2]);
    }
    Play(UnequipDeselectSlot, 1.0f);
}

void EquipmentManager::OnCombine(const std::shared_ptr<ItemData>&,
                                 const std::shared_ptr<ItemData>&) {
    Play(Merge, 1.0f);
    // Merging leaves one item fewer, so the count Load compares with goes down too: from 10 to 9.
    lastCount -= 1;
}

void EquipmentManager::OnCombineOpened() {
    if (curEquipment && curInventory) return;
    // The selection went while the panel opened: close it and show what is selected now.
    if (!Inspector) return;
    // Closed before the selections are passed on, so the panel does not stay open over items that
    // are no longer selected.
    Inspector->ClosePreview();
    Inspector->SetEquipmentSelection(curEquipment);
    Inspector->SetInventorySelection(curInventory);
}

}  // namespace Quorvale::Equipment
