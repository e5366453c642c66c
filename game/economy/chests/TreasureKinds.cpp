/*
 * Values chest contents, describes them on screen and pays them out to the player. A content is
 * first filled, by AssignValue from an amount of gold, by SetFirstMate or by SetDataBasedOnChest;
 * the display methods read those fields, and GetTreasury then grants what they hold. Grants end up
 * in the account, in the saved preferences (spins, flags, sails, skins) or in the hub (ships). The
 * account and the database are fetched on each call and may be null, so they are checked before
 * use. One type list at the end drives both registration and label lookup, so a new kind has to be
 * added there.
 */
#include "game/economy/chests/TreasureKinds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/TreasureChest.h"
#include "game/economy/core/RewardManager.h"
#include "game/economy/wheel/SpinTheWheelBase.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/core/StringTools.h"
#include "game/hub/api/IHub.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/EquipmentRarity.h"
#include "game/items/equipment/RarityColors.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::MiniGames::Treasury {

namespace {

std::string Tr(std::string_view key) {
    return engine::LocalizationManager::GetTranslation(key);
}
std::string Sentence(std::string_view key) {
    return Quorvale::Tools::StringTools::ToSentenceCase(Tr(key));
}

Account* Profile() {
    return Account::UnSafeInstance();
}

}  // namespace

// ---- upgrade materials ----

std::string UpgradeMaterialTreasure::Name() const {
    return Sentence("Hub/Upgrades");
}

std::shared_ptr<SpriteAsset> UpgradeMaterialTreasure::Icon() const {
    // The tier is raised to 0 before the cast, because the unset value -1 would turn into a huge
    // unsigned index.
    const std::size_t i = static_cast<std::size_t>(std::max(Tier, 0));
    if (i < Icons.size() && Icons[i]) return Icons[i];
    // A tier without an icon of its own borrows the second one; a list too short to have a second
    // gives null.
    return Icons.size() > 1 ? Icons[1] : nullptr;
}

// Tiers count from 0 in code but from 1 on screen: tier 2 reads as 3, and an unset tier (-1) reads
// as 1, the same card that GetTreasury would grant.
std::string UpgradeMaterialTreasure::AmountText() const {
    return Sentence("General/Tier") + " " + std::to_string(std::max(Tier, 0) + 1);
}

void UpgradeMaterialTreasure::GetTreasury() {
    const UpgradeMaterial card{std::max(Tier, 0)};
    UpgradeMaterials::AddCard(&card);
}

// ---- equipment ----

void EquipmentTreasure::SetDataBasedOnChest(const TreasureChest& chest) {
    // These bounds go to Generate and rise with the number of items in the chest. Counts other
    // than 3 and 4 keep 0 and 2.
    int low = 0, high = 2;
    if (chest.TotalTreasureItems == 3) {
        low = 1;
        high = 4;
    } else if (chest.TotalTreasureItems == 4) {
        low = 2;
        high = 5;
    }
    seed =
        Quorvale::Equipment::EquipmentData::Generate(low, high, EquipmentType::NotAnEquip, false);
    // The tier is read back from the new seed, so it agrees with the item that GetColor and
    // DebugContent rebuild from that same seed. GetTreasury relies on it: before this runs,
    // ItemTier is 0 and would grant the lowest card.
    ItemTier = Quorvale::Equipment::EquipmentData(seed, false).Tier;
}

// The equipment screens' colour of the item's rarity; a value outside the four rarities takes
// the common colour.
engine::Color EquipmentTreasure::GetColor() const {
    using Quorvale::Equipment::RarityColors;
    engine::Color colour = RarityColors::CommonColor;
    RarityColors::For(
        static_cast<EquipmentRarity>(Quorvale::Equipment::EquipmentData(seed, false).RarityInt),
        colour);
    return colour;
}

// Cards have tiers 0 to 3: an item of a higher tier gives the top card.
void EquipmentTreasure::GetTreasury() {
    const UpgradeMaterial card{std::clamp(ItemTier, 0, 3)};
    UpgradeMaterials::AddCard(&card);
}

void EquipmentTreasure::DebugContent() const {
    const Quorvale::Equipment::EquipmentData item(seed, false);
    engine::Log::Info("Equipment Item: " + std::string(engine::EnumName(item.Type).value_or("")) +
                      ", Tier: " + std::to_string(item.Tier) +
                      ", Rarity: " + std::to_string(item.RarityInt));
}

