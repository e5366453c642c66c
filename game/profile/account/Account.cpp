#include "game/profile/account/Account.h"

#include "game/profile/account/AccountItemsProfile.h"
#include "game/profile/account/AccountShipProfile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/IHub.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/items/upgrades/SavedSkillUpgradeItem.h"
#include "game/items/upgrades/StatsModifierHelper.h"
#include "game/liveops/api/ILiveOps.h"
#include "game/liveops/api/IShop.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/account/XpManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/quests/api/IQuestLines.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/api/ProjectileData.h"

using Quorvale::Saltreign::XP::XpManager;
using Quorvale::Serialize::SerializeToString;
using Prefs = SecurePlayerPrefs;

namespace {

void LogUnreadable(const std::string& key) {
    engine::Log::Warning("Account: the saved value under \"" + key +
                         "\" could not be read; it starts from its default");
}

// The balance stored under `key`. One below 0 is damaged (no operation leaves a counter there):
// it is refused with a log line and reads as 0, so what is paid later counts in full.
int ReadBalance(const std::string& key, int fallback) {
    const int value = Prefs::GetInt(key, fallback);
    if (value >= 0) return value;
    engine::Log::Warning("Account: the saved balance under \"" + key + "\" (" +
                         std::to_string(value) + ") is damaged; it starts from 0");
    return 0;
}

// The record stored as XML text under `key`; none when the key holds nothing or text that
// does not read (logged).
template <class T>
std::shared_ptr<T> ReadXml(const std::string& key) {
    const std::string text = Prefs::GetString(key, "");
    if (text.empty()) return nullptr;
    auto value = SerializeToString::XmlDeserializeFromString<T>(text);
    if (!value) LogUnreadable(key);
    return value;
}

// The same for JSON with type names; `quiet` skips the log line (a second form follows).
template <class T>
std::shared_ptr<T> ReadJson(const std::string& key, bool quiet = false) {
    const std::string text = Prefs::GetString(key, "");
    if (text.empty()) return nullptr;
    auto value = SerializeToString::JsonDeserializeFromString<T>(text);
    if (!value && !quiet) LogUnreadable(key);
    return value;
}

template <class T>
T ValueOr(const std::shared_ptr<T>& value, T fallback = T()) {
    return value ? *value : std::move(fallback);
}

std::vector<int> ToNumbers(const std::vector<TreasureID>& list) {
    std::vector<int> numbers;
    for (TreasureID id : list) numbers.push_back(static_cast<int>(id));
    return numbers;
}

std::vector<TreasureID> ToTreasures(const std::vector<int>& numbers) {
    std::vector<TreasureID> list;
    for (int n : numbers) list.push_back(static_cast<TreasureID>(n));
    return list;
}

// The saved main-quest index within the questline: from 0 to its length (the line finished).
// Any other is damaged data (logged).
int MainQuestIndexInLine(int saved) {
    const Database* db = Database::Instance();
    const int length = db && db->MainQuestline
                           ? static_cast<int>(db->MainQuestline->MainQuestLineProperties.size())
                           : std::numeric_limits<int>::max();
    const int index = std::clamp(saved, 0, length);
    if (index != saved) {
        engine::Log::Warning("Account: the saved CurrentMainQuestIndex " + std::to_string(saved) +
                             " lies outside the questline; it is taken as " +
                             std::to_string(index));
    }
    return index;
}

bool IsUnlimited(ProjectileType type) {
    ProjectileData* projectile = Database::Instance()->GetProjectile(type);
    return projectile && projectile->IsUnlimitedAmmo;
}

}  // namespace

// ---- set-up, loading and saving ----

void Account::Ini() {
    ShipProfile::Set(std::make_shared<AccountShipProfile>(*this));
    ItemsProfile::Set(std::make_shared<AccountItemsProfile>(*this));
    auto arm = [this](auto& property) {
        property.OnChanged.Add(this, &Account::OnSavedPropertyChanged);
    };
    arm(HardCurrencyProperty);
    arm(IapCurrencyProperty);
    arm(_unlockedCommandors);
    arm(QuestData);
    arm(ShipInventory);
    arm(HubInventory);
    arm(WarehouseStackSize);
    arm(CurrentShipId);
    arm(CurrentSailUpgradeId);
    arm(CurrentGunUpgradeId);
    arm(_currentMainQuestIndex);
    arm(CurrentCommandorIndex);
    arm(_level);
    arm(SpecialPowerAmounts);
    arm(AmmoAmounts);
    arm(_movementControls);
    arm(_experience);
    arm(generatedQuests);
    arm(CameraZoomDistance);
    arm(CollectedTreasures);
    arm(ActiveTreasureMaps);
    arm(QuartermasterGender);
    arm(PowerUpsData);

    Load();

    HardCurrencyProperty.OutOfCurrency = [this] { OpenShopFor(CurrencyType::HardCurrency); };
    IapCurrencyProperty.OutOfCurrency = [this] { OpenShopFor(CurrencyType::IAPCurrency); };
    HardCurrencyProperty.OnChanged.Add(this, &Account::Save);
    IapCurrencyProperty.OnChanged.Add(this, &Account::Save);

    Prefs::OnDataLoaded.Add(this, &Account::OnDataLoaded);
}

