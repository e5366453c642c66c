#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/serial/Dictionary.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/foundation/core/ObservableProperty.h"
#include "game/foundation/core/Singleton.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/InventoryType.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/profile/account/Gender.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/api/GeneratedQuest.h"
#include "game/quests/api/QuestData.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/api/SpecialType.h"
#include "game/ships/control/ThrottleType.h"
#include "game/worldmap/api/MissionMapState.h"
#include "game/worldmap/api/TreasureID.h"

class Database;
class CommanderDataObject;
class PlayerShipData;
class ShipStats;

// The player's one local profile: currencies, level and experience, the current ship and its
// equipped items, cargo and warehouse, quest indices and records, treasure maps, commanders,
// ammunition, special powers, the dynamic difficulty and a few settings. Every value lives in
// the save store under the profile's keys; a missing or unreadable value reads as its default
// (with a log line when a stored text could not be read), so loading never fails.
//
// Save moments: every change of gold or gems saves at once. The save triggers (scene load,
// app pause, focus loss, quit, a completed shop purchase) are armed by the first change of a
// saved value or the first save and stay armed for the run. The profile also turns the
// engine's pause, focus-loss and quit notices into the game's events.
class Account : public Singleton<Account> {
public:
    template <class T>
    using Observable = Quorvale::Tools::ObservableProperty<T>;
    using TreasureList = std::vector<TreasureID>;
    using QuestList = std::vector<std::shared_ptr<::QuestData>>;
    using GeneratedList = std::vector<std::shared_ptr<GeneratedQuestRecord>>;
    using SpecialPowerMap = engine::serial::Dictionary<SpecialType, int>;
    using AmmoMap = engine::serial::Dictionary<ProjectileType, int>;
    using UpgradeItemList = std::vector<std::shared_ptr<BaseUpgradeItem>>;

    // A cargo left behind where the ship was lost; collecting it on the map restores it.
    class DeathInventoryPile {
    public:
        DeathInventoryPile(InventoryItemList inventory, engine::Vector3 position,
                           ::MissionMapState missionMap)
            : Inventory(std::move(inventory)), Position(position), MissionMap(missionMap) {}

        engine::Event<> OnCollect;
        bool Collected() const { return _collected; }
        void Collect() {
            _collected = true;
            OnCollect.Invoke();
        }
        // Back on the map: the hold could not take all of its goods.
        void ResetCollected() { _collected = false; }

        InventoryItemList Inventory;
        engine::Vector3 Position;  // map coordinates
        ::MissionMapState MissionMap = ::MissionMapState::None;

    private:
        bool _collected = false;
    };
    struct StoredInventory {
        InventoryItemList Inventory;
    };

    static constexpr float PREMIUM_MODIFIER = 1.5f;
    static constexpr float EasyModeMinDynamicDifficulty = 0.5f;
    static constexpr float EasyModeMaxDynamicDifficulty = 20.0f;
    static constexpr float HardModeMinDynamicDifficulty = 1.5f;
    static constexpr float HardModeMaxDynamicDifficulty = std::numeric_limits<float>::infinity();
    static constexpr const char* MadePurchaseKey = "MadePurchaseKey";
    // The key of the special-power counts (bought with gems, so they are saved).
    static constexpr const char* SpecialPowerAmountsKey = "SpecialPowerAmounts";

