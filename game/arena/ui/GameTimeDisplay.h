#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Text;
}

namespace Tindrel::Networking {

// The match clock (MatchTimer) or the countdown to the next match (RestartTimer), on its own
// text, from the match hub's whole seconds left. The match clock shows minutes and seconds while
// 6 s or more are left; below that it empties and the big countdown shows each second (the
// times-up text at 0), growing 10 points and shaking at every update. When the time left rises
// again (the next match has begun) the countdown ends, its font is restored and the clock shows
// minutes and seconds again.
class GameTimeDisplay : public engine::Behaviour {
public:
    enum class TimerType { None = 0, MatchTimer = 1, RestartTimer = 2 };

    TimerType Type = TimerType::None;
    engine::Ref<engine::Text> Countdown;
    engine::Ref<engine::RectTransform> CountdownTransform;
    engine::Ref<engine::Text> text;  // taken from the component's own object when created
    bool countdownStarted = false;
    std::string timesup;  // "Multiplayer/TimesUp", looked up when created

    void NetworkEvents_OnTimeLeftUpdated(int time);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int lastTime_ = -1;          // the last update's seconds; -1 before the first
    int countdownFontSize_ = 0;  // the countdown's font size as authored
};

}  // namespace Tindrel::Networking
