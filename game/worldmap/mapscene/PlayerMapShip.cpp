/*
 * Turns map touches into a destination or a locked target for the player's ship, leaves the
 * sailing to the base class's nav agent, and turns contact with enemies into timed encounters.
 * Touch, drag and release handlers set the lock. Update then feeds a chased enemy's position to
 * the agent, runs the engagement countdown and redraws the route, in that order. The lock
 * (`lockedTarget`, `lockedTransform`, `targetType`) is shared by touches, combat and route, so it
 * changes through the Set...Target methods. Hunters arrive by events and can force an encounter
 * whatever the player has locked.
 */
#include "game/worldmap/mapscene/PlayerMapShip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/api/ShopData.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipInfo.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/AllyMapShip.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "game/worldmap/mapscene/locations/MapPosition.h"
#include "game/worldmap/mapscene/locations/MapTreasure.h"
#include "game/worldmap/mapscene/locations/SettlementMissionMapLocation.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"

namespace MissionMap {

using engine::Vector3;

// Runs the base class's remap first, then passes the scene references of this class through the
// clone map. `mapLocationsList` needs no line here because Awake clears and refills it.
void PlayerMapShip::RemapReferences(const engine::CloneMap& map) {
    MapCharacter::RemapReferences(map);
    DefaultLocation = map.Remap(DefaultLocation);
    lockedTransform = map.Remap(lockedTransform);
    _mapCamera = map.Remap(_mapCamera);
    line = map.Remap(line);
    targetSprite = map.Remap(targetSprite);
    playerMarker = map.Remap(playerMarker);
    playerTrigger = map.Remap(playerTrigger);
    combatTarget = map.Remap(combatTarget);
}

void PlayerMapShip::Awake() {
    MapCharacter::Awake();
    // The agent stays off until a destination is chosen; SailTo, SetLocationTarget and
    // SetEnemyTarget switch it on, and releasing the target switches it off again.
    NavAgentSetActive(false);
    collisionLayerIndex = engine::LayerMask::NameToLayer(COLLISION_LAYER);

    Vector3 at = transform()->position();
    // Only the height comes from the default place here; Start decides the full position once the
    // saved one has been checked.
    if (DefaultLocation) at.y = DefaultLocation->position().y;
    transform()->SetPosition(at);
    targetPos = at;
    dragStarted = drawingPath = initiatingCombat = false;

    line = GetComponentInChildren<engine::LineRenderer>(true);
    if (engine::Transform* marker = targetSprite.Get()) {
        marker->gameObject()->SetActive(false);
        // Detached with its world position kept, so that the marker can stand at the end of the
        // route instead of moving along with the ship.
        marker->SetParent(nullptr, true);
    }
    if (engine::Transform* marker = playerMarker.Get()) {
        marker->SetParent(nullptr, true);
        marker->gameObject()->SetActive(true);
        const Vector3 euler = marker->eulerAngles();
        // Clears only the yaw and keeps pitch and roll. Since the marker is detached, it no longer
        // turns with the ship; LateUpdate copies the ship's x and z to it and nothing else.
        marker->SetRotation(engine::Quaternion::Euler(euler.x, 0.0f, euler.z));
    }
    if (engine::LineRenderer* route = line.Get()) {
        route->SetStartWidth(1.5f);
        route->SetEndWidth(1.5f);
    }
    playerTrigger = GetComponentInChildren<::TriggerObject>(true);

    mapLocationsList.clear();
    for (MapIcon* icon : engine::Object::FindObjectsOfType<MapIcon>()) {
        mapLocationsList.emplace_back(icon);
    }
    // Uses the same handler that OnEnable subscribes. It skips a place already listed, so an icon
    // found both by the scene search above and through the registry appears once.
    if (MapIconManager* registry = MapIconManager::Existing()) {
        registry->GetMapIcon(
            [this](engine::Transform* icon, std::shared_ptr<DatabaseFields::Location> record,
                   engine::Vector2 offset) { OnRegisterMapIcon(icon, std::move(record), offset); });
    }
    touchCount = 0;

    if (Account* account = Account::Instance()) {
        SpawnMesh(account->CurrentShipId.HardSetProperty(), collisionLayerIndex, ::Factions::None);
    }
    MissionMapEvents::RegisterPlayerShip(transform());
}

// Each subscription made here is keyed by `this` and has its RemoveAll in OnDisable; a new event
// has to be added in both places, or its handler outlives the enabled state.
void PlayerMapShip::OnEnable() {
    MapCharacter::OnEnable();
    MissionMapEvents::OnMapTouch.Add(this, &PlayerMapShip::MapTouched);
    MissionMapEvents::OnMapDrag.Add(this, &PlayerMapShip::UpdatePosition);
    MissionMapEvents::OnMapRelease.Add(this, &PlayerMapShip::MapReleased);
    MissionMapEvents::OnRequestPlayer.Add(this, [this] { return transform(); });
    MissionMapEvents::OnShipBecameInactive.Add(this, &PlayerMapShip::OnShipEnteringDestination);
    MissionMapEvents::OnPortClicked.Add(this, &PlayerMapShip::OnPortClicked);
    MissionMapEvents::OnCameraZoom.Add(this, &PlayerMapShip::OnCameraZoom);
    MissionMapEvents::OnEnemyPersue.Add(this, &PlayerMapShip::OnEnemyPersue);
    MissionMapEvents::OnEnemyPersuePersistant.Add(this, &PlayerMapShip::OnEnemyPersuePersistant);
    MissionMapEvents::OnEnemyPassive.Add(this, &PlayerMapShip::OnEnemyPassive);
    MissionMapEvents::OnDespawnConvoyAttacker.Add(this, &PlayerMapShip::OnDespawnConvoyAttacker);
    // The registry may be absent, so these two subscriptions have a flag of their own, apart from
    // `subscribed_`.
    if (MapIconManager* registry = MapIconManager::Instance()) {
        registry->OnRegisterMapIcon.Add(this, &PlayerMapShip::OnRegisterMapIcon);
        registry->OnRemoveMapIcon.Add(this, &PlayerMapShip::OnRemoveMapIcon);
        iconsSubscribed_ = true;
    }
    subscribed_ = true;
}

void PlayerMapShip::OnDisable() {
    MapCharacter::OnDisable();
    if (subscribed_) {
        MissionMapEvents::OnMapTouch.RemoveAll(this);
        MissionMapEvents::OnMapDrag.RemoveAll(this);
        MissionMapEvents::OnMapRelease.RemoveAll(this);
        MissionMapEvents::OnRequestPlayer.RemoveAll(this);
        MissionMapEvents::OnShipBecameInactive.RemoveAll(this);
        MissionMapEvents::OnPortClicked.RemoveAll(this);
        MissionMapEvents::OnCameraZoom.RemoveAll(this);
        MissionMapEvents::OnEnemyPersue.RemoveAll(this);
        MissionMapEvents::OnEnemyPersuePersistant.RemoveAll(this);
        MissionMapEvents::OnEnemyPassive.RemoveAll(this);
        MissionMapEvents::OnDespawnConvoyAttacker.RemoveAll(this);
        subscribed_ = false;
    }
    if (iconsSubscribed_) {
        if (MapIconManager* registry = MapIconManager::Existing()) {
            registry->OnRegisterMapIcon.RemoveAll(this);
            registry->OnRemoveMapIcon.RemoveAll(this);
        }
        iconsSubscribed_ = false;
    }
    // Passing true also resets each icon, beyond clearing its targeted mark as a change of target
    // does.
    SetLocationTargetsNull(true);
}

void PlayerMapShip::Start() {
    MapLocationSaveData& saved = PlayerData::MapLocationSaveData;
    MapPosition::CheckLocation(saved);
    if (saved.MissionMapState != ::MissionMapState::None && !NearTheMesh(saved.Position)) {
        // A place off the sea (a damaged save, or a map that changed) would leave the ship
        // where no destination can be reached: it starts at the map's default place instead.
        engine::Log::Warning("The saved map position (" + std::to_string(saved.Position.x) + ", " +
                             std::to_string(saved.Position.y) + ", " +
                             std::to_string(saved.Position.z) +
                             ") is not on the sea; the ship starts at the map's default place");
        // `saved` is a reference to the profile's data, so this also changes the stored state, and
        // it sends the code below into its default-place branch.
        saved.MissionMapState = ::MissionMapState::None;
    }
    if (saved.MissionMapState != ::MissionMapState::None) {
        transform()->SetPositionAndRotation(
            saved.Position,
            engine::Quaternion::Euler(saved.Rotation.x, saved.Rotation.y, saved.Rotation.z));
    } else if (DefaultLocation) {
        transform()->SetPositionAndRotation(DefaultLocation->position(),
                                            DefaultLocation->rotation());
    }
    // Both points start at the ship's final place, so no target is left over from the position
    // Awake used.
    targetPos = endPoint = transform()->position();
    // Comes after the placement because companions take the ship's current rotation and spawn
    // around it.
    SpawnCompagnions();
    if (shipInfo) {
        if (std::shared_ptr<ShipStats> stats = ShipStats::CurrentShipSaveData()) {
            shipInfo->SetSailsDecal(stats->SailId);
        }
    }
}

bool PlayerMapShip::NearTheMesh(Vector3 point) {
    // NaN and infinite coordinates are refused before the mesh query, so a damaged save counts as
    // being off the sea.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return false;
    engine::NavMeshHit onMesh;
    return engine::NavMesh::SamplePosition(point, onMesh, SAVED_PLACE_MESH_DISTANCE,
                                           engine::NavMesh::AllAreas);
}

void PlayerMapShip::SpawnCompagnions() {
    Account* account = Account::Instance();
    PlayerShipData* data = account ? account->CurrentPlayerShipData() : nullptr;
    if (!data || data->Companions.empty() || !shipInfo || !compagnion) return;
    // The index `i` ties together the companion's id, its spawn position and its health. An empty
    // id is skipped without closing the gap: with ids "a", "", "b", the third companion still uses
    // position 2 and health 2.
    for (int i = 0; i < static_cast<int>(data->Companions.size()); ++i) {
        const std::string& id = data->Companions[static_cast<std::size_t>(i)];
        if (id.empty()) continue;
        engine::GameObject* copy = engine::Object::Instantiate(
            compagnion, shipInfo->GetCompanionSpawnPosition(i), transform()->rotation());
        if (!copy) continue;
        if (auto* ally = copy->GetComponent<AllyMapShip>()) ally->SpawnShip(id);
        // A companion without health is still created and given its ship, but its object is left
        // inactive.
        copy->SetActive(PlayerData::GetCompanionHealth(i) > 0.0f);
    }
}

void PlayerMapShip::Update() {
    const bool chasing = lockedTarget && lockedTransform && targetType == TargetType::Enemy;
    // A chased ship is a destination that moves on: braking for where it stands would hold the
    // chase at the distance where the ship's speed matches its quarry's, short of the range
    // that engages it.
    if (engine::NavMeshAgent* navigator = agent()) navigator->SetAutoBraking(!chasing);
    // The quarry moves, so its position is set as the target again every frame, ahead of the base
    // update. SetEnemyTarget relies on this: it locks the ship but sets no target point itself.
    if (chasing) {
        SetLocationTargetsNull(false);
        SetTarget(lockedTransform->position());
    }
    MapCharacter::Update();
    // While paused the engagement does not advance, but the route is still drawn; DrawRoute has
    // its own handling for that state.
    if (!paused) UpdateCombat();
    DrawRoute();
}

// Runs after Update, so the marker takes the place the ship has reached this frame. Its own height
// is kept.
void PlayerMapShip::LateUpdate() {
    if (engine::Transform* marker = playerMarker.Get()) {
        const Vector3 at = transform()->position();
        marker->SetPosition({at.x, marker->position().y, at.z});
    }
}

// Returns the squared distance, height included, so the ranges compared with it are squared too:
// an offset of (3, 0, 4) gives 25, not 5.
float PlayerMapShip::SqrDistance(engine::Transform* other) const {
    return (other->position() - transform()->position()).SqrMagnitude();
}

// ---- the engagement ----

void PlayerMapShip::UpdateCombat() {
    const float now = engine::Time::time();
    // Share of the countdown that has passed, clamped to 0..1: a quarter of COMBAT_TIMER_DURATION
    // after the start gives 0.25. It means something only while `initiatingCombat` is set, and the
    // idle branch below does not read it.
    const float fraction =
        engine::Mathf::Clamp01((now - initiateCombatTime) / COMBAT_TIMER_DURATION);
    ::TriggerObject* trigger = playerTrigger.Get();
    // Idle state: look for a contact that starts an engagement. Hunters are checked before the
    // ship the player has locked, so a hunter in range wins over a chase.
    if (!initiatingCombat) {
        if (!trigger) return;
        // Works on a copy, so the loops keep valid iterators even if the trigger's own list
        // changes in the meantime.
        const std::vector<::TriggerObject::CollisionData> contacts = trigger->Collisions;
        if (inPersuit) {
            // Checks the hunters of `list`, last listed first, against one contact.
            auto engage = [&](std::vector<engine::Ref<engine::Transform>>& list,
                              engine::Transform* contact) {
                for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
                    engine::Transform* hunter = list[static_cast<std::size_t>(i)].Get();
                    // The contact may be a child of the hunter, so its root is compared with the
                    // listed transform. Starting needs a distance strictly below the range.
                    if (!hunter || hunter != contact->root() ||
                        SqrDistance(contact) >= PERSUE_COMBAT_RANGE)
                        continue;
                    initiatingCombat = true;
                    initiateCombatTime = now;
                    combatTarget = hunter;
                    return true;
                }
                return false;
            };
            for (const auto& entry : contacts) {
                engine::Transform* contact = entry.Transform.Get();
                if (!contact) continue;
                if (engage(persistantEnemies, contact)) {
                    // A persistent hunter sets both flags: the first selects the hunter countdown
                    // below, the second makes StartCombat choose the persistent kind of combat.
                    persutCombatInitiated = persistantCombatInitiated = true;
                    PlayEnemyAttackSound();
                    return;
                }
                // Cleared before the ordinary hunters are tried; a leftover flag would make
                // StartCombat treat an ordinary pursuit as a persistent one.
                persistantCombatInitiated = false;
                if (engage(persuingEnemies, contact)) {
                    persutCombatInitiated = true;
                    return;
                }
            }
            persutCombatInitiated = false;
        }
        engine::Transform* locked = lockedTransform.Get();
        // Without hunters in range, only a locked enemy can start an engagement; touching other
        // ships in passing does nothing.
        if (!lockedTarget || !locked || targetType != TargetType::Enemy) return;
        for (const auto& entry : contacts) {
            engine::Transform* contact = entry.Transform.Get();
            if (!contact || contact->root() != locked->root() ||
                SqrDistance(contact) >= COMBAT_RANGE)
                continue;
            initiatingCombat = true;
            initiateCombatTime = now;
            combatTarget = locked;
            // A tapped enemy's encounter is no hunt, whatever the last engagement was.
            persutCombatInitiated = persistantCombatInitiated = false;
            return;
        }
        return;
    }

