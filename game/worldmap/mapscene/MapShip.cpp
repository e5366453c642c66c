/*
 * Runs one computer-controlled ship through repeated lives: SpawnShip fits a model and decides
 * whether it hunts, Update steers it and times the hunt, and arrival shrinks it away and reports
 * ShipPathComplete. The object is reused, so SpawnShip resets the hunting flags a former life left
 * behind. Two flags block a hunt, shipIdle during the grace period and disablePersuit after giving
 * up, while canPersue remembers a slot that has to be returned. ShipData, AlwaysPersue and the
 * ally flag must be set before SpawnShip, which reads them or depends on them; SetShipActive turns
 * the colliders on afterwards.
 */
#include "game/worldmap/mapscene/MapShip.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace MissionMap {

using engine::Vector3;
using Quorvale::Quests::NationsManager;
using Quorvale::Quests::RelationType;

void MapShip::RemapReferences(const engine::CloneMap& map) {
    MapCharacter::RemapReferences(map);
    ShipSpawnAnim.Remap(map);
    for (auto& c : colliders) c = map.Remap(c);
    persueTrigger = map.Remap(persueTrigger);
    persueIcon = map.Remap(persueIcon);
    playerTransform = map.Remap(playerTransform);
    Transform = map.Remap(Transform);
    // A clone starts without a tween handle; with a copied one, its ForceScale would kill the
    // original's tween.
    scaleTween_ = {};
}

void MapShip::Awake() {
    collisionLayerIndex = engine::LayerMask::NameToLayer(COLLISION_LAYER);
    MapCharacter::Awake();
    // SetShipActive switches only the colliders in this list, so it has to be filled before the
    // call below can turn them off.
    colliders.clear();
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) {
        colliders.emplace_back(c);
    }
    if (!IsTutorialShip) SetShipActive(false);
    Transform = transform();
}

void MapShip::SubscribeMap() {
    MissionMapEvents::OnEscapePersuitCombat.Add(this, &MapShip::OnEscapePersuitCombat);
    MissionMapEvents::OnRegisterPlayerShip.Add(this, &MapShip::OnRegisterPlayerShip);
}

void MapShip::UnsubscribeMap() {
    MissionMapEvents::OnEscapePersuitCombat.Remove(this, &MapShip::OnEscapePersuitCombat);
    MissionMapEvents::OnRegisterPlayerShip.Remove(this, &MapShip::OnRegisterPlayerShip);
}

void MapShip::OnEnable() {
    MapCharacter::OnEnable();
    SubscribeMap();
}

void MapShip::OnDisable() {
    MapCharacter::OnDisable();
    // Deactivation ends the ally role, so a reused ship does not keep its colliders off; the next
    // launch sets the flag anew.
    allyShip = false;
    UnsubscribeMap();
}

void MapShip::Start() {
    playerTransform = MissionMapEvents::RequestPlayer();
}

void MapShip::OnRegisterPlayerShip(engine::Transform* player) {
    playerTransform = player;
}

void MapShip::SetShipActive(bool on) {
    if (!on && IsTutorialShip) return;
    for (const auto& c : colliders) {
        // An ally's colliders stay off even when the ship is switched on, yet ShipBecameActive is
        // still raised for it.
        if (c) c->SetEnabled(on && !allyShip);
    }
    if (on) MissionMapEvents::ShipBecameActive(transform());
}

void MapShip::SetAlly(bool ally) {
    allyShip = ally;
    if (agent_) {
        agent_->SetSpeed(ally ? persueSpeed : AgentSpeed);
        agent_->SetStoppingDistance(ally ? StoppingDistanceAlly : StoppingDistanceEnemy);
    }
}

void MapShip::ShowMarker(bool shown, const engine::Color& color) {
    if (!persueIcon) return;
    persueIcon->gameObject()->SetActive(shown);
    if (shown) persueIcon->SetColor(color);
}

bool MapShip::IsPlayer(engine::Transform* root) const {
    // Compared with the root of the player's hierarchy, so a collider on a child object still
    // counts as the player. Until a player is known the answer is false.
    return root && playerTransform && root == playerTransform->root();
}

void MapShip::OnRangeEntered(engine::Transform* root) {
    if (IsPlayer(root)) OnPersueTriggerEnter();
}

void MapShip::OnRangeLeft(engine::Transform* root) {
    if (!IsPlayer(root) || !persueTrigger) return;
    for (const auto& entry : persueTrigger->Collisions) {
        engine::Transform* t = entry.Transform.Get();
        if (t && IsPlayer(t->root())) return;  // another of its colliders is still inside
    }
    OnPersueTriggerExit();
}

