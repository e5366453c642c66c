#pragma once

#include <string>

#include "game/worldmap/mapscene/MapShip.h"

namespace MissionMap {

// A companion of the player's ship: it follows the player and stops within 125 units of it.
// It is always "hunting" (so it never gives up or arrives), answers neither the map pause nor
// escapes, and finds the player through its start step.
class AllyMapShip : public MapShip {
public:
    // Attaches the model of ship `id` on layer "Ally", switches its colliders off, grows it in
    // over half a second of real time and sets its sails.
    void SpawnShip(const std::string& id);
    using MapShip::SpawnShip;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MissionMap
