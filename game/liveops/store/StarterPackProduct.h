#pragma once

#include <string>
#include <vector>

#include "game/economy/api/TreasureInfo.h"
#include "game/liveops/store/AmmoType.h"
#include "game/liveops/store/DefaultProduct.h"

// The starter pack: ship products completed with it, gold, gems, ammunition and chests.
class StarterPackProduct : public DefaultProduct {
public:
    bool BestOffer = false;
    int HardCurrency = 0;  // gold
    int IAPCurrency = 0;   // gems
    std::vector<AmmoType> Ammo;
    std::vector<TreasureInfo> Treasures;
    std::string DiscountUIText;
    std::string SelectedSprite;
    std::vector<std::string> Ships;  // ship product ids
    SALTREIGN_RECORD_DERIVED("Gunmere.IAP.StarterPackProduct", DefaultProduct, BestOffer,
                             HardCurrency, IAPCurrency, Ammo, Treasures, DiscountUIText,
                             SelectedSprite, Ships)

protected:
    void ProductPurchase() override;
};