void Account::Load() {
    CurrentGunUpgradeId.SetProperty(Prefs::GetString("GunUpgradeId", ""));
    CurrentSailUpgradeId.SetProperty(Prefs::GetString("SailUpgradeId", ""));

    HardCurrencyProperty.SetHardSetProperty(ReadBalance("HardCurrency", 0));
    IapCurrencyProperty.SetHardSetProperty(ReadBalance("IAPCurrency", 5));

    CurrentCommandorIndex.SetProperty(Prefs::GetInt("CurrentCommandorIndex", -1));
    _unlockedCommandors.SetProperty(ValueOr(ReadXml<std::vector<int>>("UnlockedCommandors")));

    ShipInventory.SetProperty(ValueOr(ReadXml<InventoryItemList>("ShipInventory")));
    if (auto hub = ReadXml<InventoryItemList>("HubInventory")) {
        HubInventory.SetProperty(InventoryBehaviour::RepairWarehouseInventory(*hub));
    } else {
        HubInventory.SetProperty(InventoryBehaviour::EmptyHubInventory());
    }

    // Older versions wrote the quests as XML.
    auto quests = ReadJson<QuestList>("CurrentQuests", true);
    if (!quests)
        quests = SerializeToString::XmlDeserializeFromString<QuestList>(
            Prefs::GetString("CurrentQuests", ""));
    if (!quests && !Prefs::GetString("CurrentQuests", "").empty()) LogUnreadable("CurrentQuests");
    // The reader leaves out an element it cannot read (logged) and keeps the others; an empty
    // element is dropped too, so that the next save keeps every quest that was read.
    QuestList records = ValueOr(quests);
    const auto empty = std::remove(records.begin(), records.end(), nullptr);
    if (empty != records.end()) {
        engine::Log::Warning(
            "CurrentQuests: " + std::to_string(std::distance(empty, records.end())) +
            " empty quest record(s) left out");
        records.erase(empty, records.end());
    }
    QuestData.SetProperty(std::move(records));

    auto generated = ReadXml<GeneratedList>("generatedQuests");
    _generatedQuestsAbsent = !generated;
    generatedQuests.SetProperty(ValueOr(generated));

    _currentMainQuestIndex.SetProperty(
        MainQuestIndexInLine(Prefs::GetInt("CurrentMainQuestIndex", 0)));
    _currentStoryQuestIndex.SetProperty(Prefs::GetInt("CurrentStoryQuestIndex", 0));
    ShownStoryLineReachedLevelNarrative.SetProperty(
        ValueOr(ReadXml<std::vector<int>>("ShownStoryLineReachedLevelNarrative")));

    CollectedTreasures.SetProperty(
        ToTreasures(ValueOr(ReadXml<std::vector<int>>("CollectedTreasureMaps"))));
    ActiveTreasureMaps.SetProperty(
        ToTreasures(ValueOr(ReadXml<std::vector<int>>("ActiveTreasureMaps"))));
    RepairTreasures();

    _level.SetProperty(Prefs::GetInt("Level", 0));
    _experience.SetProperty(Prefs::GetInt("Experience", 0));
    CurrentShipId.SetProperty(Prefs::GetString("CurrentShipId", "El_Gigante"));

    WinDefeatStreak = Prefs::GetInt("WinDefeatStreak", 0);
    WinDefeatValue = Prefs::GetInt("WinDefeatValue", 0);
    // Hard mode only when the player chose it; a missing key is normal mode.
    HardMode = Prefs::GetInt("HardMode", 0) == 1;

    Database* db = Database::Instance();
    for (const auto& data : {db->Cannon, db->Sail, db->Hull}) {
        if (data) EquipUpgradeItem(std::make_shared<EquipmentUpgradeItem>(data, 1, 0));
    }

    OwnedFirstMates = ValueOr(ReadJson<std::vector<std::string>>("OwnedFirstMates"));
    OwnedEquipment.SetProperty(ValueOr(ReadJson<std::vector<std::string>>(OwnedEquipmentKey)));
    const std::string firstMate = Prefs::GetString("EquipedFirstMate", "");
    if (!firstMate.empty()) {
        BaseUpgradeItemData* info = db->GetFirstMateBaseInfo(firstMate);
        for (const auto& mate : db->FirstMates) {
            if (info && mate.get() == info) {
                EquipUpgradeItem(std::make_shared<FirstMateUpgradeItem>(mate, 1, 0));
                break;
            }
        }
    }

    LoadSkills(*db);

    const float stackMin = db->GlobalStats ? db->GlobalStats->WarehouseMaxStackSize.Min : 0.0f;
    WarehouseStackSize.SetProperty(
        Prefs::GetInt("WarehouseStackSize", engine::Mathf::RoundToInt(stackMin)));
    QuartermasterGender.SetProperty(static_cast<Gender>(Prefs::GetInt("QuartermasterGender", 0)));

    PlayerData::MapLocationSaveData = ValueOr(ReadJson<::MapLocationSaveData>("PlayerMapPosition"));
    const std::string health = Prefs::GetString("PlayerMapHealth", "");
    PlayerData::SetHealthModifiers(health);
    if (!health.empty() && PlayerData::PlayerHealthModifiers.empty() && health != "[]") {
        LogUnreadable("PlayerMapHealth");
    }

    CameraZoomDistance.SetProperty(Prefs::GetInt("CameraZoomDistance", 0));
    PowerUpsData.SetProperty(Prefs::GetString("PowerUps", ""));

    LoadAmmo();
    SpecialPowerAmounts.SetProperty(ValueOr(ReadJson<SpecialPowerMap>(SpecialPowerAmountsKey)));

    _movementControls.SetProperty(static_cast<ThrottleType>(Prefs::GetInt("MovementControls", 0)));
}

