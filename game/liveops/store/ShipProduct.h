/*
 * Describes a ship for sale as a content record and orders it among the other products. Its
 * completion grants the ship first, then gold and gems, ammunition and chests.
 */
#pragma once

#include <string>
#include <vector>

#include "game/economy/api/CurrencyType.h"
#include "game/economy/api/TreasureInfo.h"
#include "game/liveops/store/AmmoType.h"
#include "game/liveops/store/DefaultProduct.h"

// A ship with extras; it sorts by tier, then currency, then price.
class ShipProduct : public DefaultProduct, public ISpecialOffer {
public:
    int DiscountAmount = 0;         // percent
    float OldPriceModifier = 0.0f;  // price -> old price
    int AdditionalGold = 0;
    int AdditionalGems = 0;
    std::vector<AmmoType> AdditionalAmmo;
    std::vector<TreasureInfo> Treasures;
    // Names the ship in the ship database and in the hub's unlock; it is not the product id.
    std::string ShipName;
    bool FullyUpgraded = false;
    ::CurrencyType CurrencyType = ::CurrencyType::HardCurrency;
    // Counted in CurrencyType, and charged by the ship card before the product completes.
    int CurrencyAmount = 0;
    // Compared with the highest tier reached; an equal tier is enough.
    int TierRequirement = 0;
    SALTREIGN_RECORD_DERIVED("Gunmere.IAP.ShipProduct", DefaultProduct, DiscountAmount,
                             OldPriceModifier, AdditionalGold, AdditionalGems, AdditionalAmmo,
                             Treasures, ShipName, FullyUpgraded, CurrencyType, CurrencyAmount,
                             TierRequirement)

    int CustomSortOrder() const override;
    std::string GetOldPrice() const override;
    float Discount() const override { return static_cast<float>(DiscountAmount); }

protected:
    void ProductPurchase() override;
};
