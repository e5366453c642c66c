#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/economy/chests/TreasureInfo.h"

// The treasure room's director, one per room scene ("TreasureRoom"), reachable through its
// static instance. So far it is a stand-in that shows nothing: it reports the chests it is
// handed as seen at once (the chest model, the cards and their timeline come with The treasure
// room, the chest slot screens and the chest inventory). The chests were granted before they
// reach it, so nothing is lost by not showing them.
class OpenTreasureAnimation : public engine::Behaviour {
public:
    // The director of the loaded room; none while no room is loaded.
    static OpenTreasureAnimation* Instance();

    // Plays `rewards` (not empty) one after another, then calls `callback` once. Does nothing,
    // and calls nothing, when no director exists.
    static void PlayTreasureAnim(const std::vector<TreasureReward>& rewards,
                                 std::function<void()> callback);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};
