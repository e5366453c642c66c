#pragma once

#include "engine/core/Vector2.h"
#include "game/economy/api/CurrencyType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CurrencyUI;

// The flying currency icons that the gold and gem counters copy: "UI/CoinIcon" and
// "UI/GemIcon", each a small image with its flight.
namespace content::ui {

inline constexpr const char* kCoinIcon = "UI/CoinIcon";
inline constexpr const char* kGemIcon = "UI/GemIcon";

// The player's gold and gem counters as the screens that sell show them.
//
//   <name>          a counter: a backing, its currency's icon "Icon" (where the flying icons
//                   land and leave from), the caption "Caption" ("Gold" or "Gems") and the
//                   number "Amount", pulsing when it changes
//   Purse           the gold counter "GoldCounter" above the gem counter "GemCounter", for the
//                   corner of a screen; it takes no touch
struct CurrencyCounters {
    static constexpr float kPurseWidth = 180.0f;
    static constexpr float kRowHeight = 44.0f;
    // Where a screen of the harbour shows its purse: in its top left corner, beside the way
    // back to the explanation pages.
    static constexpr engine::Vector2 kCorner{-730.0f, 480.0f};

    static CurrencyUI* Counter(engine::Transform* parent, const char* name, ::CurrencyType type,
                               engine::Vector2 position, float width);
    static engine::GameObject* PlacePurse(engine::Transform* parent,
                                          engine::Vector2 position = kCorner);
};

}  // namespace content::ui
