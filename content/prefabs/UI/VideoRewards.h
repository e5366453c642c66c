#pragma once

#include "engine/core/Vector2.h"
#include "game/economy/api/CurrencyType.h"

namespace engine {
class Transform;
}

namespace content {

// The rewards for a watched advert (content/prefabs/UI/VideoRewards.cpp), and the notice that
// the game shows adverts.
//
//   FreeGemsButton / FreeGoldButton   a shop page's free-money button: the gem one pays a fixed
//                   number of gems a few times a day and shows "FreeGemsCounter" (videos left)
//                   and, once used, "FreeGemsTimer" ("FreeGemsTimerText": the hours to the next
//                   day's videos); the gold one pays a tenth of the level's gold
//                   ("FreeGoldAmount": "+<gold>").
//   Global/FreeCurrencyReceived   the menu "FreeCurrencyReceived" that tells how much arrived
//                   ("ReceivedTitle", "ReceivedMessage", "ReceivedAmount", "ReceivedClose").
//   Global/AdsNotice   the menu "AdsNotice": the game shows adverts ("AdsNoticeOkay").
//   UI/AdsNotice    the harbour's part that opens the notice once per profile.
struct VideoRewards {
    static constexpr const char* kReceivedMenu = "FreeCurrencyReceived";
    static constexpr const char* kNoticeMenu = "AdsNotice";
    static constexpr const char* kNoticeOpener = "UI/AdsNotice";

    // A free-money button for `currency` (gems or gold) under `page` at `position`.
    static void PlaceFreeMoney(engine::Transform* page, ::CurrencyType currency,
                               engine::Vector2 position);
};

}  // namespace content
