#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/quests/api/Factions.h"
#include "game/ships/core/IShipSpeed.h"

class ShipInfo;

namespace MissionMap {

// A display ship that does not navigate: it shows a ship model with set sails and reports how
// fast it is being moved (for the speed effects that follow it).
class DummyMapPlayer : public engine::Behaviour, public IShipSpeed {
public:
    bool CurrentPlayerShip = false;  // show the profile's current ship
    std::string ShipId;              // else this ship
    ::Factions Faction = ::Factions::None;
    bool SailsActive = true;
    float VelocityMultiplier = 40.0f;  // speed per unit moved in one update
    engine::Ref<engine::Transform> model;
    engine::Ref<::ShipInfo> shipInfo;
    int _sailHash = 0;
    engine::Vector3 _lastPosition;
    float _currentSpeed = 0.0f;

    // The distance moved since the last update times VelocityMultiplier (not per second).
    float CurrentSpeed() const override { return _currentSpeed; }
    // Attaches the model of ship `id` under the dummy itself, on no particular layer.
    virtual void SpawnMesh(const std::string& id, ::Factions faction);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { UpdateSpeed(); }

private:
    void UpdateSpeed();
};

}  // namespace MissionMap
