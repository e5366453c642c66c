/*
 * Extends the common product record with a gem amount and a list of treasures, and replaces the
 * empty purchase hook of its base with its own.
 */
#pragma once

#include <string>
#include <vector>

#include "game/economy/api/TreasureInfo.h"
#include "game/liveops/store/DefaultProduct.h"

// A gem pack.
class IAPCurrencyProduct : public DefaultProduct {
public:
    std::string DiscountUIText;
    int Amount = 0;  // gems
    bool IsSpecialOffer = false;
    std::vector<TreasureInfo> Treasures;
    SALTREIGN_RECORD_DERIVED("Gunmere.IAP.IAPCurrencyProduct", DefaultProduct, DiscountUIText,
                             Amount, IsSpecialOffer, Treasures)

protected:
    void ProductPurchase() override;
};
