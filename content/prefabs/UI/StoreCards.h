#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace content {

// The shop's smaller store pieces (content/prefabs/UI/StoreCards.cpp), each placed by one call
// of the page or menu that holds it.
//
//   Offers page    "RandomOfferCard" (one of the running offers, drawn each time the page
//                  shows, with "RandomOfferPrice") and the remote-chosen layout of the admiral's
//                  package, "TrapOfferPlain" or "TrapOfferBanner" (the remote value
//                  "TrapOfferLayout": 0 or 1), each with its price label "TrapOfferPrice" and
//                  its buy button "TrapOfferBuy".
//   Chests page    the chest turntable "ChestTurntable": a swipe on "ChestSwipe" turns its pivot
//                  "ChestPivot".
//   Premium page   the Rising Sun's card "RisingSunDeal", gone once the ship or the starter pack
//                  (which carries it) is owned, and the badge "RisingSunOwned" that shows once
//                  the ship is owned.
//   Settings       "RestorePurchasesButton", where the store can restore purchases (Apple).
struct StoreCards {
    static constexpr const char* kTrapOfferKey = "TrapOfferLayout";

    static void PlaceOffersPage(engine::Transform* page);
    static void PlaceChestTurntable(engine::Transform* page);
    static void PlacePremiumPage(engine::Transform* page);
    static void PlaceRestoreButton(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace content
