#pragma once

#include <string>

#include "game/liveops/store/DefaultProduct.h"

// A gold pack, bought with gems; its gold follows the player's level.
class HardCurrencyProduct : public DefaultProduct {
public:
    std::string DiscountUIText;
    float BonusMultiplier = 1.0f;
    SALTREIGN_RECORD_DERIVED("Gunmere.IAP.HardCurrencyProduct", DefaultProduct, DiscountUIText,
                             BonusMultiplier)

    // The gold the pack grants now: BonusMultiplier x (IAPCurrencyPrice x the level's gold
    // x 5 / 200), rounded halves to even.
    int Amount() const;
    static int AmountAt(int level, int gemPrice, float bonusMultiplier);

protected:
    void ProductPurchase() override;
};
