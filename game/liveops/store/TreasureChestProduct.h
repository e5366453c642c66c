#pragma once

#include <vector>

#include "game/economy/api/TreasureInfo.h"
#include "game/liveops/store/DefaultProduct.h"

// Chests for money, shown with a discount and a crossed-out old price.
class TreasureChestProduct : public DefaultProduct, public ISpecialOffer {
public:
    std::vector<TreasureInfo> Treasures;
    int DiscountAmount = 0;         // percent
    float OldPriceModifier = 0.0f;  // price -> old price
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.Products.TreasureChestProduct", DefaultProduct,
                             Treasures, DiscountAmount, OldPriceModifier)

    std::string GetOldPrice() const override;
    float Discount() const override { return static_cast<float>(DiscountAmount); }

protected:
    void ProductPurchase() override;
};

// The crossed-out old price of `product`: its store price (or fixed price) times `modifier`,
// in whole hundredths (halves to even), as text.
std::string OldPriceText(const DefaultProduct& product, float modifier);
