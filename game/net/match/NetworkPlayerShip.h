#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/net/match/MatchRecords.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/NetworkSyncTransform.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class Collision;
class AudioClip;
}  // namespace engine

namespace Tindrel::Networking {

class NetworkMortar;
class NetworkFiringCone;

// The life of a match ship: Spectator once started, Alive from a spawn place, Dead after the
// server's death (Dying is never entered).
enum class PlayerState { None = 0, Spectator = 1, Dead = 2, Dying = 3, Alive = 4 };

// One ship of a match, the last layer of the ship chain (Ship, CharacterShip, PlayerShip,
// PlayerController, NetworkSyncTransform). It sits beside the ship's networked object, whose
// owner and id it reports, and announces itself to the match's event hub when the registry
// registers it. Its hull, stats, flag and sail come from the owner's backend data, not from the
// local profile: the hull is spawned from the catalogue by the owner's "SelectedShip" network id
// when the ship first comes alive.
// The ship this device controls sails under the player's steering and sails (steering rounded
// up to tenths, a change of 0.01 or less ignored), picks its broadside from the camera's yaw and
// sends its state to the match server every 0.4 s from 1 s of game time on; the copies of the
// other players' ships follow those states (NetworkSyncTransform). Nothing moves, banks or is
// sent unless Alive.
// Its weapon groups play their salvos on every device, the controlled ship's from its own
// broadsides and the copies' from the server's fire commands; the controlled ship alone gets a
// firing cone once its hull is armed. Its special powers and the server's status effects are in
// NetworkShipPowers.cpp.
class NetworkPlayerShip : public NetworkSyncTransform {
public:
    NetworkPlayerShip();
    static constexpr int FIRST_SAIL_TYPE = 0, SECOND_SAIL_TYPE = 1;  // the hull's sail animators
    bool alive = false;                                              // the state is Alive
    // The wreck left where the ship sinks (content data); its root is taken from the pool.
    engine::Template DestroyedEffect;
    static constexpr float kWreckTime = 8.0f;  // s a wreck made without a pool stays
    engine::Ref<engine::Transform> wreck;      // the wreck of the ship's last sinking
    // Where the match variants of the catalogue's hulls are registered ("<folder><ship id>"):
    // they carry the match ship info. "" or no variant: the catalogue's own hull.
    std::string MatchHullFolder;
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
    // Raised after every change of the life state.
    engine::Event<PlayerState> OnPlayerStateChanged;
    // The hull's count of hidden sight points (the nameplate fades with it).
    engine::Event<int> OnVisibilityChanged;
    // The broadside: its total damage, the damage modifier (2 while flaming shots burn) and the
    // firing cone's length; set from the stats once awake.
    float TotalDamage = 100.0f;
    float DamageModifier = 1.0f;
    float ConeSize = 40.0f;
    int victoryPosition = -1;  // the podium place once in its victory state; -1 before
    engine::Ref<NetworkHealth> networkHealth;  // bound when the health is initialised

    // ---- special powers and status effects (NetworkShipPowers.cpp) ----
    // A surge is running and has hit nothing yet; the sniper shot is armed; its charge (0 to 1
    // over 5 s) while it builds.
    bool surgeActive = false;
    bool sniperShotActive = false;
    float sniperCharge = 0.0f;
    engine::Ref<NetworkMortar> mortarFireable;  // the ship's mortar, found when enabled
    // The controlled ship's powers: a special the match controller accepted, a fire button
    // pressed down (the sniper charge), the mortar fire button.
    void OnSpecialActivated(SpecialAbility type, int cooldown);
    void OnFireDown(int dir);
    void OnFireInput() override;
    // The server's status effects (35, 36) and relayed special actions (34) for this ship's
    // owner, on every device.
    void InflictStatusEffect(const ServerMessageData& data);
    void ClearStatusEffect(const ServerMessageData& data);
    void UpdateSpecialAbility(const ServerMessageData& data);
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The catalogue ids of the owner's flag and sail (the owner's "Flag" and "Sail", network
    // ids, 0 when absent), looked up once; "Default" when the catalogue has no such record.
    std::string GetFlagID() override;
    std::string GetSailId() override;
    // The owner's stats applied: the base speed, the hull of the catalogue (by the owner's
    // network id) in place of the template's plain one (the child "MatchHull"), and the
    // starting health, to which the health is reset. An id the catalogue does not know keeps the
    // plain hull.
    void SetShipStats() override;

