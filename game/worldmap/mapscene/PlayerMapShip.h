#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/worldmap/api/CameraTarget.h"
#include "game/worldmap/api/IconType.h"
#include "game/worldmap/mapscene/MapCharacter.h"

namespace engine {
class AudioClip;
class Camera;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine
class MapIcon;
namespace Quorvale::UI {
class MenuInfo;
}
namespace Quorvale::Hub {
class ShopData;
}
class TriggerObject;

namespace MissionMap {

class MapShip;

// The player's ship on the world map. It turns the map's touches into destinations (open
// water, a map location, an enemy ship), draws the planned route, keeps its companions beside
// it, lists the ships that hunt it and runs the engagement check every frame while the map is
// not paused:
//
//   idle -> tapped engagement   the locked enemy in contact within 70 units
//        -> hunter engagement   a listed hunter in contact within 105 units (a convoy
//                               attacker first, with the attack sound)
//   engagement -> encounter     1.75 s of game time in range: the enemy's record becomes the
//                               next battle's enemy, the ship's place is saved and the ship's
//                               menu is asked for
//   engagement -> idle          out of range, the target changed, or an ordinary hunter gave up
//
// The timer bar follows `UpdateCombatTimer`. A convoy attacker that despawns while engaged ends
// the engagement, so an abandoned convoy cannot force a battle.
class PlayerMapShip : public MapCharacter {
public:
    enum class TargetType : int { Enemy = 0, Location = 1 };

    static constexpr float COMBAT_RANGE = 4900.0f;          // squared: 70 units
    static constexpr float PERSUE_COMBAT_RANGE = 11025.0f;  // squared: 105 units
    static constexpr float COMBAT_TIMER_DURATION = 1.75f;   // seconds of game time
    static constexpr float SHIP_CLICK_DISTANCE = 3600.0f;   // squared: 60 units
    static constexpr float LOCATION_TOUCH_DISTANCE = 3600.0f;
    static constexpr const char* COLLISION_LAYER = "MapShip";
    static constexpr float WIDTH_MIN = 1.0f, WIDTH_MAX = 3.0f;
    static constexpr float PATH_TILING_MIN = 0.2f, PATH_TILING_MAX = 0.06f;
    static constexpr float TARGET_SCALE_MIN = 10.0f, TARGET_SCALE_MAX = 30.0f;
    static constexpr float ATTACK_SOUND_COOLDOWN = 5.0f;  // seconds of game time
    static constexpr float ATTACK_SOUND_VOLUME = 1.5f;
    static constexpr float NAV_SAMPLE_DISTANCE = 1000.0f;
    // How far from the navigation mesh a saved place may lie and still be used (units).
    static constexpr float SAVED_PLACE_MESH_DISTANCE = 20.0f;
    static constexpr float COMPANION_RING = 10.0f;  // units, beyond the model's spawn points

    float MinLineDist = 1.0f;  // squared; later corners closer than this are not drawn
    engine::Color lineColor{1.0f, 1.0f, 1.0f, 1.0f};       // route without a locked target
    engine::Color lineEnemyColor{1.0f, 0.3f, 0.2f, 1.0f};  // route with a locked target
    engine::Ref<engine::Transform> DefaultLocation;        // start pose without a saved one
    std::shared_ptr<engine::AudioClip> EnemyAttackSound;
    engine::Ref<engine::Transform> lockedTransform;  // an enemy's root or a location
    bool lockedTarget = false;
    TargetType targetType = TargetType::Enemy;
    ::IconType targetIconType = ::IconType::None;
    int collisionLayerIndex = -1;  // "MapShip", given to the model
    engine::Ref<engine::Camera> _mapCamera;
    engine::Ref<engine::LineRenderer> line;
    engine::Vector2 lineTiling{PATH_TILING_MIN, 1.0f};  // route pattern repeats per unit
    std::vector<engine::Vector3> pathPoints;
    bool drawingPath = false;
    engine::Ref<engine::Transform> targetSprite;  // destination marker (detached at creation)
    engine::Ref<engine::Transform> playerMarker;  // marker under the ship (detached)
    engine::Ref<::TriggerObject> playerTrigger;   // the contact trigger on a child
    bool initiatingCombat = false;
    float initiateCombatTime = 0.0f;  // game time
    engine::Ref<engine::Transform> combatTarget;
    std::vector<engine::Ref<MapIcon>> mapLocationsList;
    bool touchStartedOnPlayer = false;
    bool dragStarted = false;
    int touchCount = 0;
    int WaterLayer = 0;           // layer mask of the sea
    int EnemyLayer = 0;           // layer mask of the map's enemies
    engine::Template compagnion;  // object with an AllyMapShip
    bool enemyAttackDelay = false;
    std::vector<engine::Ref<engine::Transform>> persuingEnemies;
    std::vector<engine::Ref<engine::Transform>> persistantEnemies;
    bool inPersuit = false;
    bool persutCombatInitiated = false;
    bool persistantCombatInitiated = false;