    engine::Transform* target = combatTarget.Get();
    // Countdown of an enemy the player chose. It goes on only while that same ship stays locked
    // and in range, so choosing another destination cancels it and puts the timer back to zero.
    if (!persutCombatInitiated) {
        if (target && lockedTransform.Get() == target && SqrDistance(target) <= COMBAT_RANGE) {
            MissionMapEvents::UpdateCombatTimer(fraction, targetIconType);
            if (now - initiateCombatTime > COMBAT_TIMER_DURATION) {
                // StartEncounter reads `combatTarget`, so the reference is cleared after it.
                // Releasing the lock then stops the ship and keeps the next update from engaging
                // the same enemy again.
                StartEncounter();
                combatTarget = nullptr;
                SetTargetsNull();
            }
        } else {
            MissionMapEvents::UpdateCombatTimer(0.0f, targetIconType);
            initiatingCombat = false;
            combatTarget = nullptr;
        }
        return;
    }

    // Countdown of a hunter. It does not depend on the player's lock, so sailing elsewhere does
    // not cancel it; only getting out of range or losing the target does. The combat icon is shown
    // because `targetIconType` describes the locked target, which may be something else.
    MissionMapEvents::UpdateCombatTimer(fraction, ::IconType::Combat);
    if (!target || SqrDistance(target) > PERSUE_COMBAT_RANGE) {
        EndEngagement();
    } else if (now - initiateCombatTime > COMBAT_TIMER_DURATION) {
        engine::Transform* locked = lockedTransform.Get();
        // Worked out before StartEncounter, while the lock is still as the player left it. The
        // lock is released only if it was on this hunter, so a destination chosen elsewhere
        // survives the encounter.
        const bool lockedOnIt = lockedTarget && targetType == TargetType::Enemy && locked &&
                                locked->root() == target->root();
        StartEncounter();
        combatTarget = nullptr;
        if (lockedOnIt) SetTargetsNull();
    }
}

