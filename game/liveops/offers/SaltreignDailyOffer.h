#pragma once

#include <string>
#include <vector>

#include "game/liveops/offers/DailyOffer.h"

// One product of the tiered offer, drawn only from the shipyard tier it names on.
struct TierOffer {
    std::string ProductId;
    int TierRestriction = 0;
    SALTREIGN_FIELDS(ProductId, TierRestriction)
};

// The tiered daily offer: each run draws one of the tier offers that the player's highest
// shipyard tier unlocks, never the one of the run before while another is left. Nothing is on
// offer on the first level.
class SaltreignDailyOffer : public DailyOffer {
public:
    std::vector<TierOffer> TierOffers;
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.SpecialOffers.SaltreignDailyOffer", DailyOffer,
                             TierOffers)

    bool IsProductPurchased(const std::vector<std::string>&) const override { return false; }
    IAPProduct* GetProduct() override;

protected:
    std::string KeyPrefix() const override { return "SaltreignDailyOffer"; }
    void SetNewIAPProduct(int index) override;
};
