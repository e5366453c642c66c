#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Tindrel::Networking {

class NetworkPlayerShip;
class ObjectiveScore;

// The capture zone of a king-of-the-hill arena: two sides, red and blue, hold it by having more
// ships inside. The match server counts and scores; the zone only tells it when the locally
// controlled ship comes in (op 150 with 1) and goes out (0), once per stay. The server's state
// (op 150: red count, blue count, red score, blue score) colours the marker by the side with
// more ships inside (white when even) and sets both scores, which the zone raises between two
// states by the difference of the counts at every tick of the match clock.
//
// A ship leaves the zone when its collider leaves the trigger, when it is no longer afloat
// (sunk, or back to spectating) and when it goes away; a ship that comes back to life inside
// the trigger comes in again.
// Its scores reach the score line (ObjectiveScore) through the zone itself, since no event of
// the match carries them.
class KingOfTheHillObjective : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;  // the zone's marker on the water
    engine::Color RedColor{1.0f, 0.3f, 0.3f, 1.0f};
    engine::Color BlueColor{0.43f, 0.43f, 1.0f, 1.0f};
    std::vector<engine::Ref<NetworkPlayerShip>> players;  // the ships inside, as seen here
    std::int32_t redCount = 0, blueCount = 0;
    std::int32_t redScore = 0, blueScore = 0;
    // The score line the zone writes both scores into after every change; when not set, the
    // one the match's screens hold (found when first needed).
    engine::Ref<ObjectiveScore> Score;

    // Server message 150: the counts and scores (a missing value is 0; a malformed message is
    // dropped whole).
    void ServerMessage_ReceiveObjectiveState(const ServerMessageData& data);
    // The match clock's whole seconds left: the local tally.
    void EventManager_NetworkMatchOnTimeLeftUpdated(int seconds);
    void EventManager_OnPlayerDied() {}
    // Takes `ship` out of the zone; the server hears of it when it is the controlled ship.
    void Exit(NetworkPlayerShip* ship);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Enter(NetworkPlayerShip* ship);
    void Report(bool inside);
    void ShowScores();
    void OnShipGone(engine::Transform* ship);
    bool masterInside_ = false;  // the server was told that the controlled ship is inside
    bool subscribed_ = false;
};

// Both sides' scores as coloured rich text: red, a dash, blue.
class ObjectiveScore : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text;

    void EventManager_OnKingOfTheHillScoreUpdated(int redScore, int blueScore);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Tindrel::Networking