void MapShip::SpawnShip() {
    // A new life sails afresh: the last route's arrival (its destination, the stopped agent)
    // does not carry over to the next spawn.
    SetTargetSet(false);
    if (agent_) agent_->SetIsStopped(false);
    shipId_ = ShipData && ShipData->MainShipTypeLevel ? ShipData->MainShipTypeLevel->shipType
                                                      : std::string();
    const ::Factions faction = ShipData ? ShipData->Faction : ::Factions::None;
    SpawnMesh(shipId_, collisionLayerIndex, faction);

    const float affinity = NationsManager::GetAffinity(faction, NationsManager::DEFAULTAFFINITY);
    const bool atWar = NationsManager::GetRelationshipType(affinity) == RelationType::AtWarWith;
    // The order of the operands matters: RequestPersuingEnemy takes up a slot when it grants one,
    // so it is asked only for a ship at war that would not hunt anyway.
    const bool hunter = AlwaysPersue || (atWar && MissionMapEvents::RequestPersuingEnemy());
    TriggerObject* range = persueTrigger.Get();
    if (range) {
        // Handlers of an earlier life go first. Left in place they would add up, and a ship that
        // does not hunt this time would still react to its range.
        range->OnTransformEnterEvent.RemoveAll(this);
        range->OnTransformExitEvent.RemoveAll(this);
        range->OnZoneEmptyEvent.RemoveAll(this);
    }
    if (hunter) {
        ShowMarker(true, idleColor);
        if (!AlwaysPersue) {
            // Only the player's ship starts or ends a hunt, whatever else the range holds.
            if (range) {
                range->OnTransformEnterEvent.Add(this, &MapShip::OnRangeEntered);
                range->OnTransformExitEvent.Add(this, &MapShip::OnRangeLeft);
                // A second way for the hunt to end. Whichever event comes later does nothing,
                // since OnPersueTriggerExit returns once inPersuit is false.
                range->OnZoneEmptyEvent.Add(this, &MapShip::OnPersueTriggerExit);
            }
            shipIdle = true;
        } else {
            shipIdle = false;
        }
        spawnTime = engine::Time::time();
        canPersue = true;
    } else {
        ShowMarker(Islegendary, LegendaryShip);
        // A ship that does not hunt starts without the idle check of an earlier life.
        shipIdle = false;
        // Subtracting infinity gives minus infinity, so the elapsed-time test in Update cannot
        // pass for this ship.
        spawnTime = std::numeric_limits<float>::infinity();
        canPersue = false;
    }
    disablePersuit = false;
    inPersuit = false;
    // Has to follow the resets: a leftover disablePersuit would refuse the hunt, and clearing
    // inPersuit afterwards would cancel it.
    if (AlwaysPersue) OnPersueTriggerEnter();
}

void MapShip::Update() {
    if (allyShip) {
        // The ally is sent to the player's current position on every update, and its stopping
        // distance of 125 units, set in SetAlly, keeps it from closing in.
        if (agent_ && agent_->enabled() && playerTransform)
            agent_->SetDestination(playerTransform->position());
        Navigation();
        KeepAgentAtOrigin();
    } else {
        MapCharacter::Update();
    }
    // Written after the ship has been steered, so the marker keeps one fixed orientation while the
    // ship beneath it turns.
    if (persueIcon) persueIcon->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    const float now = engine::Time::time();
    if (inPersuit) {
        if (agent_ && agent_->enabled() && playerTransform) {
            agent_->SetDestination(playerTransform->position() +
                                   playerTransform->forward() * PERSUE_AHEAD);
        }
        // A hunt begun at 20.0 s is dropped on the first update after 23.5 s. An always-hunter's
        // start time is infinity, so it does not time out.
        if (now - persueStartTime > MAX_PERSUIT_TIME) OnEscapePersuitCombat();
    }
    if (shipIdle && now - spawnTime > SPAWN_IDLE_TIME) {
        shipIdle = false;
        if (persueTrigger) {
            // Entries during the grace period were refused because shipIdle was set, so a player
            // who is already inside has to be looked for now. With a spawn at 10 s this happens on
            // the first update after 15 s.
            const auto& inside = persueTrigger->Collisions;
            for (int i = static_cast<int>(inside.size()) - 1; i >= 0; --i) {
                engine::Transform* t = inside[static_cast<std::size_t>(i)].Transform.Get();
                if (t && IsPlayer(t->root())) {
                    OnPersueTriggerEnter();
                    break;
                }
            }
        }
    }
}

void MapShip::OnPersueTriggerEnter() {
    if (disablePersuit || shipIdle) return;
    ShowMarker(true, persueColor);
    if (agent_) {
        agent_->SetSpeed(persueSpeed);
        agent_->SetAngularSpeed(persueRotation);
    }
    if (playerTransform && gameObject()->activeInHierarchy() && agent_ && agent_->enabled()) {
        // Aims ahead to cut the player off: a player at (100, 0, 0) heading along +z gives the
        // destination (100, 0, 40).
        agent_->SetDestination(playerTransform->position() +
                               playerTransform->forward() * PERSUE_AHEAD);
    }
    if (AlwaysPersue) {
        MissionMapEvents::EnemyPersuePersistant(transform());
        persueStartTime = std::numeric_limits<float>::infinity();
    } else {
        MissionMapEvents::EnemyPersue(transform());
        persueStartTime = engine::Time::time();
    }
    inPersuit = true;
}

