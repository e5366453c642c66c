#include "game/foundation/events/EventManager.h"

#include <utility>

#include "game/presentation/api/LostFocusState.h"

void EventManager::ShowVictoryAnimation(std::function<void()> cb) {
    // From here on a focus loss no longer opens the settings menu, listener or not.
    LostFocusState::PauseOnLostFocus = false;
    OnShowVictoryAnimation.Raise(std::move(cb));
}

void EventManager::ShowDefeatAnimation(std::function<void()> cb) {
    LostFocusState::PauseOnLostFocus = false;
    OnShowDefeatAnimation.Raise(std::move(cb));
}

void EventManager::SetDifficulty(int value) {
    // The shared integer is made only for somebody who listens.
    if (!OnSetDifficulty.HasListeners()) return;
    OnSetDifficulty.Raise(std::make_shared<engine::bt::SharedInt>(value));
}

#define SALTREIGN_HUB_OWNER EventManager
SALTREIGN_EVENT_MANAGER_EVENTS(SALTREIGN_HUB_DEFINED_EVENT, SALTREIGN_HUB_DEFINED_REQUEST,
                               SALTREIGN_HUB_DEFINED_CUSTOM)
#undef SALTREIGN_HUB_OWNER
