#pragma once

#include "engine/core/DateTime.h"
#include "game/foundation/core/Singleton.h"

// Rebuilds the current place when the app comes back after more than `MaxMinutes` away: the
// world map when the player was on it, else the hub (also from a battle). Never before the
// first scene set was loaded, and never while a rewarded video plays.
class RestartLevelAfterLostFocus : public Singleton<RestartLevelAfterLostFocus> {
public:
    int MaxMinutes = 5;
    engine::DateTime _time = engine::DateTime::UtcNow();

    void OnApplicationFocus(bool focused) override;

protected:
    void Ini() override {}
};
