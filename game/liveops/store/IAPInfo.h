#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/RecordFields.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/store/IAPProduct.h"

// The catalogue of every product and special offer of the game (content asset
// "Quorvale/IAP"). Lookups never throw: an unknown id gives none.
class IAPInfo : public engine::ContentRecord {
public:
    std::vector<std::shared_ptr<IAPProduct>> IAPProducts;          // each an asset path
    std::vector<std::shared_ptr<SpecialOfferBase>> SpecialOffers;  // each an asset path
    bool ShowDebugLogs = false;
    bool TestMode = false;  // obeyed only by development builds
    int TestVersion = 0;
    SALTREIGN_RECORD("Quorvale.IAP.IAPInfo", IAPProducts, SpecialOffers, ShowDebugLogs, TestMode,
                     TestVersion)

    static constexpr const char* kPath = "Quorvale/IAP";
    // The catalogue asset, or none. Registers every product kind first.
    static std::shared_ptr<IAPInfo> LoadIAPInfo();
    static void RegisterProductTypes();

    // The first product whose id equals `id` with letter case ignored.
    IAPProduct* GetIAPProduct(const std::string& id) const;
    // The products whose id equals one of `ids` exactly, in catalogue order.
    std::vector<IAPProduct*> GetAllProducts(const std::vector<std::string>& ids) const;
    std::vector<IAPProduct*> GetProductGroup(const std::string& groupName) const;
    // The first offer whose id equals `id` exactly.
    SpecialOfferBase* GetSpecialOffer(const std::string& id) const;
    // The offers of exactly class T, in catalogue order.
    template <class T>
    std::vector<T*> GetSpecialOffers() const {
        std::vector<T*> out;
        for (const auto& o : SpecialOffers) {
            if (o && typeid(*o) == typeid(T)) out.push_back(static_cast<T*>(o.get()));
        }
        return out;
    }
    // The products of exactly class T (not its subclasses), in catalogue order.
    template <class T>
    std::vector<T*> GetIAPProducts() const {
        std::vector<T*> out;
        for (const auto& p : IAPProducts) {
            if (p && typeid(*p) == typeid(T)) out.push_back(static_cast<T*>(p.get()));
        }
        return out;
    }
};