// Resets the timer and the engagement flags but leaves the hunter lists alone, so a listed hunter
// still in contact can start a new countdown on the next update.
void PlayerMapShip::EndEngagement() {
    MissionMapEvents::UpdateCombatTimer(0.0f, targetIconType);
    initiatingCombat = false;
    combatTarget = nullptr;
    persutCombatInitiated = persistantCombatInitiated = false;
}

void PlayerMapShip::StartEncounter() {
    engine::Transform* target = combatTarget.Get();
    // The ship component is looked up on the root. If the target is gone or has no such component,
    // no combat starts and only the timer and the flag are reset.
    MapShip* ship = target ? target->root()->GetComponent<MapShip>() : nullptr;
    if (ship) {
        // Set before StartCombat, so the current enemy is already in place when the mission menu
        // loads.
        PlayerData::CurrentEnemy = ship->ShipData;
        StartCombat(*ship);
    }
    MissionMapEvents::UpdateCombatTimer(0.0f, targetIconType);
    initiatingCombat = false;
}

void PlayerMapShip::StartCombat(MapShip& ship) {
    // The ship's place is stored before the mission menu loads; Start reads the same record to put
    // the ship back.
    MapPosition::SetPosition(PlayerData::MapLocationSaveData, *transform());
    // The persistent flag is tested first because a persistent hunter sets both flags; in the
    // other order it would always count as an ordinary pursuit. A tapped enemy has neither flag
    // and so gets no special kind.
    if (persistantCombatInitiated) {
        MissionMapEvents::SetPersistantCombat();
    } else if (persutCombatInitiated) {
        MissionMapEvents::SetPersuitCombat();
    }
    ship.LoadMissionMenu();
}