    // ---- observable values, in the order of the saved-keys table ----
    CurrencyProperty HardCurrencyProperty{0, false, "Gold", CurrencyType::HardCurrency};
    CurrencyProperty IapCurrencyProperty{0, false, "Gems", CurrencyType::IAPCurrency};
    Observable<QuestList> QuestData;
    Observable<GeneratedList> generatedQuests;
    Observable<TreasureList> CollectedTreasures;
    Observable<TreasureList> ActiveTreasureMaps;
    Observable<InventoryItemList> ShipInventory;
    Observable<InventoryItemList> HubInventory;
    Observable<int> CameraZoomDistance{0};
    Observable<ThrottleType> _movementControls{ThrottleType::Wheel};
    Observable<int> WarehouseStackSize{0};
    Observable<std::string> CurrentShipId{"El_Gigante"};
    Observable<std::string> CurrentSailUpgradeId;
    Observable<std::string> CurrentGunUpgradeId;
    // The text form of every owned equipment item, fitted ones included. Kept under a key of
    // its own: the older "OwnedEquipment" is turned into materials by the save conversion.
    Observable<std::vector<std::string>> OwnedEquipment;
    static constexpr const char* OwnedEquipmentKey = "OwnedEquipmentItems";
    Observable<int> _currentMainQuestIndex{0};
    Observable<int> _currentStoryQuestIndex{0};
    Observable<std::vector<int>> ShownStoryLineReachedLevelNarrative;
    Observable<int> CurrentCommandorIndex{-1};
    Observable<std::vector<int>> _unlockedCommandors;
    Observable<int> _level{0};       // 0-based; shown as level + 1
    Observable<int> _experience{0};  // toward the next level
    Observable<SpecialPowerMap> SpecialPowerAmounts;
    Observable<AmmoMap> AmmoAmounts;  // -1 = unlimited
    Observable<std::string> PowerUpsData;
    Observable<Gender> QuartermasterGender{Gender::Male};

    // ---- plain fields ----
    std::vector<std::string> OwnedFirstMates;
    std::vector<std::shared_ptr<SkillUpgradeItem>> Skills;
    UpgradeItemList EquipedUpgradeItems;
    std::string ShopMenu = "Global/IAP";
    bool HardMode = false;
    int WinDefeatStreak = 0;  // > 0 a run of wins, < 0 a run of losses
    int WinDefeatValue = 0;   // accumulated difficulty, hundredths
    int adCooldown = 36000;   // seconds of play before adverts
    engine::Event<> OnChanged;
    engine::Event<int> OnXpGain;
    bool shouldSave = false;

    // ---- profile, saved keys and save triggers ----
    void Load();
    void Save();
    // Held while a claim pays and records that it was claimed: the store's saves wait, and at
    // its end the profile's values go into the store and everything reaches the save file in
    // one write, so that a game killed at any moment keeps the payment and the record together
    // or neither. Scopes nest: the outermost one writes.
    class ClaimWrite {
    public:
        ClaimWrite() = default;
        ~ClaimWrite();
        ClaimWrite(const ClaimWrite&) = delete;
        ClaimWrite& operator=(const ClaimWrite&) = delete;

    private:
        SecurePlayerPrefs::OneWrite write_;  // released after the destructor's body
    };
    void OnSavedPropertyChanged();
    void AccountChanged() { OnChanged.Invoke(); }
    // False on the first read of a run, true afterwards.
    bool SessionStarted();
    void LockSave() { _saveLocked = true; }
    void UnlockSave() { _saveLocked = false; }
    bool SaveLocked() const { return _saveLocked; }

    // ---- currencies, experience, difficulty ----
    int HardCurrency() { return HardCurrencyProperty.HardSetProperty(); }
    void SetHardCurrency(int value);
    int IAPCurrency() { return IapCurrencyProperty.HardSetProperty(); }
    void SetIAPCurrency(int value);
    virtual bool PurchaseItem(int value, CurrencyType currencyType);
    virtual bool PurchaseItem(int value, CurrencyType currencyType, engine::Vector3 UIPosition);

    int Level() { return _level.HardSetProperty(); }
    void SetLevel(int value) { _level.SetProperty(value); }
    int Experience();
    void GainExperience(int amount, bool ignorePremium = false, bool ignorePowerUp = false);
    int WouldGainXLevelForXP(int amount, bool ignorePremium = false, bool ignorePowerUp = false);
    int FinalXp(int baseXp, bool forPremium, bool withCrew);

    float DynamicDifficulty() const;
    void AddVictory();
    void AddDefeat();

    bool MadePurchase();
    void SetMadePurchase(bool value);
    bool NoAds();

    // ---- ship, equipment, cargo, ammunition ----
    PlayerShipData* CurrentPlayerShipData();
    void SetCurrentPlayerShipData(PlayerShipData* data) { _PlayerShipData = data; }
    // The current ship's save record: the live record of the current ship's content.
    std::shared_ptr<ShipStats> CurrentShipSaveData();
    void UpdateStats();
    float CalcUpgrade(UpgradeSlotType slotType);
    int GetItemLevel();
    ThrottleType MovementControls() { return _movementControls.HardSetProperty(); }