void MapShip::OnPersueTriggerExit() {
    if (AlwaysPersue || disablePersuit || shipIdle || !gameObject()->activeInHierarchy() ||
        !inPersuit)
        return;
    ShowMarker(true, idleColor);
    if (agent_) {
        agent_->SetSpeed(AgentSpeed);
        agent_->SetAngularSpeed(RotationSpeed);
        if (agent_->enabled()) agent_->SetDestination(endPoint);
    }
    MissionMapEvents::EnemyPassive(transform());
    inPersuit = false;
}

void MapShip::OnEscapePersuitCombat() {
    if (AlwaysPersue || !canPersue || !inPersuit) return;
    // With disablePersuit set first, OnPersueTriggerExit would return at once and leave the
    // hunting speed and inPersuit in place. The marker is hidden last because the exit shows the
    // idle one. The pursuit slot stays taken until arrival or ForceDespawn.
    OnPersueTriggerExit();
    disablePersuit = true;
    ShowMarker(false);
}

void MapShip::OnWithinStoppingDistance() {
    if (IsTutorialShip || inPersuit || Islegendary) return;
    shipIdle = true;
    ShowMarker(false);
    SetShipActive(false);
    if (canPersue) {
        MissionMapEvents::DespawnPersuingEnemy();
        // Cleared together with the slot's return, so that a later ForceDespawn does not return it
        // a second time.
        canPersue = false;
    }
    MissionMapEvents::ShipBecameInactive(transform());
    ShipSpawnAnim.PlayBackwards();
    // Another arrival call while the ship is already shrinking must not start a second delay,
    // which would report the same arrival twice.
    if (!despawnDelay) {
        animDuration = ShipSpawnAnim.duration();
        despawnRoutine_ = StartCoroutine(DelayPathComplete());
    }
}

engine::Routine MapShip::DelayPathComplete() {
    despawnDelay = true;
    float waited = 0.0f;
    while (waited < animDuration) {
        co_await engine::NextFrame();
        // Adds up frame times: an animation of 1.0 s at 0.25 s a frame holds the model back for
        // four frames.
        waited += engine::Time::deltaTime();
    }
    if (!IsTutorialShip) {
        if (agent_ && agent_->enabled()) agent_->SetIsStopped(true);
        // The model leaves before the event is raised, because a listener may park this ship and
        // launch it again at once; a later call would then send away the new model.
        SendModelToPool(shipId_);
        MissionMapEvents::ShipPathComplete(transform());
    }
    despawnDelay = false;
}

void MapShip::SendModelToPool(const std::string& id) {
    engine::Transform* model = shipMesh.Get();
    if (!model) return;
    // The references are dropped before the hand-over, so a repeated call stops at the null check
    // and the same model is not pooled twice.
    shipMesh = nullptr;
    shipInfo = nullptr;
    if (MissionMapEvents::OnSendToShipPool.HasListeners()) {
        MissionMapEvents::SendToShipPool(model->gameObject(), id);
    } else {
        // No pool keeps it (a scene without the map's ShipPool): the next spawn makes a new
        // one.
        engine::Object::Destroy(model->gameObject());
    }
}

void MapShip::ForceDespawn() {
    if (shipMesh && ShipData && ShipData->MainShipTypeLevel) {
        SendModelToPool(ShipData->MainShipTypeLevel->shipType);
    }
    if (despawnRoutine_.IsRunning()) StopCoroutine(despawnRoutine_);
    despawnDelay = false;
    // An ordinary hunter gives its pursuit slot back, so that later ships may hunt.
    if (canPersue && !AlwaysPersue) {
        MissionMapEvents::DespawnPersuingEnemy();
        canPersue = false;
    }
}

void MapShip::ForceScale(bool unscaled) {
    // Cancels a despawn in progress, which would otherwise take the model away while it grows; the
    // older tween is killed below so that two do not drive the same scale.
    if (despawnRoutine_.IsRunning()) StopCoroutine(despawnRoutine_);
    despawnDelay = false;
    engine::Transform* parent = MeshParent ? MeshParent.Get() : transform();
    scaleTween_.Kill();
    engine::tween::Tween grow = engine::tween::Scale(parent, 2.5f, 0.5f);
    grow.SetUpdate(unscaled).SetTarget(parent);
    scaleTween_ = grow;
}

void MapShip::PlaySpawnAnimation() {
    if (!IsTutorialShip) ShipSpawnAnim.PlayForward();
}

void MapShip::SkipSpawnAnimation() {
    if (!IsTutorialShip) ShipSpawnAnim.Complete();
}

void MapShip::OnMapPaused(bool pause) {
    if (IsTutorialShip) return;
    MapCharacter::OnMapPaused(pause);
    if (pause)
        ShipSpawnAnim.Pause();
    else
        ShipSpawnAnim.Play();
}

void MapShip::LoadMissionMenu() {
    MissionMapEvents::StartCombat(transform());
}

}  // namespace MissionMap
