/*
 * Aims cut-scene cameras at live ships found by class name and ties a timeline to the scene's
 * camera brain. The target behaviours register the class names in Awake, before any name is
 * resolved; a name that does not resolve becomes an empty string, which the lookups treat as no
 * match. They gather targets in two ways: a scan of existing objects when enabled, and event
 * handlers that offer ships registering afterwards. The timeline behaviour works apart from them
 * and shares no state with them.
 */
#include "game/presentation/effects/CinematicCameras.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/Player.h"
#include "game/ships/control/PlayerController.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/PlayerShip.h"
#include "game/ships/core/Ship.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/PlayerHealth.h"

namespace Quorvale::Cinematic {

// ---- CinematicClasses ----

void CinematicClasses::Register() {
    using engine::TypeRegistry;
    // A class that is registered neither here nor elsewhere resolves to none, so scene data naming
    // it finds no target.
    TypeRegistry::RegisterComponent<Ship>("Ship");
    TypeRegistry::RegisterComponent<CharacterShip>("CharacterShip");
    TypeRegistry::RegisterComponent<PlayerShip>("PlayerShip");
    TypeRegistry::RegisterComponent<Player>("Player");
    TypeRegistry::RegisterComponent<PlayerController>("PlayerController");
    TypeRegistry::RegisterComponent<Health>("Health");
    TypeRegistry::RegisterComponent<PlayerHealth>("PlayerHealth");
}

std::string CinematicClasses::Resolve(std::string_view name) {
    if (name.empty() || !engine::TypeRegistry::IsComponentClass(name)) return {};
    return std::string(name);
}

engine::Component* CinematicClasses::FirstLive(std::string_view className) {
    engine::Component* found = nullptr;
    if (className.empty()) return found;
    engine::detail::VisitObjectsOfType<engine::Component>(false, [&](engine::Component* c) {
        // Returning true moves the visit on to the next component and false ends it, so the first
        // match wins.
        if (!engine::TypeRegistry::IsInstanceOf(*c, className)) return true;
        found = c;
        return false;
    });
    return found;
}

std::vector<engine::Component*> CinematicClasses::AllLive(std::string_view className) {
    std::vector<engine::Component*> out;
    if (className.empty()) return out;
    engine::detail::VisitObjectsOfType<engine::Component>(false, [&](engine::Component* c) {
        if (engine::TypeRegistry::IsInstanceOf(*c, className)) out.push_back(c);
        return true;
    });
    return out;
}

bool CinematicClasses::Carries(const engine::Transform* t, std::string_view className) {
    if (!engine::IsAlive(t) || className.empty()) return false;
    // Only components on the transform's own object count; a match on a child object is not found.
    for (engine::Component* c : t->gameObject()->GetComponents<engine::Component>()) {
        if (engine::IsAlive(c) && engine::TypeRegistry::IsInstanceOf(*c, className)) return true;
    }
    return false;
}

// ---- CinematicCameraTarget ----

void CinematicCameraTarget::Awake() {
    CinematicClasses::Register();
    m_Transform = transform();
}

void CinematicCameraTarget::OnEnable() {
    // The camera is fetched first because the copy and FindTargets both use it, and the classes
    // are resolved before subscribing because the event handlers compare against them.
    m_VirtualCamera = GetComponent<engine::VirtualCamera>();
    CopyCurrentCameraSettings();
    m_fallowType = CinematicClasses::Resolve(m_fallowTarget);
    m_lookAtType = CinematicClasses::Resolve(m_lookAtTarget);
    ::EventManager::OnRegisterPlayer.Add(this, &CinematicCameraTarget::OnRegisterPlayer);
    ::EventManager::OnRegisterEnemy.Add(this, &CinematicCameraTarget::OnRegisterEnemy);
    // The events cover only ships that register from now on, so those already in the scene need
    // this scan.
    FindTargets();
}

void CinematicCameraTarget::OnDisable() {
    ::EventManager::OnRegisterPlayer.Remove(this, &CinematicCameraTarget::OnRegisterPlayer);
    ::EventManager::OnRegisterEnemy.Remove(this, &CinematicCameraTarget::OnRegisterEnemy);
}

void CinematicCameraTarget::CopyCurrentCameraSettings() {
    if (!Position && !Rotation && !FieldOfView && !ClipPlane) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (Position) transform()->SetPosition(cam->transform()->position());
    if (Rotation) transform()->SetRotation(cam->transform()->rotation());
    // Position and rotation go to this object's own transform and work without a virtual camera;
    // the lens values below have nowhere to go without one.
    if (!m_VirtualCamera) return;
    if (FieldOfView) m_VirtualCamera->m_Lens.FieldOfView = cam->fieldOfView();
    if (ClipPlane) {
        m_VirtualCamera->m_Lens.NearClipPlane = cam->nearClipPlane();
        m_VirtualCamera->m_Lens.FarClipPlane = cam->farClipPlane();
    }
}

void CinematicCameraTarget::FindTargets() {
    if (!m_VirtualCamera) return;
    // One lookup serves both roles, so follow and look-at are sure to be the same object. Two
    // unresolved names are also equal and land here, where FirstLive returns null for the empty
    // class and the camera keeps the targets it had.
    if (m_fallowType == m_lookAtType) {
        if (engine::Component* c = CinematicClasses::FirstLive(m_fallowType)) {
            m_VirtualCamera->SetFollow(c->transform());
            m_VirtualCamera->SetLookAt(c->transform());
        }
        return;
    }
    // With different classes each role is filled on its own: if no follow object is alive, the
    // look-at target is still set, and the other way round.
    if (engine::Component* c = CinematicClasses::FirstLive(m_fallowType)) {
        m_VirtualCamera->SetFollow(c->transform());
    }
    if (engine::Component* c = CinematicClasses::FirstLive(m_lookAtType)) {
        m_VirtualCamera->SetLookAt(c->transform());
    }
}

void CinematicCameraTarget::SetTarget(engine::Transform* t) {
    if (!m_VirtualCamera || !engine::IsAlive(t)) return;
    // Player and enemy events both lead here, so the class test alone decides who takes over. With
    // "Ship" in both roles, each later ship carrying that class replaces the one before it.
    if (m_fallowType == m_lookAtType) {
        if (CinematicClasses::Carries(t, m_fallowType)) {
            m_VirtualCamera->SetFollow(t);
            m_VirtualCamera->SetLookAt(t);
        }
        return;
    }
    if (CinematicClasses::Carries(t, m_fallowType)) m_VirtualCamera->SetFollow(t);
    if (CinematicClasses::Carries(t, m_lookAtType)) m_VirtualCamera->SetLookAt(t);
}

void CinematicCameraTarget::RemapReferences(const engine::CloneMap& map) {
    m_VirtualCamera = map.Remap(m_VirtualCamera);
    m_Transform = map.Remap(m_Transform);
}

// ---- CinematicGroupTargets ----

void CinematicGroupTargets::Awake() {
    CinematicClasses::Register();
    m_TargetGroup = GetComponent<engine::TargetGroup>();
    m_targets.clear();
    // SetTargets overwrites the group's whole list, so members set up in the scene survive only if
    // they are copied into m_targets here.
    if (!ClearCurrentTarget && m_TargetGroup) m_targets = m_TargetGroup->m_Targets;
}

void CinematicGroupTargets::OnEnable() {
    ::EventManager::OnRegisterPlayer.Add(this, &CinematicGroupTargets::OnRegisterPlayer);
    ::EventManager::OnRegisterEnemy.Add(this, &CinematicGroupTargets::OnRegisterEnemy);
    SetTargets();
}

void CinematicGroupTargets::OnDisable() {
    ::EventManager::OnRegisterPlayer.Remove(this, &CinematicGroupTargets::OnRegisterPlayer);
    ::EventManager::OnRegisterEnemy.Remove(this, &CinematicGroupTargets::OnRegisterEnemy);
}

void CinematicGroupTargets::SetTargets() {
    for (const TargetInfo& info : TargetTypeInfo) {
        for (engine::Component* c : CinematicClasses::AllLive(info.GetTargetType())) {
            m_targets.push_back(
                {engine::Ref<engine::Transform>(c->transform()), info.weight, info.radius});
        }
    }
    // m_targets is the master list and the group receives a full copy, so a member added directly
    // to the group after Awake is lost at this point.
    if (m_TargetGroup) m_TargetGroup->m_Targets = m_targets;
}

void CinematicGroupTargets::SetTarget(engine::Transform* t) {
    if (!engine::IsAlive(t)) return;
    for (const TargetInfo& info : TargetTypeInfo) {
        // Entry order sets the priority: with "PlayerShip" at weight 2 listed before "Ship" at
        // weight 1, an object carrying both is added once, with weight 2.
        if (!CinematicClasses::Carries(t, info.GetTargetType())) continue;
        m_targets.push_back({engine::Ref<engine::Transform>(t), info.weight, info.radius});
        if (m_TargetGroup && m_TargetGroup->FindMember(t) < 0) {
            m_TargetGroup->m_Targets = m_targets;
        }
        return;
    }
}

void CinematicGroupTargets::RemapReferences(const engine::CloneMap& map) {
    m_TargetGroup = map.Remap(m_TargetGroup);
    // The list entries hold transforms of their own, so each must go through the map as well as
    // the group reference.
    for (engine::TargetGroup::Target& target : m_targets) target.target = map.Remap(target.target);
}

// ---- CinematicFindCamera ----

void CinematicFindCamera::BlendOverride::SetBlendOverrideSettings(
    engine::CameraBrain* brain) const {
    // With the override off, the brain keeps whatever default blend it has at that moment.
    if (!OverrideBlend || !engine::IsAlive(brain)) return;
    brain->m_DefaultBlend.m_Style = Blend;
    brain->m_DefaultBlend.m_Time = Sec;
}

engine::PlayableDirector* CinematicFindCamera::Director() {
    if (!director_) director_ = GetComponent<engine::PlayableDirector>();
    return director_.Get();
}

engine::CameraBrain* CinematicFindCamera::Brain() {
    if (brain_) return brain_.Get();
    engine::Camera* cam = engine::Camera::main();
    engine::CameraBrain* brain = cam ? cam->GetComponent<engine::CameraBrain>() : nullptr;
    // A main camera without a brain, or no main camera at all, falls back to a search of the
    // scene. If that fails too, brain_ stays empty and the next call searches again.
    if (!brain) brain = engine::Object::FindObjectOfType<engine::CameraBrain>();
    brain_ = brain;
    return brain;
}

void CinematicFindCamera::OnEnable() {
    FixRigBindings();
    BlendOverrideEnable.SetBlendOverrideSettings(Brain());
}

void CinematicFindCamera::OnDisable() {
    // The blend from before the cut-scene is not stored. The brain ends up with the values
    // configured for disabling, or keeps its current ones if that override is off.
    BlendOverrideDisable.SetBlendOverrideSettings(Brain());
}

void CinematicFindCamera::Reset() {
    // With play-on-awake off, the director does not start by itself before the binding below is in
    // place.
    if (engine::PlayableDirector* director = Director()) director->SetPlayOnAwake(false);
    FixRigBindings();
}

void CinematicFindCamera::FixRigBindings() {
    engine::PlayableDirector* director = Director();
    if (!director || !director->playableAsset()) return;
    // Track index 0 is the one that gets bound, so the timeline has to keep its camera track
    // first.
    const engine::TimelineAsset::Track* track = director->playableAsset()->GetOutputTrack(0);
    if (!track) return;
    director->SetGenericBinding(track, Brain());
    // Play comes after the binding so the timeline starts with its brain attached. The early
    // returns above also skip it: without an asset or a first track, nothing is played even when
    // PlayOnEnable is set.
    if (PlayOnEnable) director->Play();
}

void CinematicFindCamera::RemapReferences(const engine::CloneMap& map) {
    director_ = map.Remap(director_);
    brain_ = map.Remap(brain_);
}

}  // namespace Quorvale::Cinematic
