#include "game/worldmap/mapscene/special/TravellingMerchantItemData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/economy/api/TreasureChest.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/wheel/SpinTheWheelBase.h"
#include "game/foundation/content/Database.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/IAPProduct.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/ProjectileData.h"

namespace MissionMap::TravelingMerchant {

using Wheel = Quorvale::SpinTheWheel::SpinTheWheelBase;

void TravellingMerchantItemData::Pay(engine::Vector3 position, PaymentInfo& payment,
                                     std::function<void()> paid, std::function<void()> fail) {
    if (payment.Currency == ::Currency::None) {
        // Such a price is never paid: the purchase fails rather than waiting for ever.
        engine::Log::Warning("A travelling merchant offer has a price without a currency");
        if (fail) fail();
        return;
    }
    payment.Buy(position, std::move(paid), std::move(fail));
}

std::shared_ptr<SpriteAsset> TravellingMerchantAmmoItem::GetIcon(
    const TravelingMerchantCardSaveData&) const {
    Database* db = Database::UnSafeInstance();
    const ProjectileData* data = db ? db->GetProjectile(Type) : nullptr;
    return data ? data->AmmoIcon : nullptr;
}

std::string TravellingMerchantAmmoItem::GetName(const TravelingMerchantCardSaveData&) const {
    Database* db = Database::UnSafeInstance();
    const ProjectileData* data = db ? db->GetProjectile(Type) : nullptr;
    if (!data) return {};
    return data->LocalizedName.empty()
               ? data->Name
               : engine::LocalizationManager::GetTranslation(data->LocalizedName);
}

void TravellingMerchantAmmoItem::OnPurchased(engine::Vector3 position, PaymentInfo& payment,
                                             std::function<void()> complete,
                                             std::function<void()> fail) {
    const ProjectileType type = Type;
    const int amount = Amount;
    Pay(
        position, payment,
        [type, amount, complete] {
            if (Account* account = Account::UnSafeInstance()) account->AddAddAmmo(type, amount);
            complete();
        },
        std::move(fail));
}

namespace {
const TreasureChest* Chest(const std::string& name) {
    auto catalogue = TreasureCatalogue::Global();
    return catalogue ? catalogue->GetTreasureChest(name) : nullptr;
}
}  // namespace

std::shared_ptr<SpriteAsset> TravellingMerchantChestItem::GetIcon(
    const TravelingMerchantCardSaveData&) const {
    const TreasureChest* chest = Chest(Name);
    return chest ? chest->Icon : nullptr;
}

std::string TravellingMerchantChestItem::GetName(const TravelingMerchantCardSaveData&) const {
    const TreasureChest* chest = Chest(Name);
    return chest ? engine::LocalizationManager::GetTranslation(chest->NameLocalization)
                 : std::string();
}

void TravellingMerchantChestItem::OnPurchased(engine::Vector3 position, PaymentInfo& payment,
                                              std::function<void()> complete,
                                              std::function<void()> fail) {
    TreasureInfo info;
    info.Name = Name;
    info.Amount = Amount;
    Pay(
        position, payment,
        [info, complete] { TreasureSceneLoaderUI::OpenTreasure(info, complete); }, std::move(fail));
}

std::string TravellingMerchantFreeSpinsItem::GetName(const TravelingMerchantCardSaveData&) const {
    return engine::LocalizationManager::GetTranslation(DailySpinsName);
}

void TravellingMerchantFreeSpinsItem::OnPurchased(engine::Vector3 position, PaymentInfo& payment,
                                                  std::function<void()> complete,
                                                  std::function<void()> fail) {
    const bool premium = Premium_();
    const int amount = Amount;
    Pay(
        position, payment,
        [premium, amount, complete] {
            const char* key = premium ? Wheel::kIAPSpinsKey : Wheel::kSpinCountKey;
            SecurePlayerPrefs::SetInt(key, SecurePlayerPrefs::GetInt(key, 2) + amount);
            Wheel::ReloadLiveWheel(premium);
            SecurePlayerPrefs::Save();
            complete();
        },
        std::move(fail));
}

std::string TravellingMerchantGemItem::GetName(const TravelingMerchantCardSaveData&) const {
    return engine::LocalizationManager::GetTranslation(GemName);
}

void TravellingMerchantGemItem::OnPurchased(engine::Vector3 position, PaymentInfo& payment,
                                            std::function<void()> complete,
                                            std::function<void()> fail) {
    const bool store = payment.Currency == ::Currency::IAP;
    const int amount = Amount;
    Pay(
        position, payment,
        [store, amount, position, complete] {
            if (Account* account = Account::UnSafeInstance()) {
                // A store product grants its own gems: only their flight is shown.
                if (store)
                    account->IapCurrencyProperty.PlayCurrencyFx(amount, position);
                else
                    account->IapCurrencyProperty.AddCurrency(amount, position);
            }
            engine::tween::Tweens::DelayedCall(1.0f, complete, true);
        },
        std::move(fail));
}

std::string TravellingMerchantIAPItem::GetName(const TravelingMerchantCardSaveData&) const {
    IAPProduct* product = IAPManager::GetProduct(Id);
    return product && product->product ? product->product->metadata.localizedTitle : std::string();
}

bool TravellingMerchantIAPItem::CanShow(const TravelingMerchantCardSaveData&) const {
    IAPProduct* product = IAPManager::GetProduct(Id);
    return !product || product->productType == ::ProductType::Consumable;
}

void TravellingMerchantIAPItem::OnPurchased(engine::Vector3 position, PaymentInfo& payment,
                                            std::function<void()> complete,
                                            std::function<void()> fail) {
    const bool store = payment.Currency == ::Currency::IAP;
    const std::string id = Id;
    Pay(
        position, payment,
        [store, id, complete] {
            if (!store) {
                if (IAPProduct* product = IAPManager::GetProduct(id)) product->OnProductPurchase();
            }
            complete();
        },
        std::move(fail));
}

std::size_t TravellingMerchantData::DealIndex(const TravelingMerchantSaveData* visit) const {
    if (!visit || TravellingMerchantItemData.empty()) return 0;
    const double n = static_cast<double>(TravellingMerchantItemData.size());
    const double index = std::nearbyint(static_cast<double>(visit->RandomDeal) * n);
    return static_cast<std::size_t>(std::clamp(index, 0.0, n - 1.0));
}

void RegisterTravellingMerchantKinds() {
    engine::Resources::RegisterType<TravellingMerchantData>();
    engine::Resources::RegisterType<TravellingMerchantAmmoItem>();
    engine::Resources::RegisterType<TravellingMerchantChestItem>();
    engine::Resources::RegisterType<TravellingMerchantFreeSpinsItem>();
    engine::Resources::RegisterType<TravellingMerchantPremiumSpinsItem>();
    engine::Resources::RegisterType<TravellingMerchantGemItem>();
    engine::Resources::RegisterType<TravellingMerchantIAPItem>();
}

}  // namespace MissionMap::TravelingMerchant