void Account::LoadSkills(const Database& db) {
    Skills.clear();
    // The saved list names each skill by its asset; a skill the catalogue no longer has is
    // left out (logged).
    if (auto saved = ReadJson<std::vector<std::shared_ptr<SavedSkillUpgradeItem>>>("Skills")) {
        for (const auto& record : *saved) {
            if (!record) continue;
            const auto found = std::find_if(db.Skills.begin(), db.Skills.end(), [&](const auto& s) {
                return s && s->ID == record->ID;
            });
            if (found == db.Skills.end()) {
                engine::Log::Warning("Skills: no skill \"" + record->ID + "\" in the catalogue");
                continue;
            }
            Skills.push_back(
                std::make_shared<SkillUpgradeItem>(*found, record->Player, record->TotalTier));
        }
        return;
    }
    for (std::size_t i = 0; i < db.Skills.size() && i < 4; ++i) {
        Skills.push_back(std::make_shared<SkillUpgradeItem>(db.Skills[i], 1, 0));
    }
}

void Account::LoadAmmo() {
    AmmoMap amounts;
    for (const auto& [type, name] : engine::EnumTraits<ProjectileType>::kValues) {
        amounts.Set(type, IsUnlimited(type) ? -1 : Prefs::GetInt(std::string(name), 0));
    }
    AmmoAmounts.SetProperty(std::move(amounts));
}

void Account::RepairTreasures() {
    // Each main quest passed gave its treasure map (there are as many maps as TreasureID names):
    // one neither active nor collected becomes active.
    constexpr int kMaps = static_cast<int>(TreasureID::None);
    auto& active = ActiveTreasureMaps.HardSetProperty();
    std::array<bool, kMaps> held{};
    for (const auto* list : {&active, &CollectedTreasures.HardSetProperty()}) {
        for (TreasureID id : *list) {
            const int n = static_cast<int>(id);
            if (n >= 0 && n < kMaps) held[static_cast<std::size_t>(n)] = true;
        }
    }
    const int passed = std::min(_currentMainQuestIndex.HardSetProperty(), kMaps);
    for (int i = 0; i < passed; ++i) {
        if (!held[static_cast<std::size_t>(i)]) active.push_back(static_cast<TreasureID>(i));
    }
}

void Account::Save() {
    Prefs::SetString("GunUpgradeId", CurrentGunUpgradeId.HardSetProperty());
    Prefs::SetString("SailUpgradeId", CurrentSailUpgradeId.HardSetProperty());
    Prefs::SetInt("HardCurrency", HardCurrencyProperty.HardSetProperty());
    Prefs::SetInt("IAPCurrency", IapCurrencyProperty.HardSetProperty());
    Prefs::SetInt("HardMode", HardMode ? 1 : 0);
    Prefs::SetInt("CurrentCommandorIndex", CurrentCommandorIndex.HardSetProperty());
    Prefs::SetString("UnlockedCommandors", SerializeToString::XmlSerializeToString(
                                               _unlockedCommandors.HardSetProperty()));
    Prefs::SetString("ShipInventory",
                     SerializeToString::XmlSerializeToString(ShipInventory.HardSetProperty()));
    Prefs::SetString("HubInventory",
                     SerializeToString::XmlSerializeToString(HubInventory.HardSetProperty()));
    Prefs::SetString("OwnedFirstMates", SerializeToString::JsonSerializeToString(OwnedFirstMates));
    Prefs::SetString(OwnedEquipmentKey,
                     SerializeToString::JsonSerializeToString(OwnedEquipment.HardSetProperty()));
    Prefs::SetInt("CurrentMainQuestIndex", _currentMainQuestIndex.HardSetProperty());
    Prefs::SetInt("CurrentStoryQuestIndex", _currentStoryQuestIndex.HardSetProperty());
    Prefs::SetString("ShownStoryLineReachedLevelNarrative",
                     SerializeToString::XmlSerializeToString(
                         ShownStoryLineReachedLevelNarrative.HardSetProperty()));
    Prefs::SetString("CurrentQuests",
                     SerializeToString::JsonSerializeToString(QuestData.HardSetProperty()));
    const auto& generated = generatedQuests.HardSetProperty();
    Prefs::SetString("generatedQuests", _generatedQuestsAbsent && generated.empty()
                                            ? std::string()
                                            : SerializeToString::XmlSerializeToString(generated));
    Prefs::SetString("CollectedTreasureMaps", SerializeToString::XmlSerializeToString(
                                                  ToNumbers(CollectedTreasures.HardSetProperty())));
    Prefs::SetString("ActiveTreasureMaps", SerializeToString::XmlSerializeToString(
                                               ToNumbers(ActiveTreasureMaps.HardSetProperty())));
    Prefs::SetInt("Level", _level.HardSetProperty());
    Prefs::SetInt("Experience", _experience.HardSetProperty());
    Prefs::SetInt("WinDefeatStreak", WinDefeatStreak);
    Prefs::SetInt("WinDefeatValue", WinDefeatValue);
    Prefs::SetString("CurrentShipId", CurrentShipId.HardSetProperty());
    Prefs::SetInt("WarehouseStackSize", WarehouseStackSize.HardSetProperty());
    Prefs::SetInt("QuartermasterGender", static_cast<int>(QuartermasterGender.HardSetProperty()));
    Prefs::SetString("PlayerMapPosition",
                     SerializeToString::JsonSerializeToString(PlayerData::MapLocationSaveData));
    Prefs::SetString("PlayerMapHealth", PlayerData::GetHealthString());
    Prefs::SetString("PowerUps", PowerUpsData.HardSetProperty());

    const auto& ammo = AmmoAmounts.HardSetProperty();
    for (const auto& [type, name] : engine::EnumTraits<ProjectileType>::kValues) {
        const int* held = ammo.Find(type);
        Prefs::SetInt(std::string(name), IsUnlimited(type) ? -1 : (held ? *held : 0));
    }
    Prefs::SetString(SpecialPowerAmountsKey, SerializeToString::JsonSerializeToString(
                                                 SpecialPowerAmounts.HardSetProperty()));

    Prefs::SetInt("MovementControls", static_cast<int>(_movementControls.HardSetProperty()));
    Prefs::SetInt("CameraZoomDistance", CameraZoomDistance.HardSetProperty());

    Prefs::Save();

    if (!shouldSave) SubscribeToSaveTriggers();
}