// ---- hunters ----

namespace {

bool Listed(const std::vector<engine::Ref<engine::Transform>>& list, engine::Transform* ship) {
    return std::any_of(list.begin(), list.end(), [ship](const auto& t) { return t.Get() == ship; });
}

// Also drops entries whose ship no longer exists, so that dead references do not keep the list
// from becoming empty and the pursuit from ending.
void Unlist(std::vector<engine::Ref<engine::Transform>>& list, engine::Transform* ship) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [ship](const auto& t) { return !t || t.Get() == ship; }),
               list.end());
}

}  // namespace

// A ship already listed is ignored, so a repeated event neither adds it twice nor asks for the
// attack sound again.
void PlayerMapShip::OnEnemyPersue(engine::Transform* ship) {
    if (!ship || Listed(persuingEnemies, ship)) return;
    PlayEnemyAttackSound();
    persuingEnemies.emplace_back(ship);
    inPersuit = true;
}

// No sound here, unlike an ordinary hunter: for a persistent one it is played when its engagement
// starts, in UpdateCombat.
void PlayerMapShip::OnEnemyPersuePersistant(engine::Transform* ship) {
    if (!ship || Listed(persistantEnemies, ship)) return;
    persistantEnemies.emplace_back(ship);
    inPersuit = true;
}

