#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/items/equipment/fitting/ItemSlot.h"

namespace engine {
class Text;
}

namespace Quorvale::Equipment {
class EquipmentData;
class ShopEquipmentStats;
}  // namespace Quorvale::Equipment

namespace Quorvale::Hub {

// One card of the equipment shop: the item's icon, type title, tier and price, and a face for
// the bought card.
class ShopEquipmentSlot : public Equipment::ItemSlot {
public:
    std::function<void(ShopEquipmentSlot&)> OnPurchaseClickedCallback;
    int Index = -1;
    engine::Ref<engine::GameObject> CardObject;           // shown while not bought
    engine::Ref<engine::GameObject> CardPurchasedObject;  // shown once bought
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> TierText;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<Equipment::ShopEquipmentStats> equipmentStats;

    // The card's item, none for another record.
    std::shared_ptr<Equipment::EquipmentData> EquipmentData() const { return equipmentData_; }

    void UpdateItem(const std::shared_ptr<Equipment::ItemData>& item) override;
    void Buy();
    void UpdateItemStats();
    void SetPurchased();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Equipment::EquipmentData> equipmentData_;
};

// A row of the equipment shop's list: a buy/select row whose tier button sends the player to the
// building's upgrade page.
class EquipListItem : public BuySelectListItem {
public:
    EquipListItem() { level = -1; }
    void OnLevelRequired() { HubEvents::OpenUpgradePage(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// The building page that sells equipment items as cards. Each card holds a generated item
// stored under "EquipmentShopUnlocks" + its index; the offer is restocked when the period since
// the stored restock time has passed (checked once a second of real time), or at once for a gem
// (which keeps the stored time) or a rewarded video. A restock draws each card's new item from
// the building's level. Buying a card pays five times the item's price in gold, marks it bought,
// adds the item to the player's owned equipment and grants its upgrade card through the
// treasure room.
class EquipsPage : public BuySelectListPage<std::string> {
public:
    enum class TimeType : int { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };
    static constexpr const char* kSaveID = "EquipmentShopUnlocks";

    bool BypassInheritenceBool = true;
    engine::Template ListItem;
    int TimeToResupply = 30;
    TimeType timeType = TimeType::Seconds;
    std::vector<engine::Ref<ShopEquipmentSlot>> slots;
    int amount = 1;
    engine::Template SlotTemplate;
    engine::Ref<engine::Transform> SlotParent;  // where new cards go
    engine::Ref<engine::Text> ResupplyTimerText;
    engine::Ref<engine::Transform> ShuffleWithGemsPos;
    engine::DateTime lastResupplyTime;
    std::vector<std::string> currentSeed;

    std::vector<std::string> ShopList() override { return GetAllShopItemSeeds(); }
    engine::Template ListItemTemplate() override { return ListItem; }
    std::string SaveID() override { return kSaveID; }

    void OpenShop();
    void OnBuyItem(ShopEquipmentSlot& card);
    bool CheckForShopResupply();
    void ResupplyAllShopItems(bool force, bool restartTimer);
    void ShuffleGems();
    void ShuffleAd();
    void ShuffleAdCallback();

    void SpawnSlots();
    void LoadAllShopItems();
    std::vector<std::string> GetAllShopItemSeeds();
    std::string LoadShopItem(int index, bool showNow);
    void SaveSlot(int index);
    void ResupplyShopItem(int index, bool force);
    void SaveLastResupplyTime();
    engine::DateTime LoadLastResupplyTime();

    // The save-store keys of a card and of the restock time.
    static std::string SlotKey(int index) { return kSaveID + std::to_string(index); }
    static std::string TimeKey() { return std::string(kSaveID) + "LastResupplyTime"; }
    // The remaining time as the timer shows it: "..." when none is left, else hh:mm:ss with
    // the hours of the day only.
    static std::string TimerText(engine::TimeSpan remaining);
    // The chest of the treasure room for a bought item of that rarity.
    static std::string ChestIdFor(int rarity);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Init() override;

private:
    double PeriodSeconds() const;
    float sinceCheck_ = 0.0f;  // s of real time since the last check
    bool timerRunning_ = false;
};

}  // namespace Quorvale::Hub
