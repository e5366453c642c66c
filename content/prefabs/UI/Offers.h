#pragma once

#include "engine/core/Transform.h"

// The special offers' content: the full-screen offer screens (one per product of the tiered
// daily offer, the default screen, the daily offer's own and the starter pack's), the service
// that opens them after counted events, and the harbour's daily offer card.
namespace content::Offers {

// The daily offer's card on the harbour's main menu `main`, with the purchase message.
void PlaceHub(engine::Transform* main);

}  // namespace content::Offers