Account::ClaimWrite::~ClaimWrite() {
    // The profile's values are put into the store while the write is still held.
    if (Account* account = UnSafeInstance(); account && engine::IsAlive(account))
        account->Save();
    else
        Prefs::Save();
}

void Account::OnSavedPropertyChanged() {
    if (!shouldSave) SubscribeToSaveTriggers();
}

void Account::SubscribeToSaveTriggers() {
    EventManager::OnLoadScene.Add(this, &Account::Save);
    EventManager::OnApplicationQuit.Add(this, &Account::Save);
    EventManager::OnApplicationPaused.Add(this, &Account::Save);
    EventManager::OnApplicationLostFocus.Add(this, &Account::Save);
    shouldSave = true;
}

void Account::OnDataLoaded() {
    // The ships' save records are read again from the (re)loaded store.
    PlayerShipData::ReloadRecords();
    Load();
    OnChanged.Invoke();
}

bool Account::SessionStarted() {
    const bool started = sessionStarted;
    sessionStarted = true;
    return started;
}

// ---- engine notices and hub subscriptions ----

void Account::OnEnable() {
    EventManager::OnMovementSetupChanged.Add(this, &Account::SetMovementControl);
    EventManager::OnRequestAmmoAmounts.Add(this, &Account::OnRequestAmmoAmounts);
    EventManager::OnRequestAmmoAmount.Add(this, &Account::OnRequestAmmoAmount);
    EventManager::OnAmmoUsed.Add(this, &Account::OnAmmoUsed);
    EventManager::OnLoadScene.Add(this, &Account::UnlockSave);
}

void Account::OnDisable() {
    EventManager::OnMovementSetupChanged.Remove(this, &Account::SetMovementControl);
    EventManager::OnRequestAmmoAmounts.Remove(this, &Account::OnRequestAmmoAmounts);
    EventManager::OnRequestAmmoAmount.Remove(this, &Account::OnRequestAmmoAmount);
    EventManager::OnAmmoUsed.Remove(this, &Account::OnAmmoUsed);
    EventManager::OnLoadScene.Remove(this, &Account::UnlockSave);
}

void Account::OnApplicationPause(bool paused) {
    if (paused) EventManager::ApplicationPause();
}

void Account::OnApplicationFocus(bool focused) {
    if (!focused) EventManager::ApplicationLostFocus();
}

void Account::OnApplicationQuit() {
    if (UnSafeInstance() != this || quitAnnounced_) return;
    quitAnnounced_ = true;
    EventManager::ApplicationQuit();
}

void Account::OnDestroy() {
    const bool wasInstance = UnSafeInstance() == this;
    Singleton<Account>::OnDestroy();
    // A second copy removes itself at creation; only the live profile's end is the app's quit.
    if (!wasInstance) return;
    ShipProfile::Set(nullptr);
    ItemsProfile::Set(nullptr);
    if (!quitAnnounced_) EventManager::ApplicationQuit();
    Prefs::OnDataLoaded.RemoveAll(this);
    for (auto* slot : {&EventManager::OnLoadScene, &EventManager::OnApplicationQuit,
                       &EventManager::OnApplicationPaused, &EventManager::OnApplicationLostFocus}) {
        slot->RemoveAll(this);
    }
}

void Account::SetMovementControl(int controls) {
    _movementControls.SetProperty(static_cast<ThrottleType>(controls));
}

// ---- currencies, experience, difficulty ----

void Account::SetHardCurrency(int value) {
    HardCurrencyProperty.SetProperty(value);
    OnChanged.Invoke();
}

