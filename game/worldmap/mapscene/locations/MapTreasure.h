#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/worldmap/api/TreasureID.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/locations/TreasureFade.h"

namespace engine {
class Camera;
}

// The spot of an active treasure map's treasure, placed by the map's controller. It is
// invisible far from the player's ship and fades in as the ship comes near (TreasureFade); a
// tap may pick it only while it is visible. Sailing into it while it is the ship's destination
// makes its treasure the current one and raises MissionMapEvents::EnterTreasureLocation (the
// map's menus then open the hidden-treasure panel); crossing it otherwise does nothing.
class MapTreasure : public MapLocation {
public:
    MapTreasure() { LocationType = ::LocationType::Treasure; }

    ::TreasureID TreasureID = ::TreasureID::None;
    TreasureFade fade;
    engine::Ref<engine::Transform> player;

    bool Selectable() const override { return fade.treasureSelectable; }
    void TriggerEnter(engine::Transform* entered) override;
    void OnRequestPlayer(engine::Transform* ship) { player = ship; }
    // The spot's treasure becomes the current one and its panel is asked for.
    void EnterTreasure();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
