#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/RecordFields.h"
#include "game/liveops/store/IAPProduct.h"

// The catalogue of every product of the game (content asset "Quorvale/IAP"). Lookups never
// throw: an unknown id gives none. The special offers join it with the offer base (comes with
// Special offers: the offer base, daily and tiered, global and remote-configured, spender
// tiers).
class IAPInfo : public engine::ContentRecord {
public:
    std::vector<std::shared_ptr<IAPProduct>> IAPProducts;  // each an asset path
    bool ShowDebugLogs = false;
    bool TestMode = false;  // obeyed only by development builds
    int TestVersion = 0;
    SALTREIGN_RECORD("Quorvale.IAP.IAPInfo", IAPProducts, ShowDebugLogs, TestMode, TestVersion)

    static constexpr const char* kPath = "Quorvale/IAP";
    // The catalogue asset, or none. Registers every product kind first.
    static std::shared_ptr<IAPInfo> LoadIAPInfo();
    static void RegisterProductTypes();

    // The first product whose id equals `id` with letter case ignored.
    IAPProduct* GetIAPProduct(const std::string& id) const;
    // The products whose id equals one of `ids` exactly, in catalogue order.
    std::vector<IAPProduct*> GetAllProducts(const std::vector<std::string>& ids) const;
    std::vector<IAPProduct*> GetProductGroup(const std::string& groupName) const;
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
