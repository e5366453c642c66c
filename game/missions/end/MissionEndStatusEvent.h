#pragma once

#include <memory>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"

// A scene hook that turns the mission's end into scene-configured reactions: a completed
// mission invokes `OnVictory`, a failed one `OnDefeat`, an aborted one `OnAbort` (each list
// may be absent, and is then skipped).
class MissionEndStatusEvent : public engine::Behaviour {
public:
    std::shared_ptr<engine::AuthoredEvent<>> OnVictory;
    std::shared_ptr<engine::AuthoredEvent<>> OnDefeat;
    std::shared_ptr<engine::AuthoredEvent<>> OnAbort;

    void Victory();
    void Fail();
    void Abort();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
