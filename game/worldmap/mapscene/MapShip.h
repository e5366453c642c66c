#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/mapscene/MapCharacter.h"
#include "game/worldmap/mapscene/ShipSpawnAnimation.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine
class TriggerObject;

namespace MissionMap {

// A computer-controlled ship of the world map that carries an encounter (`ShipData`). The
// controller spawns it at one place and sends it to another; on the way it may hunt the
// player's ship: a ship whose nation is at war with the player (affinity below 0.2) when the
// controller grants one of its pursuit slots, and a convoy attacker (`AlwaysPersue`) always.
//
//   parked -> SpawnShip -> sailing (no hunter) ------------------------> arriving
//                       -> hunter, 5 s grace -> waiting <-> hunting -> given up -> arriving
//   arriving: within the stopping distance and not hunting: it shrinks away (the spawn
//   animation backwards), returns its pursuit slot and its model, and raises ShipPathComplete.
//
// An ordinary hunter gives up for good after 3.5 s of game time or when the player escapes an
// encounter; an always-hunter hunts until it is removed. Only the player's ship starts a hunt:
// the pursuit range ignores whatever else enters it. A legendary ship never arrives; the
// tutorial ship never leaves and ignores the map pause.
class MapShip : public MapCharacter {
public:
    static constexpr const char* COLLISION_LAYER = "MapEnemy";
    static constexpr float StoppingDistanceAlly = 125.0f;
    static constexpr float StoppingDistanceEnemy = 15.0f;
    static constexpr float MAX_PERSUIT_TIME = 3.5f;  // seconds of game time
    static constexpr float SPAWN_IDLE_TIME = 5.0f;   // seconds of game time
    static constexpr float PERSUE_AHEAD = 40.0f;     // units ahead of the player's ship

    std::shared_ptr<EnemyShipData> ShipData;
    ShipSpawnAnimation ShipSpawnAnim;
    std::vector<engine::Ref<engine::Collider>> colliders;  // the tree's colliders at creation
    engine::Ref<::TriggerObject> persueTrigger;            // the hunting range
    int collisionLayerIndex = -1;                          // "MapEnemy", given to the model
    engine::Ref<engine::SpriteRenderer> persueIcon;        // marker: hunter or legendary
    float persueSpeed = 100.0f;                            // agent speed while hunting
    float persueRotation = 30.0f;                          // agent turn rate while hunting
    engine::Ref<engine::Transform> playerTransform;
    bool AlwaysPersue = false;
    bool Islegendary = false;
    engine::Color persueColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color idleColor{1.0f, 0.644f, 0.0f, 0.5f};
    engine::Color LegendaryShip{1.0f, 0.644f, 0.0f, 0.5f};
    engine::Ref<engine::Transform> Transform;
    bool IsTutorialShip = false;
    bool despawnDelay = false;  // the despawn delay is running
    float animDuration = 0.0f;  // its length, seconds
    bool allyShip = false;
    bool shipIdle = false;   // hunting is blocked (spawn grace or arrived)
    bool canPersue = false;  // holds one of the controller's pursuit slots
    bool inPersuit = false;  // hunting now
    float spawnTime = std::numeric_limits<float>::infinity();
    float persueStartTime = std::numeric_limits<float>::infinity();
    bool disablePersuit = false;  // gave up; hunts no more until spawned again

    void OnWithinStoppingDistance() override;
    void OnMapPaused(bool pause) override;
    virtual void OnRegisterPlayerShip(engine::Transform* player);
    // (Re)starts the ship for its ShipData, AlwaysPersue and ally flag: model and hunting.
    virtual void SpawnShip();
    // Hands the encounter to the dialog (raises StartCombat).
    virtual void LoadMissionMenu();

    void SetAlly(bool ally);
    void SetShipActive(bool on);
    void PlaySpawnAnimation();
    void SkipSpawnAnimation();
    // The model back to the pool and the pursuit slot returned; the caller deactivates it.
    void ForceDespawn();
    // The model parent grows to 2.5 over 0.5 s (on real time when `unscaled`).
    void ForceScale(bool unscaled);

    // Start hunting (the range entered by the player, or the idle check).
    void OnPersueTriggerEnter();
    // Stop hunting (the player left the range).
    void OnPersueTriggerExit();
    // Give up for good (an escaped encounter, or the hunting time is up).
    void OnEscapePersuitCombat();

    // The ship id of the attached model ("" without one).
    const std::string& ShipId() const { return shipId_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void ShowMarker(bool shown, const engine::Color& color = engine::Color::White());
    void SubscribeMap();
    void UnsubscribeMap();
    // The model back to the ship pool under `id` (destroyed while no pool listens).
    void SendModelToPool(const std::string& id);

    std::string shipId_;

private:
    engine::Routine DelayPathComplete();
    bool IsPlayer(engine::Transform* root) const;
    void OnRangeEntered(engine::Transform* root);
    void OnRangeLeft(engine::Transform* root);

    engine::tween::TweenHandle scaleTween_;
    engine::Coroutine despawnRoutine_;
};

}  // namespace MissionMap