    // Locks on map location `index` of mapLocationsList (-1 releases the lock).
    void SetLocationTarget(int index);
    // Locks on the ship of `target` (none releases the lock).
    void SetEnemyTarget(engine::Transform* target);
    void SetTargetsNull();
    void SetTargetNull();
    void SetLocationTargetsNull(bool reset);
    void SetMapTarget(engine::Vector3 point);
    // Saves the ship's place, raises the kind of the hunt and asks for the ship's menu.
    void StartCombat(MapShip& ship);
    virtual void SpawnCompagnions();
    // Whether `point` lies within SAVED_PLACE_MESH_DISTANCE of the navigation mesh.
    static bool NearTheMesh(engine::Vector3 point);
    void PlayEnemyAttackSound();
    // Opens the menu `id`, handing `data` to every part of it that takes a building's data.
    Quorvale::UI::MenuInfo* OpenMenu(const std::string& id,
                                     const std::shared_ptr<Quorvale::Hub::ShopData>& data);
    // Heads for `place` (none: for no place), as a tap on it does.
    void SetDestination(MapIcon* place);
    MapIcon* Destination() const;

    // The touch events of the map.
    void MapTouched(engine::Vector3 screenPoint);
    void UpdatePosition(engine::Vector3 screenPoint, engine::Vector3 dragDelta);
    void MapReleased(engine::Vector3 screenPoint);
    // Hunter bookkeeping.
    void OnEnemyPersue(engine::Transform* ship);
    void OnEnemyPersuePersistant(engine::Transform* ship);
    void OnEnemyPassive(engine::Transform* ship);
    void OnDespawnConvoyAttacker(engine::Transform* ship);
    void OnShipEnteringDestination(engine::Transform* ship);
    void OnPortClicked();
    void OnCameraZoom(float zoom);
    void OnRegisterMapIcon(engine::Transform* icon,
                           std::shared_ptr<DatabaseFields::Location> record,
                           engine::Vector2 offset);
    void OnRemoveMapIcon(engine::Transform* icon);

    void OnWithinStoppingDistance() override {}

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
    void LateUpdate() override;

private:
    void UpdateCombat();
    void StartEncounter();
    void EndEngagement();
    void DrawRoute();
    void ShowRoute(bool shown);
    engine::Camera* MapCamera();
    bool CastRay(engine::Vector3 screenPoint, int mask, engine::Vector3& point,
                 engine::Transform** hit) const;
    // The index of the selectable location nearest to `point` within 60 units, or -1.
    int NearestLocation(engine::Vector3 point) const;
    // Sails to the navigation-mesh point nearest `point`, when it lies over 40 units away.
    void SailTo(engine::Vector3 point);
    float SqrDistance(engine::Transform* other) const;
    engine::Routine AttackSoundCooldown();

    bool subscribed_ = false;
    bool iconsSubscribed_ = false;
};

}  // namespace MissionMap