    // The owner's backend user id; "" without an owner.
    std::string GetPlayerID() const;
    // The networked object's id.
    std::string GetNetworkID() const;
    // True for the ship this device controls.
    bool IsMaster() const;
    bool ControlsShip() const override { return IsMaster(); }
    // A state message (op 25) about this ship: on the controlling device a correction, on a
    // spectating copy its first spawn, otherwise buffered for the copy to follow.
    void OnSync(const ServerMessageData& data) override;
    // Places the ship at (x, 0, z), turns it to heading y in degrees and, from Spectator or
    // Dead, brings it to life. A place that is not finite or lies off the arena is ignored.
    void OnSpawn(engine::Vector3 data);
    // The server's death of this ship has been shown: Dead, the wreck where it sank, the hull
    // dissolving; on the owner's device the score screen's second page a second later.
    void OnDeath() override;
    // The controls of the ship this device controls (the game's steering, throttle and sail
    // events call them): steering -1 to 1, sails lowered or raised, the camera's yaw.
    void OnSteeringInputChanged(float input) override;
    void OnBrakeInputChanged(float) override {}
    void OnSteeringWheelReleased();
    void OnSailSpeed(int sailType, bool lowered);
    void OnCameraYawChanged(float yaw) override;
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
    // Acts only on a living ship: lowered sails give full throttle, raised ones none; both sail
    // animators lower or raise the sails.
    void UpdateSailsAndSteering(float steering, std::uint8_t sails) override;
    // The registry has registered the ship's networked object.
    void NetworkAwake();
    // Makes this the ship the device controls: it takes the player's steering, sails, throttle,
    // camera yaw and broadsides.
    void SetAsMaster() override;
    // The ship stands on the podium at `position` (0 to 2); a hull never spawned is spawned for
    // it from the owner's network id.
    void SetVictoryState(int position, engine::Transform* place);

    // ---- the ship chain ----
    void InitializeShip(::ShipObject* obj) override;
    void InitHealth(float amount, float crew) override;
    void GetGunValues(int gunCount, float& damage, float& fireRate, float& range) override;
    ::ProjectileType GetProjectileForSlot(::SlotType) override {
        return ::ProjectileType::NetworkCannonball;
    }
    void SetShipLayer(engine::GameObject* instance) override;
    // The weapon groups are networked ones (NetworkFireable). The chain's own cones are not
    // made: the controlled ship's firing cone is made from FiringConeTemplate when its hull is
    // armed, and the other players' ships have none.
    Fireable* AddFireableComponent() override;
    void CreateCones() override {}
    void InstantiateShip(const engine::Template& ship) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Navigation() override;
    // A match ship's health and speed are its owner's "Stats", as the server measures them: the
    // content's level stats, made on the first read (the first broadside), change neither.
    void ApplyStats(const StatsModifierData& stats) override;

private:
    bool master_ = false;
    PlayerState state_ = PlayerState::None;
    void SetPlayerState(PlayerState state);
    void OnDamage(bool died, float health, std::int64_t stamp);
    void OnLocalDamage(const NetworkFireEvent& fireEvent);
    void SpawnHull();
    void SetSailAnimators(bool lowered);
    void PlayFireYell();
    // The hull's weapon groups (made by the armed ship's chain) told whether this device
    // controls them, how far their shells fly and their clip; the guns a side; the cone.
    void ArmHull();
    engine::Routine AfterDeath();
    std::string subscribed_;       // the owner's player id the messages are subscribed under
    std::string infoSubscribed_;   // ... and the ship info's status handlers
    std::string flagId_, sailId_;  // cached by GetFlagID and GetSailId
    int OwnerNumber(const char* key) const;
    void OnDestroy() override;
    // The powers' subscriptions (NetworkShipPowers.cpp).
    void SubscribePowers();
    void SubscribeMasterPowers();
    void UnsubscribePowers();
    void EndSniperShot();
    engine::Routine SniperCharge();
};

}  // namespace Tindrel::Networking