void Account::SetIAPCurrency(int value) {
    IapCurrencyProperty.SetProperty(value);
    OnChanged.Invoke();
}

bool Account::PurchaseItem(int value, CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::HardCurrency:
            return HardCurrencyProperty.PurchaseItem(value, "", false);
        case CurrencyType::IAPCurrency:
            return IapCurrencyProperty.PurchaseItem(value, "", false);
        default:
            return false;
    }
}

bool Account::PurchaseItem(int value, CurrencyType currencyType, engine::Vector3 UIPosition) {
    switch (currencyType) {
        case CurrencyType::HardCurrency:
            return HardCurrencyProperty.PurchaseItem(value, UIPosition, "", false);
        case CurrencyType::IAPCurrency:
            return IapCurrencyProperty.PurchaseItem(value, UIPosition, "", false);
        default:
            return false;
    }
}

void Account::OpenShopFor(CurrencyType type) {
    providers::Provider<IShop>::Get().OpenShop(ShopMenu,
                                               type == CurrencyType::HardCurrency ? 2 : 1);
}

int Account::Experience() {
    return std::max(_experience.HardSetProperty(), 0);
}

void Account::GainExperience(int amount, bool, bool) {
    OnXpGain.Invoke(amount);
    int required = XpManager::GetXpRequiredForLevelUp(_level.HardSetProperty() + 1);
    _experience.SetProperty(_experience.HardSetProperty() + amount);
    bool leveled = false;
    while (_experience.HardSetProperty() >= required) {
        leveled = true;
        _level.SetProperty(_level.HardSetProperty() + 1);
        _experience.SetProperty(_experience.HardSetProperty() - required);
        const int shown = _level.HardSetProperty() + 1;
        required = XpManager::GetXpRequiredForLevelUp(shown);
        if (shown % 5 == 0) IapCurrencyProperty.AddCurrency(shown);
    }
    if (leveled) {
        providers::Provider<ILiveOps>::Get().ReportLevelUp();
        providers::Provider<IHub>::Get().UpdateHeaderLevel(_level.HardSetProperty() + 1);
        Quorvale::SocialPlatforms::PlayerStatsManager::CountStat("leveled_up", 1);
        providers::Provider<IQuestLines>::Get().CheckMainQuest();
        providers::Provider<IQuestLines>::Get().CheckStoryQuest();
    }
    OnChanged.Invoke();
    providers::Provider<IHub>::Get().UpdateHeaderExp();
}

int Account::WouldGainXLevelForXP(int amount, bool ignorePremium, bool) {
    if (!ignorePremium) {
        amount = static_cast<int>(std::ceil(static_cast<float>(amount) * PREMIUM_MODIFIER));
    }
    int remaining = amount + _experience.HardSetProperty();
    int level = _level.HardSetProperty();
    int count = 0;
    while (remaining > 0) {
        const int required = XpManager::GetXpRequiredForLevelUp(level + 1);
        if (remaining > required) {
            ++count;
            ++level;
        }
        remaining -= required;
    }
    return count;
}

int Account::FinalXp(int baseXp, bool forPremium, bool withCrew) {
    int xp = baseXp;
    if (withCrew) {
        const float crew = providers::Provider<IEconomyRules>::Get().CrewBonus(-1.0f);
        xp = engine::Mathf::RoundToInt(crew * static_cast<float>(xp));
    }
    if (forPremium) xp = static_cast<int>(std::ceil(static_cast<float>(xp) * PREMIUM_MODIFIER));
    return xp;
}

float Account::DifficultyMax() const {
    return HardMode ? HardModeMaxDynamicDifficulty : EasyModeMaxDynamicDifficulty;
}

float Account::DifficultyMin() const {
    return HardMode ? HardModeMinDynamicDifficulty : EasyModeMinDynamicDifficulty;
}

float Account::DynamicDifficulty() const {
    const float value = (HardMode ? 1.5f : 1.0f) + static_cast<float>(WinDefeatValue) / 100.0f;
    return std::clamp(value, DifficultyMin(), DifficultyMax());
}

void Account::AddVictory() {
    const float max = DifficultyMax();
    if (WinDefeatStreak < 0) {
        WinDefeatStreak = std::abs(WinDefeatStreak / 2);
    } else if (WinDefeatStreak <= 9 && DynamicDifficulty() < max) {
        ++WinDefeatStreak;
    }
    if (DynamicDifficulty() < max) {
        const int n = std::abs(WinDefeatStreak);
        WinDefeatValue += n * (n + 1) / 2;
    }
}

void Account::AddDefeat() {
    const float min = DifficultyMin();
    if (WinDefeatStreak >= 1) {
        WinDefeatStreak = -(WinDefeatStreak / 2);
    } else if (WinDefeatStreak > -20) {
        --WinDefeatStreak;
    } else if (DynamicDifficulty() > min) {
        --WinDefeatStreak;
    }
    if (DynamicDifficulty() > min) {
        const int n = std::abs(WinDefeatStreak);
        WinDefeatValue -= n * (n + 1) / 2;
    }
}

bool Account::MadePurchase() {
    if (_madePurchase < 0) _madePurchase = Prefs::GetInt(MadePurchaseKey, 0) != 0 ? 1 : 0;
    return _madePurchase == 1;
}

