#pragma once

#include <memory>

#include "game/hub/market/MarketBuyPage.h"

namespace Quorvale::Hub {

// The market's sell page: the buy page's cart and totals, turned round. The cart holds what
// leaves the warehouse or the hold, the prices are the sell tab's (the curve read at 1 -
// affinity) and a sale pays the cart's price in gold (raising the economy's sale event, which
// the trading achievement counts), takes the goods, lowers what the market still takes and
// saves it. Every header reads open.
class MarketSellPage : public MarketBuyPage {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override;

    void OnClickBuy() override;

protected:
    void MenuUpdate() override;
    bool OnSelect(int index, bool forceUpdate) override;
    void SetListdata(MarketResourceItem* row, int index) override;
    // Goods into the sell cart leave the inventory.
    int LoadStep(int amount) const override { return -amount; }
    int CalcItemPrice(const ::ItemStats& stats, const MarketBuyTab::MarketItem& item) override;
    void CalcAllAmounts() override;
    void UpdateBuyButton() override;
    int GetAvailableSlots() override;

    std::shared_ptr<MarketBuyTab> _marketBuyTab;
};

}  // namespace Quorvale::Hub
