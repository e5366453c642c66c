#pragma once

namespace Quorvale::UI {

// The kinds of message window; the menu manager keeps one window per kind.
enum class MessageType {
    Default = 0,
    Error = 1,
    Warning = 2,
    RateMe = 3,
    Okay = 4,
    ConfirmPurchase = 5,
    YesNo = 6,
    Custom1 = 7,
    Custom2 = 8,
    AchievementCompleted = 9
};

}  // namespace Quorvale::UI
