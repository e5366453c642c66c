#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}
namespace Quorvale::Garage {
class GarageMenu;
class GarageSelectionHandler;
}  // namespace Quorvale::Garage

namespace content {

// The shop (content/prefabs/UI/Shop.cpp): the menu "Global/IAP" that the currency counters and
// the harbour open, its pages and cards, and the shipyard's ship card.
//
//   Global/IAP   the pages "Offers", "Gems", "Gold", "Chests", "Specials", "Premium" (selected
//                by index) with the tab buttons "ShopTab<page>", the purse "Purse" (gold and
//                gems, CurrencyIcons.h) and "Back". Gems: a paged list (three a page) of gem
//                cards named after their products, the preview "GemPreview" with "GemBuy",
//                "GemsPrev", "GemsNext" and "GemsPage". Gold: the gold cards. Chests: the chest
//                cards. Specials: the ship cards (paged four at a time, "ShipsLeft",
//                "ShipsRight", "ShipsPage") and the turntable "ShipTurntable" with its swipe
//                area. Holiday dressing on the title.
//   Shop/GemCard, Shop/GoldCard, Shop/ChestCard, Shop/ShipCard   the card templates
struct Shop {
    static constexpr const char* kMenu = "Global/IAP";
    static constexpr const char* kHubButton = "ShopButton";
    static constexpr int kGemsPage = 1;
    static constexpr int kGoldPage = 2;
    static constexpr int kChestsPage = 3;

    // The harbour's shop button under `parent`: opens the shop on its gems page.
    static void PlaceHubButton(engine::Transform* parent, engine::Vector2 position);
    // The shipyard's ship card "ShipCard" (gold or gems, with its buy control "ShipCardBuy") on
    // the purchase panel of `selection`, bound to the shown ship with the panel's gold price,
    // and the real-money button "ShipStoreBuy" following the carousel `garage`.
    static void PlaceShipyardCards(engine::Transform* menu, Quorvale::Garage::GarageMenu* garage,
                                   Quorvale::Garage::GarageSelectionHandler& selection);
};

}  // namespace content
