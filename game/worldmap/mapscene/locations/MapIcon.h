#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/worldmap/MapNavigation.h"
#include "game/worldmap/api/LocationID.h"

class MapIconUI;
class TriggerObject;

// The base of every enterable place on the world map. At its start it puts a trigger sphere
// on the layer "MapLocation" and registers its icon record with the map's icon registry; when
// the player's map ship, heading for this place, enters the sphere, the player's map position
// is stored and the kind's entry runs, once a visit: again only after the sphere has emptied.
// A ship that is inside already when the player chooses the place arrives there with the
// choice (a new visit). Anything else entering (a roaming ship, a companion) opens nothing.
// Disabling removes the icon, enabling again registers it once more.
//
// The behaviour is built with the map's ships (library game_worldmap_mapscene); its navigation
// query is the world map's (MapNavigation.h), which the lower layers read.
class MapIcon : public engine::Behaviour {
public:
    static constexpr const char* TRIGGER_LAYER = "MapLocation";

    engine::Ref<MapIconUI> MapIconTemplate;
    ::LocationID LocationID = ::LocationID::Settlement_Quest;
    float TriggerRadius = 40.0f;
    engine::Ref<::TriggerObject> trigger;
    bool useIconOffest = false;
    engine::Vector2 noOffset{0.0f, 0.0f};
    engine::Vector2 iconOffset{0.0f, 80.0f};
    bool initialised = false;
    std::shared_ptr<DatabaseFields::Location> newLoc;

    // True while the player's map ship is heading for this place (set and cleared by it).
    bool isTargeted() const { return isTargeted_; }
    void SetIsTargeted(bool value) { isTargeted_ = value; }
    // True from the counted entry until the place's trigger is empty again.
    bool isColliding() const { return isColliding_; }
    void SetIsColliding(bool value) { isColliding_ = value; }

    // Whether a tap may pick this place.
    virtual bool Selectable() const { return true; }
    // The trigger and the icon record (run by the start hook).
    virtual void Initialise();
    // The kind's entry (nothing here).
    virtual void PlayerTriggerEnter() {}
    // Something entered the trigger: the entry when it is the player's ship heading here.
    virtual void TriggerEnter(engine::Transform* entered);
    // The trigger is empty again.
    virtual void TriggerEmpty() { isColliding_ = false; }
    // The player has just chosen this place as the ship's destination: a ship already inside
    // the trigger enters it now, as one sailing in would.
    void ChosenByPlayer();
    virtual engine::Vector3 MoveToRandomPosition(float radius, bool onBorder) {
        return MoveToRandomPosition(engine::Vector3(), radius, onBorder);
    }
    virtual engine::Vector3 MoveToRandomPosition(engine::Vector3 source, float radius,
                                                 bool onBorder);
    // Moves the place to a reachable point more than half `radius` and at most `radius` from
    // the named place (a random point within 2000 units of the origin for None or a place that
    // is not on the map) and returns it.
    virtual engine::Vector3 MoveNearLocation(::LocationID location, float radius);
    // Forgets what is in the trigger and both flags.
    void ResetMapIcon();

    // How far a point on the circle may lie off it, units.
    static constexpr float kBorderTolerance = MapNavigation::kBorderTolerance;
    // The map's navigation query (MapNavigation.h).
    static engine::Vector3 GetRandomNavMeshLocation(engine::Vector3 source, float radius,
                                                    bool onBorder) {
        return MapNavigation::GetRandomNavMeshLocation(source, radius, onBorder);
    }
    static engine::Vector3 GetRandomNavMeshLocation(float radius, bool onBorder) {
        return GetRandomNavMeshLocation(engine::Vector3(), radius, onBorder);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Adds the trigger sphere on the "MapLocation" layer and listens to it.
    void AddTrigger();
    // The icon record of this place (the base: a settlement-type record of its id).
    virtual std::shared_ptr<DatabaseFields::Location> MakeRecord();
    // Registers `newLoc` for this transform with the location's offset.
    void RegisterIcon(engine::Vector2 offset);
    // Stores the player's ship's position as the player's map position.
    static void StorePlayerPosition();

    engine::Ref<engine::Transform> _transform;
    engine::Vector2 registeredOffset_;

private:
    bool isTargeted_ = false;
    bool isColliding_ = false;
};
