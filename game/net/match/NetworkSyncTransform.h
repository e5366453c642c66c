#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "game/net/match/MatchShipStats.h"
#include "game/net/match/ShipSync.h"
#include "game/ships/control/PlayerController.h"
#include "game/ships/core/ServerMessageData.h"

namespace Tindrel::Networking {

// The layer of a match ship that moves it. On the device that controls the ship it runs the
// ship's own movement step by step, without physics forces, and sends the ship's state every
// 0.4 s from 1 s of game time on; on every other device it keeps the last 20 states and places
// the ship between the two around the match clock less the back time, or sails it on from the
// newest (ShipSync.h). The server may send the controlling device a correction of its own ship.
// The ship above it (NetworkPlayerShip) decides when any of this runs: only while alive.
// Nothing moves before Initialize or after the victory pose (gameEnded).
class NetworkSyncTransform : public PlayerController {
public:
    float _delayBetweenSync = 0.4f;  // seconds between two state messages
    // Taken off the match clock (ms) for the copies: 100 ms, so that a copy stands between two
    // states for a tenth of a second before it has to sail on from the newest.
    float InterpolationBackTime = 100.0f;
    float ExtrapolationLimit = 0.5f;  // declared; nothing reads it
    float RubberBandAcceleration = 0.005f;
    bool initialized = false;
    bool isRemote = true;
    bool gameEnded = false;     // the victory pose stops all movement
    std::string syncID;         // the ship's networked object's id
    float _curSyncTime = 1.0f;  // game time of the next state message, seconds
    float _curSteeringInput = 0;
    std::uint8_t _curSailState = 0;
    ShipStateBuffer proxyStates;  // received states, newest first
    engine::Vector3 _forward{0, 0, 1};
    engine::Vector3 _targetRotation;  // the turn of the current physics step
    engine::Vector3 extrapolatedPosition, extrapolatedEuler;  // of the last correction
    // The owner's "Stats" once awake (their defaults without them), within the content's limits.
    MatchShipStats stats;
    MatchShipStatLimits statLimits;
    float baseSpeed = 0;  // the stat speed

    // Stores the id and starts the synchronisation.
    void Initialize(const std::string& id);
    // The ship is this device's: it moves itself and sends its state.
    virtual void SetAsMaster() { isRemote = false; }
    // The base speed from the stats.
    virtual void SetShipStats() { baseSpeed = stats.Speed; }
    // A state message about this ship: buffered for the copy to follow.
    virtual void OnSync(const ServerMessageData& data);
    // The controlling player's steering and sails; nothing at this layer.
    virtual void UpdateSailsAndSteering(float steering, std::uint8_t sails) {}
    // True on the device that controls the ship.
    virtual bool ControlsShip() const { return !isRemote; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    // State sending, on the controlling device.
    void Update() override;
    // Movement: the controlling device steps its navigation and moves along its heading; a copy
    // follows its buffered states.
    void FixedUpdate() override;
    // The server's state of the controlling device's own ship, applied at once; the hull keeps
    // its own top speed and turn rate.
    void CorrectMasterShip(const ServerMessageData& data);
    virtual void SendState();
};

}  // namespace Tindrel::Networking
