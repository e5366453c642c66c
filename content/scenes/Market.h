#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace content {

// The harbour's goods market (content/scenes/Market.cpp), placed by the hub's scenes.
//
//   in "Hub":           the building "Market" (a Building over the market record's level models
//                       "Hub/Market_0" .. "Hub/Market_2")
//   in "HubEssentials": the building button "MarketButton" (opens "ShopMenu" on the market)
//   "Hub/MarketPage":   the market's page: tabs "MarketBuyTab" and "MarketSellTab" over the pages
//                       "MarketBuyPage" and "MarketSellPage"; each page: the goods list
//                       "MarketList" (tier headers "Hub/MarketTier", rows "Hub/MarketRow" named
//                       "MarketRow_<goods kind>", on the sell page "Hub/MarketSellRow" named
//                       "MarketSellRow_<goods kind>"), the trade panel "TradePanel" ("AmountUp",
//                       "AmountDown", "AddAll", "RemoveAll"), the inventory toggle "ToWarehouse" /
//                       "ToShip", the trade button "MarketTrade" and the hold's "ShipHold" and
//                       "ShipSlots"
struct MarketScenes {
    static constexpr const char* kMarket = "hub/Market";  // the building record
    static constexpr const char* kPage = "Hub/MarketPage";
    static constexpr const char* kRow = "Hub/MarketRow";
    static constexpr const char* kSellRow = "Hub/MarketSellRow";
    static constexpr const char* kTier = "Hub/MarketTier";

    // The building, in the harbour scene.
    static void PlaceBuilding();
    // The building button, under `buttons` in the interface scene.
    static void PlaceButton(engine::Transform* buttons);
};

}  // namespace content