// ---- first mates ----

bool FirstMateTreasure::SetFirstMate() {
    Database* db = Database::UnSafeInstance();
    // The draw replaces the earlier id even when it fails, leaving it empty without a database.
    // AmountText and GetTreasury both work from this id, so the draw has to come first.
    FirstMate = db ? db->GetWeightRandomFirstMateName() : std::string();
    Account* account = Profile();
    // False therefore covers two cases, a mate not yet owned and no answer at all; check FirstMate
    // for an empty id to tell a failed draw apart.
    if (!account || FirstMate.empty()) return false;
    const auto& owned = account->OwnedFirstMates;
    return std::find(owned.begin(), owned.end(), FirstMate) != owned.end();
}

std::string FirstMateTreasure::Name() const {
    return Tr("Header/FIRST MATE");
}

std::string FirstMateTreasure::AmountText() const {
    Database* db = Database::UnSafeInstance();
    const BaseUpgradeItemData* data =
        db && !FirstMate.empty() ? db->GetFirstMateBaseInfo(FirstMate) : nullptr;
    return data && !data->Name.empty() ? data->Name : FirstMate;
}

// The id joins the owned list in place and the account is saved straight away. Without a drawn id
// neither happens.
void FirstMateTreasure::GetTreasury() {
    Account* account = Profile();
    if (!account || FirstMate.empty()) return;
    account->OwnedFirstMates.push_back(FirstMate);
    account->Save();
}

// ---- gold and gems ----

std::string GoldTreasure::Name() const {
    return ItemName();
}
void GoldTreasure::GetTreasury() {
    if (Account* account = Profile()) account->HardCurrencyProperty.AddCurrency(Amount());
}
void GoldTreasure::DebugContent() const {
    engine::Log::Info("Gold: " + std::to_string(Amount()));
}

std::string GemTreasure::Name() const {
    return ItemName();
}
void GemTreasure::GetTreasury() {
    if (Account* account = Profile())
        account->SetIAPCurrency(CurrencyProperty::Sum(account->IAPCurrency(), Amount()));
}

// ---- goods ----

std::string GoodsTreasure::Name() const {
    return Tr("Resources/" + std::string(engine::EnumName(ItemType).value_or("")));
}

void GoodsTreasure::GetTreasury() {
    Account* account = Profile();
    if (!account || Amount() <= 0) return;
    // The local list holds shared pointers, so raising an amount below changes the very stack the
    // source list points to, while a newly added stack exists only in this copy until SetProperty
    // hands it back.
    InventoryItemList hub = account->HubInventory.HardSetProperty();
    bool merged = false;
    for (const auto& stack : hub) {
        if (stack && stack->Type == ItemType) {
            stack->Amount += static_cast<float>(Amount());
            merged = true;
            // Only the first stack of the type grows; stopping here keeps the amount from being
            // granted twice if the list has several stacks of one type.
            break;
        }
    }
    if (!merged) hub.push_back(std::make_shared<InventoryItem>(ItemType, Amount()));
    // Runs after a merge as well, so both ways of granting end by setting the property.
    account->HubInventory.SetProperty(hub);
}

int GoodsTreasure::AssignValue(int gold) {
    const auto produce = RewardManager::GetProduce(gold);
    if (!produce) return 0;
    ItemType = produce->Type;
    // Clamping comes before the fraction is cut off, so at least one unit is given: 0.4 becomes 1,
    // 12.9 becomes 12 and 312.7 becomes 250.
    _amount = static_cast<int>(std::trunc(std::clamp(produce->Amount, 1.0f, 250.0f)));
    Database* db = Database::UnSafeInstance();
    const int price = db && db->GlobalStats ? db->GlobalStats->GetItemGoldStats(ItemType) : 0;
    // The answer is the worth of the units actually given, which can differ from the gold passed
    // in: 12 units at a price of 10 answer 120. Without price data the price is 0, so the answer
    // is 0 although the goods are set.
    return _amount * price;
}

void GoodsTreasure::DebugContent() const {
    engine::Log::Info("Goods: " + std::string(engine::EnumName(ItemType).value_or("")) + " times " +
                      std::to_string(Amount()));
}

// Unlike the base version, which adds the amount of whatever it is given, this one merges only
// equal goods. On false nothing has changed and the two contents stay separate; on true this one
// holds both amounts.
bool GoodsTreasure::Duplicate(const TreasureItem& other) {
    const auto* goods = dynamic_cast<const GoodsTreasure*>(&other);
    if (!goods || goods->ItemType != ItemType) return false;
    _amount += goods->Amount();
    return true;
}

