#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/net/match/MatchRecords.h"
#include "game/net/match/MatchShipStats.h"
#include "game/net/match/ShipSync.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class AudioClip;
}

namespace Tindrel::Networking {

class NetworkFiringCone;

// The life of a match ship: Spectator once started, Alive from a spawn place, Dead after the
// server's death (Dying is never entered).
enum class PlayerState { None = 0, Spectator = 1, Dead = 2, Dying = 3, Alive = 4 };

// One ship of a match. It sits beside the ship's networked object, whose owner and id it
// reports, and announces itself to the match's event hub when the registry registers it.
// The ship this device controls sails under the player's steering and sails (steering rounded
// up to tenths, a change of 0.01 or less ignored), picks its broadside from the camera's yaw and
// sends its state to the match server every 0.4 s from 1 s of game time on; the copies of the
// other players' ships follow those states (ShipSync.h). Nothing moves or is sent unless Alive.
// Its salvo effects come with broadsides, server-reconciled health and the match nameplates; its
// status effects with match controls and HUD, powers and status effects, the mortar, pickups,
// king of the hill.
class NetworkPlayerShip : public engine::Behaviour {
public:
    bool alive = false;  // the state is Alive
    // Movement: the hull's top speed, acceleration and turn rate, the inputs and current rates.
    ShipMotion motion;
    float _delayBetweenSync = 0.4f;        // seconds between two state messages
    float _curSyncTime = 1.0f;             // game time of the next state message
    float InterpolationBackTime = 100.0f;  // ms taken off the match clock for the copies
    float RubberBandAcceleration = 0.005f;
    bool gameEnded = false;  // the victory pose stops all movement
    ShipStateBuffer proxyStates;
    float _curSteeringInput = 0;
    std::uint8_t _curSailState = 0;
    int fireDirection = 0;  // 1 right, 3 left; 0 before the camera has turned
    float lastYaw = -1;     // -1 before the first yaw
    // The owner's "Stats" once awake (the defaults without them), within the content's limits.
    MatchShipStats stats;
    MatchShipStatLimits statLimits;
    // The guns of each broadside (side 1 right, 3 left), as the hull's content gives them, and
    // the game time of their last salvo.
    struct Broadside {
        int side = 1;
        int guns = 1;
        float lastAttack = -1.0e9f;
    };
    std::vector<Broadside> broadsides;
    // The firing cone made for the ship this device controls (NetworkFiringCone.h), the
    // broadside's fire clip, and the cone once made.
    engine::Template FiringConeTemplate;
    std::shared_ptr<engine::AudioClip> FireClip;
    engine::Ref<NetworkFiringCone> networkFiringCone;
    PlayerState GetPlayerState() const { return state_; }
    // The broadside: its total damage, the damage modifier (2 while flaming shots burn) and the
    // firing cone's length; set from the stats once awake.
    float TotalDamage = 100.0f;
    float DamageModifier = 1.0f;
    float ConeSize = 40.0f;
    int victoryPosition = -1;  // the podium place once in its victory state; -1 before
    // The catalogue id of the hull the owner sails (the owner's "SelectedShip", a network id),
    // set when the stats are applied; "" before, and when the catalogue has no hull with that
    // id (the template's plain hull then stays).
    std::string ShipId;

    // The catalogue ids of the owner's flag and sail (the owner's "Flag" and "Sail", network
    // ids, 0 when absent), looked up once; "Default" when the catalogue has no such record.
    std::string GetFlagID();
    std::string GetSailId();
    // The owner's stats applied: the base speed, the hull of the catalogue in place of the
    // template's plain one (the child "MatchHull") with the owner's flag and sail, and the
    // starting health, to which the health is reset.
    void SetShipStats();

    // The owner's backend user id; "" without an owner.
    std::string GetPlayerID() const;
    // The networked object's id.
    std::string GetNetworkID() const;
    // True for the ship this device controls.
    bool IsMaster() const;
    // A state message (op 25) about this ship: on the controlling device a correction, on a
    // spectating copy its first spawn, otherwise buffered for the copy to follow.
    void OnSync(const ServerMessageData& data);
    // Places the ship at (x, 0, z), turns it to heading y in degrees and, from Spectator or
    // Dead, brings it to life. A place that is not finite or lies off the arena is ignored.
    void OnSpawn(engine::Vector3 data);
    // The server's death of this ship has been shown: Dead.
    void OnDeath();
    // The controls of the ship this device controls (the game's steering, throttle and sail
    // events call them): steering -1 to 1, sails lowered or raised, the camera's yaw.
    void OnSteeringInputChanged(float input);
    void OnSteeringWheelReleased();
    void OnSailSpeed(int sailType, bool lowered);
    void OnCameraYawChanged(float yaw);
    // A broadside of the ship this device controls (only while Alive): told to the server and
    // predicted at once when its guns have reloaded; the cooldown is reported in every case.
    void OnDirectionalFireInput(int dir);
    // The visual salvo of one side: every weapon group of the side plays it with the stamp.
    void NetworkFireCommand(int side, std::int64_t stamp);
    // The server's messages about this ship's owner: its broadside (26), the hits of a
    // broadside (37) and other damage and healing (32).
    void ReceiveFireCommand(const ServerMessageData& data);
    void ReceiveDamagedByFiringData(const ServerMessageData& data);
    void ReceiveHealthUpdate(const ServerMessageData& data);
    // Acts only on a living ship: lowered sails give full throttle, raised ones none.
    void UpdateSailsAndSteering(float steering, std::uint8_t sails);
    // The registry has registered the ship's networked object.
    void NetworkAwake();
    // Makes this the ship the device controls: it takes the player's steering, sails, camera
    // yaw and broadsides.
    void SetAsMaster();
    // The ship stands on the podium at `position` (0 to 2).
    void SetVictoryState(int position, engine::Transform* place);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool master_ = false;
    PlayerState state_ = PlayerState::None;
    void SetPlayerState(PlayerState state);
    void SendState();
    void CorrectMasterShip(const ServerMessageData& data);
    void OnDamage(bool died, float health, std::int64_t stamp);
    void OnLocalDamage(const NetworkFireEvent& fireEvent);
    void ArmHull(engine::GameObject& model);
    engine::Routine AfterDeath();
    std::string subscribed_;       // the owner's player id the messages are subscribed under
    std::string flagId_, sailId_;  // cached by GetFlagID and GetSailId
    int OwnerNumber(const char* key) const;
    void OnDestroy() override;
};

}  // namespace Tindrel::Networking