    void EquipUpgradeItem(std::shared_ptr<BaseUpgradeItem> item);
    std::shared_ptr<BaseUpgradeItem> GetEquipedUpgradeItemBySlot(UpgradeSlot slot) const;
    std::shared_ptr<SkillUpgradeItem> GetSkillModifier(SkillNames skill) const;
    void GetSkillModifiers(SkillNames first, SkillNames second, float& firstValue,
                           float& secondValue) const;
    // The combined stat record of the equipped items (and the ship's own assets); with
    // `addBuff` the low-level bonus (1.5 at level 0 down to 1 at level 15).
    std::shared_ptr<StatsModifierData> GetPlayerStats(bool includeShip, bool addBuff);
    std::shared_ptr<StatsModifierData> GetNetworkStatsModifiers();
    // From `MaxBonus` at level 0 linearly down to 1 at `EndLevel` and above.
    float GetPlayerLowLevelBonus(int EndLevel, float MaxBonus);

    int GetItemCount(InventoryType inventoryType, ItemType itemType);
    bool InventoryHasSpace(InventoryType inventoryType, ItemType itemType, int amount);
    bool InventoryHasSpace(InventoryType inventoryType, ItemType itemType, int amount,
                           int& spaceLeft);
    int GetShipInventorySpace();
    void AddInventoryItem(InventoryType inventoryType, const InventoryItem& item);
    void RemoveInventoryItem(InventoryType inventoryType, const InventoryItem& item);
    InventoryItemList& GetInventoryItem(InventoryType inventoryType);

    void DropInventoryOnDeath();
    void DropInventoryOnDeath(const InventoryItemList& inventory, bool shipInventory);
    int DeathInventoryPileCount() const { return static_cast<int>(deathInventoryPiles.size()); }
    std::shared_ptr<DeathInventoryPile> DeathPilePosition(int index) const;
    void RestoreShipInventoryFromDeathPile();

    void OnAmmoUsed(ProjectileType type, int amount);
    void OnRequestAmmoAmounts(std::function<void(ProjectileType, int)> callback);
    int OnRequestAmmoAmount(ProjectileType type);
    void AddAddAmmo(ProjectileType type, int amount);

    CommanderDataObject* CurrentCommander();
    void UnlockCommandor(int index);
    bool CommandorUnlocked(int index);

    int CurrentMainQuestIndex() { return _currentMainQuestIndex.HardSetProperty(); }
    void SetCurrentMainQuestIndex(int value) { _currentMainQuestIndex.SetProperty(value); }
    int CurrentStoryQuestIndex() { return _currentStoryQuestIndex.HardSetProperty(); }
    void SetCurrentStoryQuestIndex(int value) { _currentStoryQuestIndex.SetProperty(value); }
    QuestList GetQuestData();
    // The records of the first `count` quests become the stored list.
    void SetQuestData(const QuestList& quests, int count);

    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    // The app is ending: the quit notice (and so the quit save) goes out now, while every
    // service the save needs still lives; the destruction that follows raises it no more.
    void OnApplicationQuit() override;

protected:
    void Ini() override;

private:
    void SubscribeToSaveTriggers();
    void OnDataLoaded();
    void OpenShopFor(CurrencyType type);
    void SetMovementControl(int controls);
    void LoadAmmo();
    // The skill list: the saved "Skills" list, else the catalogue's first four skills.
    void LoadSkills(const Database& db);
    void RepairTreasures();
    float DifficultyMax() const;
    float DifficultyMin() const;

    bool _saveLocked = false;
    bool _generatedQuestsAbsent = true;  // no generated-quest list was stored
    bool sessionStarted = false;
    int _madePurchase = -1;  // -1: not yet known
    int _noAds = -1;
    PlayerShipData* _PlayerShipData = nullptr;
    bool quitAnnounced_ = false;
    std::vector<float> _stats;  // absent until first computed
    int _itemLevel = 0;
    std::vector<std::shared_ptr<DeathInventoryPile>> deathInventoryPiles;
    std::vector<StoredInventory> cachedInventories;
};