void Account::SetMadePurchase(bool value) {
    _madePurchase = value ? 1 : 0;
    Prefs::SetInt(MadePurchaseKey, _madePurchase);
    _noAds = -1;
}

bool Account::NoAds() {
    if (_noAds < 0) {
        const double played = Quorvale::SocialPlatforms::PlayerStatsManager::PlayTimeSeconds();
        _noAds = (MadePurchase() || played <= adCooldown) ? 1 : 0;
    }
    return _noAds == 1;
}

// ---- ship and equipment ----

PlayerShipData* Account::CurrentPlayerShipData() {
    if (!_PlayerShipData)
        _PlayerShipData = Database::Instance()->GetShipData(CurrentShipId.HardSetProperty());
    return _PlayerShipData;
}

std::shared_ptr<ShipStats> Account::CurrentShipSaveData() {
    PlayerShipData* ship = CurrentPlayerShipData();
    return ship ? ship->GetShipStats() : nullptr;
}

void Account::UpdateStats() {
    _stats.assign(6, 0.0f);
    PlayerShipData* ship = CurrentPlayerShipData();
    const auto& balance = Database::Instance()->GlobalStats;
    if (ship && balance) {
        const auto& upgrades = ship->ShipMaxUpgrade;
        for (std::size_t i = 0; i < upgrades.size() && i < _stats.size(); ++i) {
            if (i == 4 || i >= balance->ShipStats.size()) continue;
            _stats[i] = static_cast<float>(
                engine::Mathf::RoundToInt(upgrades[i].Min * (balance->ShipStats[i].Value / 10.0f)));
        }
    }
    _itemLevel = 0;
    const std::shared_ptr<ShipStats> record = CurrentShipSaveData();
    for (const std::string& seed : record ? record->Equipment : std::vector<std::string>()) {
        if (seed.empty()) continue;
        const Quorvale::Equipment::EquipmentData item(seed, false);
        switch (item.Type) {
            case EquipmentType::Hull:
                _stats[1] += static_cast<float>(item.Health);
                break;
            case EquipmentType::Sail:
                _stats[2] += static_cast<float>(item.Speed / 10);
                break;
            case EquipmentType::Cannon:
                _stats[0] += static_cast<float>(item.Damage);
                break;
            default:
                break;
        }
        const int value = item.GetValue();
        _itemLevel += value;
        engine::Log::Info("Adding " + std::to_string(value) + " to item level");
    }
    engine::Log::Info("Item level is now: " + std::to_string(_itemLevel));
}

float Account::CalcUpgrade(UpgradeSlotType slotType) {
    if (_stats.empty()) UpdateStats();
    IEconomyRules& rules = providers::Provider<IEconomyRules>::Get();
    auto boost = [&] { return rules.CommanderBoost(slotType); };
    switch (slotType) {
        case UpgradeSlotType::Hull:
            return _stats[1] + boost();
        case UpgradeSlotType::Damage:
            return _stats[0] + boost();
        case UpgradeSlotType::Speed:
            return std::min(_stats[2] + 15.0f, 45.0f) + boost();
        default:
            if (const std::optional<float> upgraded = rules.CalcUpgrade(slotType)) return *upgraded;
            if (slotType == UpgradeSlotType::Cargo)
                return static_cast<float>(_level.HardSetProperty() + 20);
            // Nothing bought yet: the ship's own value (a ship never sails without crew).
            if (PlayerShipData* ship = CurrentPlayerShipData())
                return ship->GetShipStats(slotType).Min;
            return 0.0f;
    }
}

int Account::GetItemLevel() {
    if (_stats.empty()) UpdateStats();
    return _itemLevel;
}

void Account::EquipUpgradeItem(std::shared_ptr<BaseUpgradeItem> item) {
    if (!item) return;
    const UpgradeSlot slot = item->SlotNumber();
    std::erase_if(EquipedUpgradeItems, [&](const auto& equipped) {
        return !equipped || equipped->SlotNumber() == slot ||
               equipped->SlotNumber() == UpgradeSlot::None;
    });
    EquipedUpgradeItems.push_back(std::move(item));
    OnChanged.Invoke();
}

std::shared_ptr<BaseUpgradeItem> Account::GetEquipedUpgradeItemBySlot(UpgradeSlot slot) const {
    for (const auto& item : EquipedUpgradeItems) {
        if (item && item->SlotNumber() == slot) return item;
    }
    return nullptr;
}

std::shared_ptr<SkillUpgradeItem> Account::GetSkillModifier(SkillNames skill) const {
    for (const auto& item : Skills) {
        if (item && item->SkillData() && item->SkillData()->Type == skill) return item;
    }
    return nullptr;
}

void Account::GetSkillModifiers(SkillNames first, SkillNames second, float& firstValue,
                                float& secondValue) const {
    firstValue = 0.0f;
    secondValue = 0.0f;
    if (first == SkillNames::None && second == SkillNames::None) return;
    for (const auto& item : Skills) {
        if (!item || !item->SkillData()) continue;
        const SkillNames type = item->SkillData()->Type;
        if (type == first) {
            firstValue = item->NormalizedMultiplier();
        } else if (type == second) {
            secondValue = item->NormalizedMultiplier();
        }
    }
}

