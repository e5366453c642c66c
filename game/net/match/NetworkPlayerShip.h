#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/ships/core/ServerMessageData.h"

namespace Tindrel::Networking {

// One ship of a match, in the least form the match handlers and the match controller need (its
// sailing and firing come with the networked player ship and its state synchronisation; its
// status effects with match controls and HUD, powers and status effects, the mortar, pickups,
// king of the hill). It sits beside the ship's networked object, whose owner and id it reports, and
// announces itself to the match's event hub when the registry registers it.
class NetworkPlayerShip : public engine::Behaviour {
public:
    bool alive = false;  // false until its first spawn place
    // The broadside: its total damage, the damage modifier (2 while flaming shots burn) and the
    // firing cone's length. Their values from the ship's stats come with the networked player
    // ship and its state synchronisation.
    float TotalDamage = 100.0f;
    float DamageModifier = 1.0f;
    float ConeSize = 40.0f;
    int victoryPosition = -1;  // the podium place once in its victory state; -1 before

    // The owner's backend user id; "" without an owner.
    std::string GetPlayerID() const;
    // The networked object's id.
    std::string GetNetworkID() const;
    // True for the ship this device controls.
    bool IsMaster() const;
    // A position message (op 25): local x at key 5, local z at key 6, heading at key 7.
    void OnSync(const ServerMessageData& data);
    // Places the ship at (x, 0, z), turns it to heading y in degrees and brings it to life.
    void OnSpawn(engine::Vector3 data);
    // The registry has registered the ship's networked object.
    void NetworkAwake();
    // Makes this the ship the device controls and tells the match (the controls and the
    // synchronised state come with the networked player ship and its state synchronisation).
    void SetAsMaster();
    // The ship stands on the podium at `position` (0 to 2).
    void SetVictoryState(int position, engine::Transform* place);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;

private:
    bool master_ = false;
    void OnDestroy() override;
};

}  // namespace Tindrel::Networking