void PlayerMapShip::OnEnemyPassive(engine::Transform* ship) {
    Unlist(persuingEnemies, ship);
    if (persutCombatInitiated) EndEngagement();
    // The pursuit lasts as long as either list has an entry; UpdateCombat skips the hunter checks
    // once this is false.
    if (persuingEnemies.empty() && persistantEnemies.empty()) inPersuit = false;
}

void PlayerMapShip::OnDespawnConvoyAttacker(engine::Transform* ship) {
    // Ships that are not persistent hunters leave here, so their removal touches neither the
    // pursuit nor a running countdown.
    if (!Listed(persistantEnemies, ship)) return;
    Unlist(persistantEnemies, ship);
    if (persuingEnemies.empty() && persistantEnemies.empty()) inPersuit = false;
    // The engagement with a ship that is gone ends: it cannot force a battle any more.
    engine::Transform* target = combatTarget.Get();
    if (initiatingCombat && ship && target && target->root() == ship->root()) EndEngagement();
}

void PlayerMapShip::PlayEnemyAttackSound() {
    if (enemyAttackDelay) return;
    if (EnemyAttackSound) {
        if (auto* audio = Quorvale::Audio::AudioManager::Instance()) {
            audio->PlayOneShot(EnemyAttackSound, ATTACK_SOUND_VOLUME,
                               Quorvale::Audio::SoundType::FX, 1.0f);
        }
    }
    // Blocks further attack sounds until the cooldown routine clears it, so several hunters
    // turning up together cause a single sound.
    enemyAttackDelay = true;
    StartCoroutine(AttackSoundCooldown());
}

engine::Routine PlayerMapShip::AttackSoundCooldown() {
    co_await engine::WaitForSeconds(ATTACK_SOUND_COOLDOWN);
    enemyAttackDelay = false;
}

// ---- touches ----

engine::Camera* PlayerMapShip::MapCamera() {
    // The main camera is looked up on first use and again whenever the stored reference has become
    // empty.
    if (!_mapCamera) _mapCamera = engine::Camera::main();
    return _mapCamera.Get();
}

bool PlayerMapShip::CastRay(Vector3 screenPoint, int mask, Vector3& point,
                            engine::Transform** hit) const {
    // The cast is needed because MapCamera fills its cached reference, while the ray itself
    // changes nothing of the ship.
    engine::Camera* camera = const_cast<PlayerMapShip*>(this)->MapCamera();
    if (!camera) return false;
    engine::RaycastHit info;
    // On a miss `point` and `hit` keep their old values, so callers start `hit` at null and test
    // the result first.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), info,
                                  engine::Mathf::Infinity, mask))
        return false;
    point = info.point;
    if (hit) *hit = info.transform();
    return true;
}