std::shared_ptr<StatsModifierData> Account::GetPlayerStats(bool includeShip, bool addBuff) {
    StatsModifierData::DataList list;
    for (const auto& item : EquipedUpgradeItems) {
        if (auto stats = item ? item->GetStats() : nullptr) list.push_back(stats);
    }
    PlayerShipData* ship = CurrentPlayerShipData();
    if (includeShip && ship) {
        for (auto& data : StatsModifierHelper::GetModifierData(ship->StatsModifiers)) {
            list.push_back(std::move(data));
        }
    }
    auto stats = std::make_shared<StatsModifierData>(list, ship ? ship->NetworkStats.Cannons : 0);
    if (addBuff) stats->SetBuffMultiplier(GetPlayerLowLevelBonus(15, 1.5f));
    return stats;
}

std::shared_ptr<StatsModifierData> Account::GetNetworkStatsModifiers() {
    auto stats = GetPlayerStats(false, false);
    auto scaled = [](float normalized) { return 1.0f + 1.6f * std::min(normalized, 2.0f); };
    stats->SetDamageMultiplier(scaled(stats->DamageNormalized()));
    stats->SetSpeedMultiplier(scaled(stats->SpeedNormalized()));
    stats->SetHealthMultiplier(scaled(stats->HealthNormalized()));
    return stats;
}

float Account::GetPlayerLowLevelBonus(int EndLevel, float MaxBonus) {
    if (EndLevel <= 0) return 1.0f;
    const float t = std::clamp(
        static_cast<float>(_level.HardSetProperty()) / static_cast<float>(EndLevel), 0.0f, 1.0f);
    return MaxBonus + (1.0f - MaxBonus) * t;
}

// ---- cargo and warehouse ----

int Account::GetItemCount(InventoryType inventoryType, ItemType itemType) {
    int count = 0;
    if (inventoryType == InventoryType::ShipInventory) {
        for (const auto& stack : ShipInventory.HardSetProperty()) {
            if (stack && stack->Type == itemType) count += static_cast<int>(stack->Amount);
        }
    } else if (inventoryType == InventoryType::HubInventory) {
        for (const auto& entry : HubInventory.HardSetProperty()) {
            if (entry && entry->Type == itemType) return static_cast<int>(entry->Amount);
        }
    }
    return count;
}

bool Account::InventoryHasSpace(InventoryType inventoryType, ItemType itemType, int amount) {
    int spaceLeft = 0;
    return InventoryHasSpace(inventoryType, itemType, amount, spaceLeft);
}

bool Account::InventoryHasSpace(InventoryType inventoryType, ItemType itemType, int amount,
                                int& spaceLeft) {
    spaceLeft = amount;
    if (itemType == ItemType::None) return true;
    if (inventoryType == InventoryType::ShipInventory) {
        spaceLeft = InventoryBehaviour::GetAvailableSpaceLeft(
            ShipInventory.HardSetProperty(), itemType, true,
            static_cast<int>(std::ceil(CalcUpgrade(UpgradeSlotType::Cargo))),
            GetShipInventorySpace());
    } else if (inventoryType == InventoryType::HubInventory) {
        spaceLeft = InventoryBehaviour::GetAvailableSpaceLeft(
            HubInventory.HardSetProperty(), itemType, false,
            WarehouseStackSize.HardSetProperty() +
                _level.HardSetProperty() * WarehouseInventory::StackBonusPerLevel,
            0);
    }
    return spaceLeft >= amount;
}

int Account::GetShipInventorySpace() {
    PlayerShipData* ship = CurrentPlayerShipData();
    const auto& balance = Database::Instance()->GlobalStats;
    if (!ship || !balance) return 0;
    return engine::Mathf::RoundToInt(balance->ShipInventorySpace.Lerp(ship->InventorySpace));
}

void Account::AddInventoryItem(InventoryType inventoryType, const InventoryItem& item) {
    if (item.Type == ItemType::None) {
        engine::Log::Error(
            "ItemType.None means gold, this should be added directly to the currency");
        return;
    }
    const int amount = static_cast<int>(item.Amount);
    if (inventoryType == InventoryType::ShipInventory) {
        InventoryBehaviour::AddInventoryItem(
            ShipInventory.HardSetProperty(), item.Type, amount,
            static_cast<int>(std::ceil(CalcUpgrade(UpgradeSlotType::Cargo))), true,
            GetShipInventorySpace());
    } else if (inventoryType == InventoryType::HubInventory) {
        InventoryBehaviour::AddInventoryItem(
            HubInventory.HardSetProperty(), item.Type, amount,
            WarehouseStackSize.HardSetProperty() +
                _level.HardSetProperty() * WarehouseInventory::StackBonusPerLevel,
            false, 0);
    }
    HubEvents::ItemChanged(inventoryType, item.Type);
    HubEvents::ItemAmountChanged(inventoryType, std::make_shared<InventoryItem>(item));
}

void Account::RemoveInventoryItem(InventoryType inventoryType, const InventoryItem& item) {
    InventoryBehaviour::DeductInventoryItem(GetInventoryItem(inventoryType), item.Type,
                                            static_cast<int>(item.Amount),
                                            inventoryType == InventoryType::ShipInventory);
}

