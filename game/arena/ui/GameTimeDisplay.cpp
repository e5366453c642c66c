/*
 * Shows the seconds left in a match, or until the next one, on a text, with a big countdown for a
 * match's last seconds. Type picks in Awake which hub event feeds the component, and both events
 * come to the same handler. countdownStarted and lastTime_ carry the state between updates, so the
 * order of updates matters.
 */
#include "game/arena/ui/GameTimeDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/net/match/NetworkEventManager.h"

namespace Tindrel::Networking {

void GameTimeDisplay::Awake() {
    text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    // Kept before any update because each countdown step enlarges the font and the handler needs
    // the authored size to restore it.
    if (engine::Text* countdown = Countdown.Get()) countdownFontSize_ = countdown->fontSize();
    if (Type == TimerType::MatchTimer) {
        NetworkEventManager::OnNetworkMatchTimeLeftUpdated.Add(
            this, &GameTimeDisplay::NetworkEvents_OnTimeLeftUpdated);
    } else if (Type == TimerType::RestartTimer) {
        NetworkEventManager::OnNetworkMatchRestartTimeLeftUpdated.Add(
            this, &GameTimeDisplay::NetworkEvents_OnTimeLeftUpdated);
    }
    timesup = engine::LocalizationManager::GetTranslation("Multiplayer/TimesUp");
}

void GameTimeDisplay::OnDestroy() {
    // Both are removed without looking at Type, a public field that may have changed since Awake.
    NetworkEventManager::OnNetworkMatchTimeLeftUpdated.Remove(
        this, &GameTimeDisplay::NetworkEvents_OnTimeLeftUpdated);
    NetworkEventManager::OnNetworkMatchRestartTimeLeftUpdated.Remove(
        this, &GameTimeDisplay::NetworkEvents_OnTimeLeftUpdated);
}

void GameTimeDisplay::NetworkEvents_OnTimeLeftUpdated(int time) {
    const auto clock = [this](int seconds) {
        if (engine::Text* t = text.Get())
            t->SetText(Quorvale::Utility::UtilityFunctions::FormatToTime(
                static_cast<float>(seconds), Quorvale::Utility::TimeFormat::MMSS));
    };
    if (Type == TimerType::RestartTimer) {
        clock(time);
        return;
    }
    if (Type != TimerType::MatchTimer) return;
    const int last = lastTime_;
    lastTime_ = time;
    engine::Text* countdown = Countdown.Get();
    // A new match: its clock starts above the last one's, so the countdown is over.
    if (countdownStarted && time > last) {
        countdownStarted = false;
        if (countdown) {
            countdown->SetFontSize(countdownFontSize_);
            countdown->SetText("");
        }
    }
    if (!countdownStarted) {
        // A first update below 6 goes straight to the countdown; updates of 7, 6, 5 show the clock
        // twice, then clear it and show 5.
        if (time >= 6) {
            clock(time);
            return;
        }
        countdownStarted = true;
        if (engine::Text* t = text.Get()) t->SetText("");
    }
    if (countdown) {
        countdown->SetText(time == 0 ? timesup : std::to_string(time));
        // Grows from its current size: authored at 40, it is 50 at the 5 and 100 at the 0 if each
        // second arrives once.
        countdown->SetFontSize(countdown->fontSize() + 10);
    }
    if (engine::RectTransform* shaken = CountdownTransform.Get())
        engine::tween::ShakePosition(shaken, 0.2f, 5.0f, 50, 90.0f, true);
}

}  // namespace Tindrel::Networking