// Returns the index of the closest selectable icon within touch range, or -1. Height is ignored
// and distances are squared: an icon offset by (3, 20, 4) counts as 25. On a tie the one listed
// first wins.
int PlayerMapShip::NearestLocation(Vector3 point) const {
    int best = -1;
    float bestDistance = LOCATION_TOUCH_DISTANCE;
    for (int i = 0; i < static_cast<int>(mapLocationsList.size()); ++i) {
        MapIcon* icon = mapLocationsList[static_cast<std::size_t>(i)].Get();
        if (!icon || !icon->Selectable()) continue;
        Vector3 offset = icon->transform()->position() - point;
        offset.y = 0.0f;
        const float distance = offset.SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void PlayerMapShip::SailTo(Vector3 point) {
    engine::NavMeshHit onMesh;
    // A point with no mesh nearby, or one too close to the ship, returns before anything is
    // changed, so the present destination and lock stay in force.
    if (!engine::NavMesh::SamplePosition(point, onMesh, NAV_SAMPLE_DISTANCE,
                                         engine::NavMesh::AllAreas))
        return;
    if ((onMesh.position - transform()->position()).SqrMagnitude() <= MIN_DESTINATION_DISTANCE)
        return;
    // Releasing the lock switches the agent off, so it has to come before the agent is switched on
    // and the new target is set.
    if (lockedTarget) SetTargetsNull();
    NavAgentSetActive(true);
    SetLocationTargetsNull(false);
    SetTarget(onMesh.position);
}

void PlayerMapShip::MapTouched(Vector3 screenPoint) {
    if (engine::Input::touchCount() < 2) {
        touchCount = 1;
        dragStarted = false;
    } else {
        // A second finger raises the count to 2 and marks a drag, so letting go is not taken for a
        // tap that sets a destination.
        ++touchCount;
        dragStarted = touchCount > 1;
    }
    Vector3 water;
    if (!CastRay(screenPoint, WaterLayer, water, nullptr)) return;
    // Places come before enemies, and enemies before the ship itself. Open water only waits: its
    // destination is set on release, once it is known that the touch was not a drag.
    const int location = NearestLocation(water);
    if (location >= 0) {
        SetLocationTarget(location);
        return;
    }
    Vector3 at;
    engine::Transform* enemy = nullptr;
    if (CastRay(screenPoint, EnemyLayer, at, &enemy) && enemy) {
        SetEnemyTarget(enemy);
        return;
    }
    if ((water - transform()->position()).SqrMagnitude() < SHIP_CLICK_DISTANCE)
        touchStartedOnPlayer = true;
}

void PlayerMapShip::UpdatePosition(Vector3 screenPoint, Vector3 dragDelta) {
    const ::CameraTarget mode = MissionMapEvents::RequestCameraTargetType();
    dragStarted = true;
    Vector3 at;
    engine::Transform* enemy = nullptr;
    // Only a route already being drawn can pick up an enemy; a drag that moves the camera passes
    // over ships without locking them.
    if (drawingPath && CastRay(screenPoint, EnemyLayer, at, &enemy) && enemy) {
        SetEnemyTarget(enemy);
        return;
    }
    Vector3 water;
    if (!CastRay(screenPoint, WaterLayer, water, nullptr)) return;
    if (!drawingPath) {
        // A drag away from the ship moves the camera. With a free camera, being near the ship is
        // not enough: the touch must also have started on it.
        if ((water - transform()->position()).SqrMagnitude() > SHIP_CLICK_DISTANCE ||
            (mode == ::CameraTarget::Free && !touchStartedOnPlayer)) {
            MissionMapEvents::CameraDrag(screenPoint, dragDelta);
            return;
        }
        // Stays set until release, so the distance test above applies only to the start of the
        // route, and the finger may then go far from the ship.
        drawingPath = true;
    }
    const int location = NearestLocation(water);
    if (location >= 0) {
        SetLocationTarget(location);
        return;
    }
    SailTo(water);
}

void PlayerMapShip::MapReleased(Vector3 screenPoint) {
    const ::CameraTarget mode = MissionMapEvents::RequestCameraTargetType();
    drawingPath = false;
    --touchCount;
    Vector3 water;
    if (!CastRay(screenPoint, WaterLayer, water, nullptr)) {
        touchStartedOnPlayer = false;
        return;
    }
    if (touchStartedOnPlayer &&
        (water - transform()->position()).SqrMagnitude() < SHIP_CLICK_DISTANCE) {
        // A tap on the ship while it lies at a treasure or settlement mission enters that place. A
        // drag that ends on the ship does not.
        if (!dragStarted) {
            const int location = NearestLocation(water);
            MapIcon* icon = location >= 0
                                ? mapLocationsList[static_cast<std::size_t>(location)].Get()
                                : nullptr;
            if (auto* treasure = dynamic_cast<MapTreasure*>(icon)) {
                treasure->EnterTreasure();
            } else if (auto* mission = dynamic_cast<SettlementMissionMapLocation*>(icon)) {
                mission->ForceEnterLocation();
            }
        }
        touchStartedOnPlayer = false;
        // With the camera following the player, tapping the ship also cancels its present target
        // and stops it.
        if (mode == ::CameraTarget::Player) SetEnemyTarget(nullptr);
        MissionMapEvents::PlayerClicked();
        return;
    }
    if (!dragStarted) {
        Vector3 at;
        engine::Transform* enemy = nullptr;
        // Places and enemies were already handled by MapTouched, so a tap on one must not also
        // send the ship to the water beneath, which would release the lock just made.
        const bool handled =
            NearestLocation(water) >= 0 || (CastRay(screenPoint, EnemyLayer, at, &enemy) && enemy);
        if (!handled) SailTo(water);
    }
    touchStartedOnPlayer = false;
}

// ---- targets ----

void PlayerMapShip::SetLocationTarget(int index) {
    // An index out of range, such as the -1 SetTargetsNull passes, or an entry whose icon is gone
    // gives null, which means releasing the target.
    MapIcon* icon = index >= 0 && index < static_cast<int>(mapLocationsList.size())
                        ? mapLocationsList[static_cast<std::size_t>(index)].Get()
                        : nullptr;
    // A drawn route that keeps ending on the place it chose chooses it once.
    const bool chosenAlready = drawingPath && icon && lockedTarget &&
                               targetType == TargetType::Location &&
                               lockedTransform.Get() == icon->transform();
    SetLocationTargetsNull(false);
    MissionMapEvents::ShipTargetReleased();
    if (!icon) {
        if (line) line->SetStartColor(lineColor), line->SetEndColor(lineColor);
        lockedTarget = false;
        lockedTransform = nullptr;
        SetTargetSet(false);
        NavAgentSetActive(false);
        return;
    }
    NavAgentSetActive(true);
    if (line) line->SetStartColor(lineEnemyColor), line->SetEndColor(lineEnemyColor);
    lockedTarget = true;
    targetType = TargetType::Location;
    lockedTransform = icon->transform();
    icon->SetIsTargeted(true);
    SetTarget(icon->transform()->position());
    // Comes last, so the icon is told of the choice when lock, agent and target are already set.
    if (!chosenAlready) icon->ChosenByPlayer();
}

void PlayerMapShip::SetEnemyTarget(engine::Transform* target) {
    SetLocationTargetsNull(false);
    if (!target) {
        SetTargetNull();
        return;
    }
    NavAgentSetActive(true);
    if (line) line->SetStartColor(lineEnemyColor), line->SetEndColor(lineEnemyColor);
    lockedTarget = true;
    targetType = TargetType::Enemy;
    // `target` is the transform the ray hit, and the character is looked up there. The lock takes
    // the root instead, since contacts and arriving ships are compared by root.
    auto* character = target->GetComponent<MapCharacter>();
    targetIconType = character ? character->IconType() : ::IconType::None;
    lockedTransform = target->root();
    MissionMapEvents::ShipTargeted(lockedTransform.Get());
}

void PlayerMapShip::SetTargetsNull() {
    // Cleared even when nothing is locked, so the combat timer does not go on showing the icon of
    // an earlier target.
    targetIconType = ::IconType::None;
    if (!lockedTarget) return;
    if (targetType == TargetType::Location) {
        SetLocationTarget(-1);
    } else {
        SetEnemyTarget(nullptr);
    }
}

void PlayerMapShip::SetTargetNull() {
    SetLocationTargetsNull(false);
    if (line) line->SetStartColor(lineColor), line->SetEndColor(lineColor);
    lockedTarget = false;
    lockedTransform = nullptr;
    SetTargetSet(false);
    // With the agent off the ship stops where it is; a release never leaves it sailing to the old
    // target.
    NavAgentSetActive(false);
    MissionMapEvents::ShipTargetReleased();
}

void PlayerMapShip::SetLocationTargetsNull(bool reset) {
    // Clears the mark on all icons instead of tracking the last one, so at most one is targeted
    // after SetLocationTarget sets its own.
    for (const auto& entry : mapLocationsList) {
        MapIcon* icon = entry.Get();
        if (!icon) continue;
        icon->SetIsTargeted(false);
        if (reset) icon->ResetMapIcon();
    }
}

void PlayerMapShip::SetMapTarget(Vector3 point) {
    SetLocationTargetsNull(false);
    SetTarget(point);
}

void PlayerMapShip::SetDestination(MapIcon* place) {
    for (int i = 0; i < static_cast<int>(mapLocationsList.size()); ++i) {
        // The index is searched anew on each call, because removing icons shifts the positions in
        // the list. A null place matches nothing and ends in the release at the bottom.
        if (place && mapLocationsList[static_cast<std::size_t>(i)].Get() == place) {
            SetLocationTarget(i);
            return;
        }
    }
    // A place made after the ship started (and never registered as an icon) is listed now.
    if (place) {
        mapLocationsList.emplace_back(place);
        SetLocationTarget(static_cast<int>(mapLocationsList.size()) - 1);
        return;
    }
    SetLocationTarget(-1);
}

MapIcon* PlayerMapShip::Destination() const {
    if (!lockedTarget || targetType != TargetType::Location || !lockedTransform) return nullptr;
    return lockedTransform->GetComponent<MapIcon>();
}

void PlayerMapShip::OnShipEnteringDestination(engine::Transform* ship) {
    // A chased ship that leaves the map is released, so the player does not go on following a ship
    // that is no longer sailing.
    if (lockedTarget && ship && lockedTransform && ship->root() == lockedTransform.Get())
        SetEnemyTarget(nullptr);
}

void PlayerMapShip::OnPortClicked() {
    for (int i = 0; i < static_cast<int>(mapLocationsList.size()); ++i) {
        MapIcon* icon = mapLocationsList[static_cast<std::size_t>(i)].Get();
        if (!icon || !icon->newLoc || icon->newLoc->LocationType != ::LocationType::Hub) continue;
        // Settlement missions can share the hub location type but are not ports, so they are
        // passed over.
        if (dynamic_cast<SettlementMissionMapLocation*>(icon)) continue;
        SetLocationTarget(i);
    }
}

void PlayerMapShip::OnRegisterMapIcon(engine::Transform* icon,
                                      std::shared_ptr<DatabaseFields::Location>, engine::Vector2) {
    MapIcon* place = icon ? icon->GetComponent<MapIcon>() : nullptr;
    if (!place) return;
    // The same icon can be reported by both the scene search and the registry; a duplicate entry
    // is refused here.
    for (const auto& entry : mapLocationsList) {
        if (entry.Get() == place) return;
    }
    mapLocationsList.emplace_back(place);
}

void PlayerMapShip::OnRemoveMapIcon(engine::Transform* icon) {
    mapLocationsList.erase(std::remove_if(mapLocationsList.begin(), mapLocationsList.end(),
                                          [icon](const engine::Ref<MapIcon>& entry) {
                                              return !entry || entry->transform() == icon;
                                          }),
                           mapLocationsList.end());
}

// ---- the route ----

void PlayerMapShip::ShowRoute(bool shown) {
    if (engine::LineRenderer* route = line.Get()) route->SetEnabled(shown);
    if (engine::Transform* marker = targetSprite.Get()) marker->gameObject()->SetActive(shown);
}

void PlayerMapShip::DrawRoute() {
    engine::LineRenderer* route = line.Get();
    engine::Transform* marker = targetSprite.Get();
    if (!targetSet()) {
        // Switches the line and marker off only if one of them is still showing, so nothing is
        // touched on the frames without a target.
        if ((route && route->enabled()) || (marker && marker->gameObject()->activeSelf()))
            ShowRoute(false);
        return;
    }
    engine::NavMeshAgent* navigator = agent();
    std::vector<Vector3> corners;
    if (navigator && navigator->enabled()) corners = navigator->path().corners();
    // While paused the agent's path may lag behind the chosen point: an existing path gets its
    // last corner moved to `endPoint`, and a missing one becomes a straight line from the ship.
    if (paused) {
        if (corners.size() >= 2) {
            corners.back() = endPoint;
        } else if (corners.empty()) {
            corners = {transform()->position(), endPoint};
        }
    }
    pathPoints.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Drops a corner too close to the one before it, by squared distance: a gap of 0.5 counts
        // as 0.25. The first two corners are always kept, so a short path still makes a line.
        if (i >= 2 && (corners[i] - corners[i - 1]).SqrMagnitude() <= MinLineDist) continue;
        pathPoints.push_back({corners[i].x, 0.0f, corners[i].z});
    }
    // Reversed so that the line runs from the destination back to the ship; the marker below
    // relies on the first point being the destination.
    std::reverse(pathPoints.begin(), pathPoints.end());
    const bool moving =
        navigator && navigator->enabled() && navigator->desiredVelocity().SqrMagnitude() > 0.0f;
    // A running ship's route is hidden once the agent no longer wants to move, but a paused one is
    // shown without any velocity.
    const bool shown = !pathPoints.empty() && (paused || moving);
    if (shown) {
        if (route) route->SetPositions(pathPoints);
        if (marker) marker->SetPosition(pathPoints.front());
    }
    ShowRoute(shown);
}

void PlayerMapShip::OnCameraZoom(float zoom) {
    // Line width, tiling and marker scale follow the same zoom value: 0 gives the minimum, 1 the
    // maximum, 0.5 the middle. Until the first zoom event the width set in Awake applies.
    const float width = engine::Mathf::Lerp(WIDTH_MIN, WIDTH_MAX, zoom);
    if (engine::LineRenderer* route = line.Get()) {
        route->SetStartWidth(width);
        route->SetEndWidth(width);
    }
    lineTiling = {engine::Mathf::Lerp(PATH_TILING_MIN, PATH_TILING_MAX, zoom), 1.0f};
    const float scale = engine::Mathf::Lerp(TARGET_SCALE_MIN, TARGET_SCALE_MAX, zoom);
    if (engine::Transform* marker = targetSprite.Get())
        marker->SetLocalScale({scale, scale, scale});
}

// ---- menus ----

Quorvale::UI::MenuInfo* PlayerMapShip::OpenMenu(
    const std::string& id, const std::shared_ptr<Quorvale::Hub::ShopData>& data) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return nullptr;
    // The data is handed to the menu's parts, inactive ones included, before the menu opens, so
    // that they already hold it when they appear. Without data the menu just opens.
    if (data) {
        const std::shared_ptr<Quorvale::UI::MenuInfo> menu = menus->GetMenuInfo(id, true, true);
        if (engine::GameObject* root = menu ? menu->MenuRect.Get() : nullptr) {
            for (auto* part : root->GetComponentsInChildren<Quorvale::Hub::IMenuData>(true))
                part->SetMenuData(data);
        }
    }
    return menus->OpenMenu(id, true, true);
}

}  // namespace MissionMap
