#pragma once

// The flying currency icons that the gold and gem counters copy: "UI/CoinIcon" and
// "UI/GemIcon", each a small image with its flight.
namespace content::ui {

inline constexpr const char* kCoinIcon = "UI/CoinIcon";
inline constexpr const char* kGemIcon = "UI/GemIcon";

}  // namespace content::ui
