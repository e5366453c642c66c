#pragma once

// The colours of the shop's cards, shared by the shop's pages and its smaller store pieces.
#include "engine/core/Color.h"

namespace content::ui::shop {

// The face of a product card.
inline constexpr engine::Color kCard{0.18f, 0.22f, 0.32f, 1.0f};
// A buy button and a card's price frame.
inline constexpr engine::Color kBuy{0.2f, 0.5f, 0.25f, 1.0f};
// The page arrows and the shop's plain buttons.
inline constexpr engine::Color kArrow{0.3f, 0.3f, 0.35f, 1.0f};
// A card's red banner ("BEST VALUE", "TODAY ONLY").
inline constexpr engine::Color kBanner{0.75f, 0.15f, 0.1f, 1.0f};
// The face of an offer card.
inline constexpr engine::Color kOffer{0.35f, 0.2f, 0.45f, 1.0f};

}  // namespace content::ui::shop