// ---- ammunition ----

std::string AmmoTreasure::Name() const {
    switch (Type) {
        case ProjectileType::Cannonball:
            return Tr("Hub/Cannonball");
        case ProjectileType::Fireball:
            return Tr("Hub/Flaming Shot");
        case ProjectileType::Chain:
            return Tr("Hub/Chain shot");
        case ProjectileType::Scatter:
            return Tr("Hub/Scatter");
        case ProjectileType::None:
            return {};
        default:
            return std::string(engine::EnumName(Type).value_or(""));
    }
}

void AmmoTreasure::GetTreasury() {
    if (Account* account = Profile()) account->AddAddAmmo(Type, Amount());
}

int AmmoTreasure::AssignValue(int gold) {
    Type = engine::Random::Range(0, 2) == 0 ? ProjectileType::Fireball : ProjectileType::Chain;
    // Adding 49 before the integer division rounds up: 100 gold gives 149 / 50 = 2 shots, 101
    // gives 150 / 50 = 3, and 0 gives none.
    _amount = (gold + 49) / 50;
    // The full gold counts as spent, even when rounding up gave a little more than it would buy.
    return gold;
}

void AmmoTreasure::DebugContent() const {
    engine::Log::Info("Ammo: " + std::string(engine::EnumName(Type).value_or("")) + " times " +
                      std::to_string(Amount()));
}

// Shots merge only with the same projectile type, since the sum is later granted under this one
// Type.
bool AmmoTreasure::Duplicate(const TreasureItem& other) {
    const auto* ammo = dynamic_cast<const AmmoTreasure*>(&other);
    if (!ammo || ammo->Type != Type) return false;
    _amount += ammo->Amount();
    return true;
}

// ---- wheel spins ----

std::string FreeSpinTreasure::Name() const {
    return ItemName();
}
void FreeSpinTreasure::GetTreasury() {
    AddSpins("SpinTheWheel_SpinCount", false);
}
// The gold is ignored. The upper bound is exclusive, so the draw gives 1 to 3 spins, and the
// answer is that count rather than a gold value. Premium spins inherit this.
int FreeSpinTreasure::AssignValue(int) {
    _amount = engine::Random::Range(1, 4);
    return _amount;
}
void FreeSpinTreasure::AddSpins(const char* key, bool premium) const {
    const int count = SecurePlayerPrefs::GetInt(key, 2);
    // A content whose amount was never set still grants one spin. With nothing saved and an amount
    // of 3, the new count is 2 + 3 = 5. It is written before the wheel reloads, so that the wheel
    // can pick up the new number.
    SecurePlayerPrefs::SetInt(key, count + std::max(Amount(), 1));
    // A live wheel of that kind reloads its counter.
    Quorvale::SpinTheWheel::SpinTheWheelBase::ReloadLiveWheel(premium);
    SecurePlayerPrefs::Save();
}

std::string PaidSpinTreasure::Name() const {
    return ItemName();
}
void PaidSpinTreasure::GetTreasury() {
    AddSpins("SpinTheWheel_IAPSpins", true);
}

// ---- flags, sails and skins ----

std::string FlagsTreasure::Name() const {
    return ItemName();
}
std::string SailsTreasure::Name() const {
    return ItemName();
}
std::string SkinsTreasure::Name() const {
    return ItemName();
}

namespace {

// The ids of a catalogue list, in order; empty without a catalogue.
template <class List>
std::vector<std::string> IdsOf(List DatabaseFields::*list) {
    std::vector<std::string> ids;
    if (Database* db = Database::UnSafeInstance()) {
        // Null entries are left out, so positions in the result may differ from those in the
        // catalogue. The draw's first and last limits apply to the result.
        for (const auto& entry : db->*list)
            if (entry) ids.push_back(entry->ID);
    }
    return ids;
}

}  // namespace

std::vector<std::string> FlagsTreasure::Ids() const {
    return IdsOf(&DatabaseFields::Flags);
}
std::vector<std::string> SailsTreasure::Ids() const {
    return IdsOf(&DatabaseFields::Sails);
}
std::vector<std::string> SkinsTreasure::Ids() const {
    return IdsOf(&DatabaseFields::Skins);
}

