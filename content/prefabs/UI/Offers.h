#pragma once

#include "engine/core/Transform.h"

// The special offers' content: the full-screen offer screens (one per product of the tiered
// daily offer, the default screen, the daily offer's own and the starter pack's), the service
// that opens them after counted events, and the harbour's offer panels.
namespace content::Offers {

// The offer panels on the harbour's main menu `main` (the daily offer's card and the starter
// pack's), with the purchase message.
void PlaceHub(engine::Transform* main);

}  // namespace content::Offers
