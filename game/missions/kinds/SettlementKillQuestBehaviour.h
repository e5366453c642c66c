#pragma once

#include "engine/core/Behaviour.h"

// The world map's bridge from a settlement kill quest to its battle: entering one of the
// quest's mission locations makes that location's target ship the current enemy and starts
// the ordinary encounter with it. With another kind of settlement quest running it logs
// "Current quest is not of type SettlementKillQuestData!" and starts nothing. It raises no
// end-of-battle presentation of its own (the world map keeps its pause on focus loss).
class SettlementKillQuestBehaviour : public engine::Behaviour {
public:
    void MissionMapEvents_OnEnterSettlementMissionLocation(int index);
    // A won battle is counted by the quest itself; only a wrong quest kind is reported.
    void EventManager_OnMissionComplete();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