int FlagsTreasure::AssignValue(int) {
    const std::vector<std::string> ids = Ids();
    // The size is cast to int first, because an unsigned subtraction would wrap round for an empty
    // list instead of going negative and failing the check below.
    const int last = static_cast<int>(ids.size()) - LastOffset();
    if (last < FirstIndex()) {
        engine::Log::Error(std::string(LogName()) + "the catalogue lists too few to draw from");
        // The price is answered even though nothing was drawn, and _currentFlag keeps its former
        // value; GetTreasury checks for an empty id for this reason.
        return Price();
    }
    // With five flags, last is 5 - 2 = 3 and the draw takes index 1, 2 or 3, leaving out the first
    // and the final entry. Skins start at index 0, so five skins draw from 0 to 3.
    _currentFlag = ids[static_cast<std::size_t>(engine::Random::Range(FirstIndex(), last + 1))];
    return Price();
}

void FlagsTreasure::GetTreasury() {
    // A content granted without a prior valuation draws its id now. Ids, SaveKey and the limits
    // are virtual, so sails and skins use this same method with their own catalogue list and save
    // entry.
    if (_currentFlag.empty()) AssignValue(0);
    if (_currentFlag.empty()) return;
    using Quorvale::Serialize::SerializeToString;
    auto list = SerializeToString::XmlDeserializeFromString<std::vector<std::string>>(
        SecurePlayerPrefs::GetString(SaveKey(), ""));
    // When no list can be read, as on the first unlock, a new one is started.
    std::vector<std::string> ids = list ? *list : std::vector<std::string>();
    ids.push_back(_currentFlag);
    SecurePlayerPrefs::SetString(SaveKey(), SerializeToString::XmlSerializeToString(ids));
}

void FlagsTreasure::DebugContent() const {
    engine::Log::Info(LogName() + _currentFlag);
}

bool FlagsTreasure::Duplicate(const TreasureItem& other) {
    const auto* flag = dynamic_cast<const FlagsTreasure*>(&other);
    // Equal ids answer true without changing anything, as the amount of an unlock is fixed at 1.
    return flag && flag->_currentFlag == _currentFlag;
}

// ---- ships ----

void ShipTreasure::GetTreasury() {
    // The record is unlocked and a loaded shipyard completes the purchase.
    IHub& hub = providers::Provider<IHub>::Get();
    // The shipyard is refreshed only after UnlockShip reports success, so it never reloads for an
    // unlock that did not happen.
    if (hub.UnlockShip(ShipName, FullyUpgraded)) hub.RefreshShipyard(ShipName);
}

void ShipTreasure::DebugContent() const {
    engine::Log::Info("Ship: " + ShipName);
}

bool ShipTreasure::Duplicate(const TreasureItem& other) {
    const auto* ship = dynamic_cast<const ShipTreasure*>(&other);
    return ship && ship->ShipName == ShipName;
}

}  // namespace Quorvale::MiniGames::Treasury

namespace {

// Every content kind, once: what content files may name and what chests may list.
template <class... Kinds>
struct KindList {
    // The fold expands to one RegisterType call per listed kind, in list order.
    static void Register() { (engine::Resources::RegisterType<Kinds>(), ...); }
    static std::string ItemNameOf(std::string_view kindName) {
        // The fold below compares names until the first match, where the comma expression stores
        // that kind's key and yields true to stop the search. The key stays empty if nothing
        // matches, and then no translation is looked up.
        std::string_view key;
        ((kindName == Kinds::kSerialName ? (key = Kinds::kItemName, true) : false) || ...);
        return key.empty() ? std::string() : engine::LocalizationManager::GetTranslation(key);
    }
};

namespace treasury = Quorvale::MiniGames::Treasury;
using TreasureKindList =
    KindList<TreasureItem, treasury::UpgradeMaterialTreasure, treasury::EquipmentTreasure,
             treasury::FirstMateTreasure, treasury::GoldTreasure, treasury::GemTreasure,
             treasury::GoodsTreasure, treasury::AmmoTreasure, treasury::FreeSpinTreasure,
             treasury::PaidSpinTreasure, treasury::FlagsTreasure, treasury::SailsTreasure,
             treasury::SkinsTreasure, treasury::ShipTreasure, treasury::DummyTreasure>;

}  // namespace

void RegisterTreasureKinds() {
    TreasureKindList::Register();
}

std::string TreasureItemName(std::string_view kindName) {
    return TreasureKindList::ItemNameOf(kindName);
}