InventoryItemList& Account::GetInventoryItem(InventoryType inventoryType) {
    return inventoryType == InventoryType::ShipInventory ? ShipInventory.HardSetProperty()
                                                         : HubInventory.HardSetProperty();
}

// ---- death piles ----

void Account::DropInventoryOnDeath() {
    DropInventoryOnDeath(ShipInventory.HardSetProperty(), true);
}

void Account::DropInventoryOnDeath(const InventoryItemList& inventory, bool shipInventory) {
    // An empty hold leaves no pile, so it must not push an older pile off the map either.
    if (inventory.empty()) return;
    if (deathInventoryPiles.size() >= static_cast<std::size_t>(PlayerData::MAX_DEATH_ITEM_PILES)) {
        deathInventoryPiles.front()->OnCollect.RemoveAll(this);
        deathInventoryPiles.erase(deathInventoryPiles.begin());
        cachedInventories.erase(cachedInventories.begin());
    }
    StoredInventory stored;
    for (const auto& item : inventory) {
        if (item) stored.Inventory.push_back(std::make_shared<InventoryItem>(*item));
    }
    auto pile = std::make_shared<DeathInventoryPile>(
        stored.Inventory, PlayerData::MapLocationSaveData.Position,
        PlayerData::MapLocationSaveData.MissionMapState);
    cachedInventories.push_back(std::move(stored));
    pile->OnCollect.Add(this, &Account::RestoreShipInventoryFromDeathPile);
    deathInventoryPiles.push_back(std::move(pile));
    if (shipInventory) ShipInventory.HardSetProperty().clear();
}

std::shared_ptr<Account::DeathInventoryPile> Account::DeathPilePosition(int index) const {
    if (index < 0 || index >= DeathInventoryPileCount()) return nullptr;
    return deathInventoryPiles[index];
}

void Account::RestoreShipInventoryFromDeathPile() {
    for (int i = DeathInventoryPileCount() - 1; i >= 0; --i) {
        auto pile = deathInventoryPiles[i];
        if (!pile->Collected()) continue;
        // What fits goes into the hold; the rest stays in the pile for a later visit.
        for (auto& item : pile->Inventory) {
            int space = 0;
            InventoryHasSpace(InventoryType::ShipInventory, item->Type,
                              static_cast<int>(item->Amount), space);
            const int taken = std::clamp(space, 0, static_cast<int>(item->Amount));
            if (taken > 0)
                AddInventoryItem(InventoryType::ShipInventory, InventoryItem(item->Type, taken));
            item->Amount -= static_cast<float>(taken);
        }
        std::erase_if(pile->Inventory, [](const auto& item) { return item->Amount < 1.0f; });
        if (pile->Inventory.empty()) {
            pile->OnCollect.RemoveAll(this);
            deathInventoryPiles.erase(deathInventoryPiles.begin() + i);
            cachedInventories.erase(cachedInventories.begin() + i);
        } else {
            pile->ResetCollected();
            cachedInventories[i].Inventory = pile->Inventory;
        }
    }
}

// ---- ammunition ----

void Account::OnAmmoUsed(ProjectileType type, int amount) {
    if (amount < 1) return;
    auto& ammo = AmmoAmounts.HardSetProperty();
    if (type == ProjectileType::Cannonball) {
        ammo.Set(type, -1);
        return;
    }
    if (int* held = ammo.Find(type); held && *held > 0) *held = std::max(*held - amount, 0);
}

void Account::OnRequestAmmoAmounts(std::function<void(ProjectileType, int)> callback) {
    if (!callback) return;
    for (const auto& [type, name] : engine::EnumTraits<ProjectileType>::kValues)
        callback(type, OnRequestAmmoAmount(type));
}

int Account::OnRequestAmmoAmount(ProjectileType type) {
    const int* held = AmmoAmounts.HardSetProperty().Find(type);
    return held ? *held : 0;
}

void Account::AddAddAmmo(ProjectileType type, int amount) {
    auto& ammo = AmmoAmounts.Property();
    if (int* held = ammo.Find(type)) {
        *held += amount;
    } else {
        ammo.Set(type, amount);
    }
}

// ---- commanders and quests ----

CommanderDataObject* Account::CurrentCommander() {
    const auto& commanders = Database::Instance()->Commanders;
    const int index = CurrentCommandorIndex.HardSetProperty();
    if (index < 0 || index >= static_cast<int>(commanders.size())) return nullptr;
    return commanders[index].get();
}

void Account::UnlockCommandor(int index) {
    auto& unlocked = _unlockedCommandors.Property();
    if (std::find(unlocked.begin(), unlocked.end(), index) == unlocked.end()) {
        unlocked.push_back(index);
    }
    OnChanged.Invoke();
}

bool Account::CommandorUnlocked(int index) {
    const auto& unlocked = _unlockedCommandors.HardSetProperty();
    return std::find(unlocked.begin(), unlocked.end(), index) != unlocked.end();
}

Account::QuestList Account::GetQuestData() {
    return QuestData.HardSetProperty();
}

void Account::SetQuestData(const QuestList& quests, int count) {
    QuestList list;
    for (int i = 0; i < count && i < static_cast<int>(quests.size()); ++i)
        list.push_back(quests[i]);
    QuestData.SetProperty(std::move(list));
}
