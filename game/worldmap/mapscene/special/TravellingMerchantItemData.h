#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Vector3.h"
#include "game/economy/core/PaymentInfo.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/ships/api/ProjectileType.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"

namespace MissionMap::TravelingMerchant {

// One offer of the travelling merchant (a content record; its kinds below say what buying it
// grants). Premium is the price charged; Normal's currency None marks a premium-only offer.
// Only a Limit of 1 or more makes an offer buyable (the default -1 and 0 are sold out).
class TravellingMerchantItemData : public engine::ContentRecord {
public:
    std::string _id;  // key of the offer's purchase counter in the visit
    PaymentInfo Normal;
    PaymentInfo Premium;
    int Limit = -1;  // purchases per visit

    SALTREIGN_RECORD("MissionMap.TravelingMerchant.TravellingMerchantItemData", _id, Normal,
                     Premium, Limit)

    const std::string& id() const { return _id; }
    virtual std::shared_ptr<SpriteAsset> GetIcon(const TravelingMerchantCardSaveData&) const {
        return nullptr;
    }
    virtual std::string GetName(const TravelingMerchantCardSaveData&) const { return {}; }
    virtual int GetAmount(const TravelingMerchantCardSaveData&) const { return 0; }
    virtual bool CanShow(const TravelingMerchantCardSaveData&) const { return true; }
    bool IsOutOfStock(const TravelingMerchantCardSaveData& card) const {
        return Limit < 0 || card.PurchasedCount >= Limit;
    }
    // Pays `payment` and, once paid, grants the offer and calls `complete`; a refused payment
    // calls `fail`. A price without a currency fails at once (it can never be paid).
    virtual void OnPurchased(engine::Vector3 position, PaymentInfo& payment,
                             std::function<void()> complete, std::function<void()> fail) {
        Pay(
            position, payment, [complete] { complete(); }, std::move(fail));
    }

protected:
    static void Pay(engine::Vector3 position, PaymentInfo& payment, std::function<void()> paid,
                    std::function<void()> fail);
};

class TravellingMerchantAmmoItem : public TravellingMerchantItemData {
public:
    ProjectileType Type = ProjectileType::Cannonball;
    int Amount = 1;
    SALTREIGN_RECORD_DERIVED("MissionMap.TravelingMerchant.TravellingMerchantAmmoItem",
                             TravellingMerchantItemData, Type, Amount)

    std::shared_ptr<SpriteAsset> GetIcon(const TravelingMerchantCardSaveData&) const override;
    std::string GetName(const TravelingMerchantCardSaveData&) const override;
    int GetAmount(const TravelingMerchantCardSaveData&) const override { return Amount; }
    void OnPurchased(engine::Vector3 position, PaymentInfo& payment, std::function<void()> complete,
                     std::function<void()> fail) override;
};

class TravellingMerchantChestItem : public TravellingMerchantItemData {
public:
    std::string Name;  // the chest kind's id
    int Amount = 1;
    SALTREIGN_RECORD_DERIVED("MissionMap.TravelingMerchant.TravellingMerchantChestItem",
                             TravellingMerchantItemData, Name, Amount)

    std::shared_ptr<SpriteAsset> GetIcon(const TravelingMerchantCardSaveData&) const override;
    std::string GetName(const TravelingMerchantCardSaveData&) const override;
    int GetAmount(const TravelingMerchantCardSaveData&) const override { return Amount; }
    void OnPurchased(engine::Vector3 position, PaymentInfo& payment, std::function<void()> complete,
                     std::function<void()> fail) override;
};

class TravellingMerchantFreeSpinsItem : public TravellingMerchantItemData {
public:
    std::string DailySpinsName = "Daily Spins/Daily Spins";  // localisation key
    std::shared_ptr<SpriteAsset> Icon;
    int Amount = 1;
    int MaxCost = 0;
    SALTREIGN_RECORD_DERIVED("MissionMap.TravelingMerchant.TravellingMerchantFreeSpinsItem",
                             TravellingMerchantItemData, DailySpinsName, Icon, Amount, MaxCost)

    std::shared_ptr<SpriteAsset> GetIcon(const TravelingMerchantCardSaveData&) const override {
        return Icon;
    }
    std::string GetName(const TravelingMerchantCardSaveData&) const override;
    int GetAmount(const TravelingMerchantCardSaveData&) const override { return Amount; }
    void OnPurchased(engine::Vector3 position, PaymentInfo& payment, std::function<void()> complete,
                     std::function<void()> fail) override;

protected:
    // The save-store counter the spins go to, and whether it is the premium wheel's.
    virtual bool Premium_() const { return false; }
};

class TravellingMerchantPremiumSpinsItem : public TravellingMerchantFreeSpinsItem {
public:
    SALTREIGN_RECORD_DERIVED("MissionMap.TravelingMerchant.TravellingMerchantPremiumSpinsItem",
                             TravellingMerchantFreeSpinsItem)

protected:
    bool Premium_() const override { return true; }
};

class TravellingMerchantGemItem : public TravellingMerchantItemData {
public:
    std::shared_ptr<SpriteAsset> Icon;
    std::string GemName = "Header/Gems";  // localisation key
    int Amount = 1;
    SALTREIGN_RECORD_DERIVED("MissionMap.TravelingMerchant.TravellingMerchantGemItem",
                             TravellingMerchantItemData, Icon, GemName, Amount)

    std::shared_ptr<SpriteAsset> GetIcon(const TravelingMerchantCardSaveData&) const override {
        return Icon;
    }
    std::string GetName(const TravelingMerchantCardSaveData&) const override;
    int GetAmount(const TravelingMerchantCardSaveData&) const override { return Amount; }
    void OnPurchased(engine::Vector3 position, PaymentInfo& payment, std::function<void()> complete,
                     std::function<void()> fail) override;
};

class TravellingMerchantIAPItem : public TravellingMerchantItemData {
public:
    std::string Id;  // store product id
    SALTREIGN_RECORD_DERIVED("MissionMap.TravelingMerchant.TravellingMerchantIAPItem",
                             TravellingMerchantItemData, Id)

    std::string GetName(const TravelingMerchantCardSaveData&) const override;
    bool CanShow(const TravelingMerchantCardSaveData&) const override;
    void OnPurchased(engine::Vector3 position, PaymentInfo& payment, std::function<void()> complete,
                     std::function<void()> fail) override;
};

// One deal: the offers of a visit, in display order.
struct TravellingMerchantItems {
    std::string Id;
    std::vector<std::shared_ptr<TravellingMerchantItemData>> ItemData;
    SALTREIGN_RECORD("MissionMap.TravelingMerchant.TravellingMerchantItems", Id, ItemData)
};

// The merchant's deals, in authored order (a content record).
class TravellingMerchantData : public engine::ContentRecord {
public:
    std::vector<TravellingMerchantItems> TravellingMerchantItemData;
    SALTREIGN_RECORD("MissionMap.TravelingMerchant.TravellingMerchantData",
                     TravellingMerchantItemData)

    // The deal a visit's RandomDeal picks: round(RandomDeal x count), halves to even, within
    // the list; 0 without a visit.
    std::size_t DealIndex(const TravelingMerchantSaveData* visit) const;
};

// Registers the merchant's content record kinds with the content reader (again: nothing).
void RegisterTravellingMerchantKinds();

}  // namespace MissionMap::TravelingMerchant
