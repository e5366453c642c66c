#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "game/worldmap/api/MissionMapState.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomScenes.h"

// A gate to the other world map: its quest menu asks whether to sail there; accepting stores
// the spawn point as the player's map position and loads that map, where the ship appears at
// the spawn point. The live gates of the scene are listed (`Gates`) for the map position
// record, which puts a ship arriving from the other map at its gate back.
class MapLocationMissionMapSwitch : public MapQuestMenuSpot {
public:
    ::MissionMapState MissionMapScene = ::MissionMapState::None;
    engine::Ref<engine::Transform> ShipSpawnPoint;

    void LoadCustomScenes() override;

    // The enabled gates.
    static const std::vector<MapLocationMissionMapSwitch*>& Gates() { return List(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override {
        MapQuestMenuSpot::OnEnable();
        List().push_back(this);
    }
    void OnDisable() override {
        MapQuestMenuSpot::OnDisable();
        auto& gates = List();
        gates.erase(std::remove(gates.begin(), gates.end(), this), gates.end());
    }

private:
    static std::vector<MapLocationMissionMapSwitch*>& List() {
        static std::vector<MapLocationMissionMapSwitch*> gates;
        SALTREIGN_RESET_LOCAL(gates, gates.clear());
        return gates;
    }
};
