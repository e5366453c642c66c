/*
 * Runs one match ship on every device, fed by the player's controls, the server's messages and
 * predicted hits. NetworkAwake reads the owner's stats and subscribes under the owner's id;
 * OnSpawn then builds the hull and brings the ship alive, and that state gates steering, movement
 * and fire. The controlled ship sends its shot to the server and plays it at once, while a copy
 * plays it when the fire command arrives. Server reports pass through NetworkHealth, whose
 * callback leads to OnDeath. OnDestroy removes the subscriptions with the ids stored when they
 * were made.
 */
#include "game/net/match/NetworkPlayerShip.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/backend/GameSparksNetworkPlayer.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/match/MatchMessages.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkFireable.h"
#include "game/net/match/NetworkFiringCone.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/NetworkMortar.h"
#include "game/net/match/ScoreScreen.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/ships/core/Flag.h"
#include "game/ships/core/Sail.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/weapons/Fireable.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace Tindrel::Networking {

namespace {

// Puts `root` and everything under it on `layer`, except what sits on `keep`.
void SetLayerDeep(engine::Transform* root, int layer, int keep) {
    // A negative `layer` changes nothing and a negative `keep` spares nothing. An object on `keep`
    // stays there, but its children are still visited and moved.
    if (!root || layer < 0) return;
    if (keep < 0 || root->gameObject()->layer() != keep) root->gameObject()->SetLayer(layer);
    for (int i = 0; i < root->childCount(); ++i) SetLayerDeep(root->GetChild(i), layer, keep);
}

}  // namespace

NetworkPlayerShip::NetworkPlayerShip() {
    // A hull's defaults until the owner's stats arrive.
    Speed = 15;
    Acceleration = 5;
    RotationSpeed = 40;
}

void NetworkPlayerShip::Awake() {
    NetworkSyncTransform::Awake();
    // Registered by name, so that a sender needs only the message's name and not this class.
    engine::Messages::Register<NetworkPlayerShip>("NetworkAwake", &NetworkPlayerShip::NetworkAwake);
}

// Empty when there is no entity or no owner yet. The id is the key of the message subscriptions,
// so callers test for empty before they subscribe.
std::string NetworkPlayerShip::GetPlayerID() const {
    const auto* entity = GetComponent<NetworkEntity>();
    return entity && entity->owner ? entity->owner->GlobalUserId() : std::string();
}

std::string NetworkPlayerShip::GetNetworkID() const {
    const auto* entity = GetComponent<NetworkEntity>();
    return entity ? entity->ID : std::string();
}

bool NetworkPlayerShip::IsMaster() const {
    // Ownership by the local player is enough, so the answer is already right before SetAsMaster
    // has run.
    if (master_) return true;
    const auto* entity = GetComponent<NetworkEntity>();
    return entity && entity->owner && entity->owner->IsOurself();
}

void NetworkPlayerShip::Start() {
    NetworkSyncTransform::Start();
    // A ship that was spawned before its Start keeps the state it got there.
    if (state_ == PlayerState::None) SetPlayerState(PlayerState::Spectator);
}

void NetworkPlayerShip::SetPlayerState(PlayerState state) {
    state_ = state;
    // `alive` mirrors the state and changes only together with it here; both are set before the
    // event, so listeners see them agree.
    alive = state == PlayerState::Alive;
    OnPlayerStateChanged.Invoke(state);
}

void NetworkPlayerShip::SetAsMaster() {
    // A repeated call would add every input handler a second time.
    if (master_) return;
    NetworkSyncTransform::SetAsMaster();
    master_ = true;
    EventManager::OnSteeringInputChanged.Add(this, &NetworkPlayerShip::OnSteeringInputChanged);
    EventManager::OnThrottleInputChanged.Add(this, &PlayerShip::OnThrottleInputChanged);
    EventManager::OnSteeringWheelReleased.Add(this, &NetworkPlayerShip::OnSteeringWheelReleased);
    EventManager::OnSailSpeed.Add(this, &NetworkPlayerShip::OnSailSpeed);
    EventManager::OnCameraYawChanged.Add(this, &NetworkPlayerShip::OnCameraYawChanged);
    NetworkEventManager::OnDirectionalFireInput.Add(this,
                                                    &NetworkPlayerShip::OnDirectionalFireInput);
    SubscribeMasterPowers();
    SetLayerDeep(transform(), engine::LayerMask::NameToLayer("Player"),
                 engine::LayerMask::NameToLayer("EnemyDetection"));
}

// Steering and sails are always applied together: each input handler changes one of them and
// passes the current value of the other along.
void NetworkPlayerShip::OnSteeringInputChanged(float input) {
    if (const auto steering = SteeringChange(input, _curSteeringInput))
        UpdateSailsAndSteering(*steering, _curSailState);
}

void NetworkPlayerShip::OnSteeringWheelReleased() {
    UpdateSailsAndSteering(0, _curSailState);
}

void NetworkPlayerShip::OnSailSpeed(int, bool lowered) {
    UpdateSailsAndSteering(_curSteeringInput, lowered ? 1 : 0);
}

void NetworkPlayerShip::OnCameraYawChanged(float yaw) {
    // A yaw that is not finite is dropped before it can reach lastYaw or the cone's fade.
    if (!std::isfinite(yaw)) return;
    NetworkFiringCone* cone = networkFiringCone.Get();
    if (lastYaw < 0 || std::abs(yaw - lastYaw) > 5.0f) {
        const auto side =
            static_cast<::SlotType>(FireSideForYaw(yaw, transform()->eulerAngles().y));
        if (side != curFireDirection) {
            curFireDirection = side;
            OnFireDirectionChanged(side);
            if (cone) cone->SetCone(side);
        }
    }
    lastYaw = yaw;
    if (cone) {
        // The remainder keeps the sign of the difference, hence the shift into 0..360: a camera at
        // 10 and a ship at 350 give -340, which becomes 20.
        float relative = std::fmod(yaw - transform()->eulerAngles().y, 360.0f);
        if (relative < 0) relative += 360.0f;
        cone->SetFadeValue(relative);
    }
}

void NetworkPlayerShip::UpdateSailsAndSteering(float steering, std::uint8_t sails) {
    if (!alive) return;
    SetSailAnimators(sails != 0);
    _curSailState = sails;
    // The sails are the throttle: any value but 0 means full throttle, and 0 means none.
    throttleInput = sails != 0 ? 1.0f : 0.0f;
    steerInput = steering;
    _curSteeringInput = steering;
}

void NetworkPlayerShip::SetSailAnimators(bool lowered) {
    if (!ShipInfo) return;
    for (int type : {FIRST_SAIL_TYPE, SECOND_SAIL_TYPE}) {
        const auto index = static_cast<std::size_t>(type);
        // A hull may have fewer sail animators than the two types asked for, or an empty place
        // among them; those are passed over.
        if (index >= ShipInfo->SailAnim.size() || !ShipInfo->SailAnim[index]) continue;
        engine::Animator* animator = ShipInfo->SailAnim[index].Get();
        animator->SetBool("LowerSails", lowered);
        animator->SetBool("CanPlayWind", lowered);
    }
}

void NetworkPlayerShip::Update() {
    // In any state but Alive the ship neither follows its synced movement nor banks, so a wreck
    // stays where it died.
    if (!alive) return;
    NetworkSyncTransform::Update();
    Bank();
}

void NetworkPlayerShip::FixedUpdate() {
    if (!alive) return;
    NetworkSyncTransform::FixedUpdate();
}

void NetworkPlayerShip::Navigation() {
    // The step below advances by the fixed time step, so a call from a normal frame would move the
    // ship at a rate that depends on the frame rate.
    if (!engine::Time::inFixedTimeStep()) {
        engine::Log::Error("NetworkPlayerShip: the navigation runs only in a physics step");
        return;
    }
    // The calculation works on a plain record. The stats, modifiers and inputs only go in; the
    // current speed and turn rate are the two values taken back.
    ShipMotion m;
    m.Speed = Speed;
    m.Acceleration = Acceleration;
    m.RotationSpeed = RotationSpeed;
    m.speedIncrease = speedIncrease;
    m.accelerationIncrease = accelerationIncrease;
    m.rotationIncrease = rotationIncrease;
    m.speedModifier = speedModifier;
    m.throttle = throttleInput;
    m.brake = brakeInput;
    m.steering = steerInput;
    m.currentSpeed = currentSpeed;
    m.currentTurnRate = currentRotation;
    NavigationStep(m, engine::Time::fixedDeltaTime());
    // Compared before the field is overwritten, since afterwards the two would always be equal.
    const bool speedChanged = m.currentSpeed != currentSpeed;
    currentSpeed = m.currentSpeed;
    currentRotation = m.currentTurnRate;
    if (speedChanged) OnSpeedChanged();
}

void NetworkPlayerShip::SetVictoryState(int position, engine::Transform* place) {
    victoryPosition = position;
    // A ship that never came alive stands on the podium in the hull its owner sails.
    if (ShipID.empty()) SpawnHull();
    gameObject()->SetActive(true);
    if (place) {
        transform()->SetPosition(place->position());
        transform()->SetRotation(place->rotation());
    }
    // The ship may be taken to the podium while its mortar is open, which would leave the marker
    // and the aim line behind.
    if (NetworkMortar* mortar = mortarFireable.Get()) mortar->Deactivate();
    gameEnded = true;
    SetSailAnimators(false);
    // The increase is minus the ship's own speed, -15 for a Speed of 15, so that the two cancel
    // out.
    IncreaseSpeed(-Speed, 2.0f);
    IncreaseAcceleration(1000.0f, 2.0f);
    if (ShipInfo) {
        ShipInfo->ClearAllStatusEffects();
        if (ShipInfo->ShipFX) ShipInfo->ShipFX->SetActive(false);
        ShipInfo->ResetFlags();
        ShipInfo->SetDissolveActive(true);
    }
}

// One message serves three cases. For the controlled ship it is a correction, for a copy that has
// not spawned yet it stands in for the spawn, and otherwise it is ordinary movement for the base
// class. A message that cannot be read is dropped before any of them.
void NetworkPlayerShip::OnSync(const ServerMessageData& data) {
    const auto sync = MatchMessages::ReadSync(data, {});
    if (!sync) return;
    if (IsMaster()) {
        engine::Log::Info("Receive correction!");
        CorrectMasterShip(data);
        return;
    }
    if (state_ == PlayerState::Spectator || state_ == PlayerState::None) {
        engine::Log::Info(
            "Received sync data from Master while state is Spectator, force spawning");
        // OnSpawn expects the heading in the middle place: x 120, heading 90 and z -40 put the
        // ship at (120, 0, -40), turned by 90 degrees.
        OnSpawn({sync->x, sync->heading, sync->z});
        return;
    }
    NetworkSyncTransform::OnSync(data);
}

void NetworkPlayerShip::OnSpawn(engine::Vector3 data) {
    // Only x and z are held against the arena's extent, and a place exactly on the edge passes; y
    // is a heading and need only be finite. A refused place leaves the ship's state as it was.
    if (!std::isfinite(data.x) || !std::isfinite(data.y) || !std::isfinite(data.z) ||
        std::abs(data.x) > MatchMessages::ArenaExtent ||
        std::abs(data.z) > MatchMessages::ArenaExtent) {
        engine::Log::Warning("NetworkPlayerShip: ignored a spawn place off the arena");
        return;
    }
    transform()->SetPosition({data.x, 0, data.z});
    transform()->SetRotation(engine::Quaternion::Euler(0, data.y, 0));
    // Raised sails and the wheel centred (only a living ship takes them, so after the revival).
    switch (state_) {
        case PlayerState::None:
        case PlayerState::Spectator:
            // The hull and the stats come before the Alive state, so listeners to the change find
            // a complete ship.
            SetShipStats();
            SetPlayerState(PlayerState::Alive);
            if (IsMaster()) EventManager::RegisterPlayer(transform());
            break;
        // A revived ship keeps its hull and stats; only the state changes and the effect plays.
        case PlayerState::Dead:
            SetPlayerState(PlayerState::Alive);
            if (ShipInfo) ShipInfo->PlaySpawnEffect(true, 3.0f);
            break;
        // A ship that is already alive is just moved, with its sails and wheel reset below.
        default:
            break;
    }
    UpdateSailsAndSteering(0, 0);
}

// Gives 0 when the owner is absent, is of another type or has no such number; callers then look up
// the id 0 in the catalogue.
int NetworkPlayerShip::OwnerNumber(const char* key) const {
    const auto* entity = GetComponent<NetworkEntity>();
    const auto* owner =
        entity ? dynamic_cast<const GameSparksNetworkPlayer*>(entity->owner.get()) : nullptr;
    return owner ? WholeNumber(owner->scriptData, key).value_or(0) : 0;
}

std::string NetworkPlayerShip::GetFlagID() {
    // The first answer is kept, the fallback "Default" included, so the owner's data and the
    // catalogue should be there before the first call.
    if (flagId_.empty()) {
        const int id = OwnerNumber("Flag");
        Database* db = Database::UnSafeInstance();
        const Database::Flag* flag = db ? db->GetFlag(id) : nullptr;
        flagId_ = flag ? flag->ID : std::string("Default");
    }
    return flagId_;
}

std::string NetworkPlayerShip::GetSailId() {
    // Kept after the first call in the same way as the flag's id.
    if (sailId_.empty()) {
        const int id = OwnerNumber("Sail");
        Database* db = Database::UnSafeInstance();
        const auto sail = db ? db->GetSail(id) : nullptr;
        sailId_ = sail ? sail->ID : std::string("Default");
    }
    return sailId_;
}

void NetworkPlayerShip::SetShipStats() {
    NetworkSyncTransform::SetShipStats();
    SpawnHull();
    Speed = baseSpeed;
    // Comes after the hull, because InitializeShip passes zeros to InitHealth; the owner's health
    // would not survive the other order.
    if (auto* health = GetComponent<NetworkHealth>()) {
        health->StartHealth = stats.Health;
        health->ResetHealth();
    }
}

// Modifiers given here have no effect; the match stats stay as NetworkAwake read them.
void NetworkPlayerShip::ApplyStats(const StatsModifierData&) {}

void NetworkPlayerShip::SpawnHull() {
    const int networkId = OwnerNumber("SelectedShip");
    Database* db = Database::UnSafeInstance();
    const Database::Ship* hull = db ? db->FindShipByNetworkID(networkId) : nullptr;
    if (!hull) {
        engine::Log::Warning("NetworkPlayerShip: the catalogue has no ship with the network id " +
                             std::to_string(networkId) + "; the plain hull stays");
        return;
    }
    // Building the same hull again is skipped, so a repeated call costs nothing and keeps the guns
    // and effects in place.
    if (ShipID == hull->ID) return;
    SpawnShip(hull->ID);
}

void NetworkPlayerShip::InstantiateShip(const engine::Template& ship) {
    // A match version of the hull, found under the same id in the match folder, goes before the
    // given template. ShipID must therefore already name the new hull.
    const engine::Template match = MatchHullFolder.empty()
                                       ? engine::Template()
                                       : engine::Templates::Find(MatchHullFolder + ShipID);
    if (engine::Transform* plain = transform()->Find("MatchHull"))
        plain->gameObject()->SetActive(false);
    NetworkSyncTransform::InstantiateShip(match.IsValid() ? match : ship);
}

void NetworkPlayerShip::SetShipLayer(engine::GameObject* instance) {
    // Nothing is spared here, not even the detection objects. The controlled ship is put on its
    // own layer by SetAsMaster and InitializeShip.
    if (instance) SetLayerDeep(instance->transform(), engine::LayerMask::NameToLayer("Enemy"), -1);
}

Fireable* NetworkPlayerShip::AddFireableComponent() {
    // ArmHull and NetworkFireCommand look the gun groups up by this type, so a plain Fireable
    // would never be armed or fired by them.
    return gameObject()->AddComponent<NetworkFireable>();
}

void NetworkPlayerShip::ArmHull() {
    const bool master = IsMaster();
    const auto groups = GetComponents<NetworkFireable>();
    for (NetworkFireable* group : groups) {
        group->isMaster = master;
        // The fraction is cut off: a cone length of 120.7 gives 120.
        group->ProjectileFalloffDistance = static_cast<int>(stats.ConeLength);
        if (FireClip) group->FireClip = FireClip;
    }
    // The guns of all groups on a side are added up, so groups of 4 and 6 make a broadside of 10.
    // A side without guns in this hull keeps the count it had.
    for (Broadside& side : broadsides) {
        int guns = 0;
        for (const NetworkFireable* group : groups)
            if (static_cast<int>(group->SlotType) == side.side) guns += group->GunCount();
        if (guns > 0) side.guns = guns;
    }
    // Only the controlled ship has a cone, and it is made once; a later call finds it and leaves
    // it alone.
    if (master && !networkFiringCone) {
        networkFiringCone = engine::Ref<NetworkFiringCone>(NetworkFiringCone::CreateFor(
            *this, FiringConeTemplate, stats.Length, stats.ConeLength, stats.Offset));
        const int side = static_cast<int>(curFireDirection);
        // The camera may have chosen a side before the cone existed, and OnCameraYawChanged calls
        // SetCone only when the side changes. Without this the cone would wait for the next
        // change.
        if (auto* cone = networkFiringCone.Get(); cone && (side == 1 || side == 3))
            cone->SetCone(curFireDirection);
    }
}

void NetworkPlayerShip::NetworkFireCommand(int side, std::int64_t stamp) {
    // Every group on the side fires with the same stamp, which ties all its balls to one shot.
    for (NetworkFireable* group : GetComponents<NetworkFireable>()) {
        if (static_cast<int>(group->SlotType) == side) group->NetworkAttack(stamp);
    }
}

// The gun's number plays no part: the values are the whole ship's, and the range is fixed. The
// call also refreshes TotalDamage.
void NetworkPlayerShip::GetGunValues(int, float& damage, float& fireRate, float& range) {
    TotalDamage = stats.Damage;
    damage = stats.Damage;
    fireRate = stats.ReloadSpeed;  // the cooldown in ms
    range = 400.0f;
}

void NetworkPlayerShip::InitHealth(float amount, float crew) {
    NetworkSyncTransform::InitHealth(amount, crew);
    networkHealth = engine::Ref<NetworkHealth>(GetComponent<NetworkHealth>());
}

void NetworkPlayerShip::InitializeShip(::ShipObject* obj) {
    InitHealth(0, 0);
    NetworkSyncTransform::InitializeShip(obj);
    if (ShipInfo) {
        ::ShipInfo* info = ShipInfo.Get();
        info->SetSails(Faction);
        for (Sail* sail : info->GetComponentsInChildren<Sail>(true)) sail->ShowSail(GetSailId());
        for (Flag* flag : info->GetComponentsInChildren<Flag>(true)) {
            // A Sail is a Flag too and turns up in this search, so without the test it would be
            // given the flag's id.
            if (!dynamic_cast<Sail*>(flag)) flag->SetFlag(GetFlagID());
        }
        info->NetworkAwake(IsMaster());
        const std::string owner = GetPlayerID();
        if (infoSubscribed_.empty() && !owner.empty()) {
            // OnDestroy needs the same id to unsubscribe, and the owner may be gone by then, so it
            // is stored.
            infoSubscribed_ = owner;
            MessageHandler::SubscribeToPlayerMessages(
                MessageConstants::INFLICTSTATUSEFFECT, owner, info,
                &::ShipInfo::ServerMessage_InflictStatusEffect);
            MessageHandler::SubscribeToPlayerMessages(MessageConstants::CLEARSTATUSEFFECT, owner,
                                                      info,
                                                      &::ShipInfo::ServerMessage_ClearStatusEffect);
        }
        engine::Ref<NetworkPlayerShip> self(this);
        info->OnVisibilityChanged.Add(this, [self](int value) {
            if (auto* ship = self.Get()) ship->OnVisibilityChanged.Invoke(value);
        });
        EventManager::SetZoom(static_cast<float>(info->zoomDistance));
    }
    if (IsMaster()) {
        if (engine::Rigidbody* body = rigidbody()) {
            // Lines the inertia axes up with the body's own, so that the shape of the hull's
            // colliders cannot tilt the axes it turns about.
            body->SetInertiaTensorRotation(engine::Quaternion::Identity());
        }
        // Repeated after SetAsMaster, because the hull's parts may not have existed when that ran.
        SetLayerDeep(transform(), engine::LayerMask::NameToLayer("Player"),
                     engine::LayerMask::NameToLayer("EnemyDetection"));
    }
    if (ShipInfo) {
        ShipInfo->SetDissolveActive(false);
        ShipInfo->PlaySpawnEffect(true, 3.0f);
    }
    // Last, because it counts and sets up the gun groups, which have to be on the ship by now.
    ArmHull();
}

void NetworkPlayerShip::OnDeath() {
    // The state goes first, so `alive` is already false and the ship takes no more steering or
    // fire while the wreck is put in place.
    SetPlayerState(PlayerState::Dead);
    // The wreck is taken from the effects' pool; an arena without one makes its own, which
    // sinks away after a while.
    if (engine::Transform* root = TemplateRoot(DestroyedEffect)) {
        engine::Transform* made = EventManager::RequestSpawnProjectile(root);
        if (!made) {
            if (engine::GameObject* own = engine::Object::Instantiate(DestroyedEffect)) {
                made = own->transform();
                engine::Object::Destroy(own, kWreckTime);
            }
        }
        if (made) {
            made->SetPosition(transform()->localPosition());
            made->gameObject()->SetActive(true);
            wreck = engine::Ref<engine::Transform>(made);
        }
    }
    if (ShipInfo) ShipInfo->PlaySpawnEffect(false, 3.0f);
    // Only the player whose ship this is goes on to the spectator page; copies on other devices
    // just show the wreck.
    if (IsMaster()) StartCoroutine(AfterDeath());
}

engine::Routine NetworkPlayerShip::AfterDeath() {
    // Waits on the real clock, so a slowed or stopped game time does not delay the page. The death
    // is announced even when there is no menu to open.
    co_await engine::WaitForSecondsRealtime(1.0f);
    EventManager::PlayerDied();
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) co_return;
    ScoreScreen::OpenSpectatorPage(*menus);
}

void NetworkPlayerShip::OnDirectionalFireInput(int dir) {
    if (!alive) return;
    auto group = std::find_if(broadsides.begin(), broadsides.end(),
                              [dir](const Broadside& b) { return b.side == dir; });
    if (group == broadsides.end()) return;
    // The stats give the reload in milliseconds and game time runs in seconds: 4000 becomes 4 s.
    const float reload = stats.ReloadSpeed / 1000.0f;
    const float now = engine::Time::time();
    if (now - group->lastAttack >= reload) {
        group->lastAttack = now;
        auto* handler = NetworkGameHandler::UnSafeInstance();
        // The same stamp goes to the server, the prediction and the balls, so that the server's
        // later report can be matched to this shot. Without a handler it is 0 and the shot is only
        // played here.
        const std::int64_t stamp = handler ? handler->GetUniversalTimeStamp() : 0;
        if (handler) {
            handler->SendMessageToServer(MessageConstants::FIRECOMMAND, true,
                                         {GetNetworkID(), std::int32_t{dir}, stamp});
        }
        NetworkEventManager::PlayerFiredLocally(dir, stamp, group->guns);
        if (sniperShotActive) EndSniperShot();
        PlayFireYell();
        NetworkFireCommand(dir, stamp);
    }
    // Reported on every press, fired or not. With a reload of 4 s and the last shot at 10 s, a
    // press at 13 s reports 1 s left, a share of 0.25; a fresh shot reports 4 s and 1.
    const float left = group->lastAttack + reload - now;
    NetworkEventManager::DirectionalCooldownChanged(dir, left / reload, left);
}

void NetworkPlayerShip::PlayFireYell() {
    if (FireYell.empty()) return;
    // The index relies on Range leaving out its upper bound, as the size itself is no valid place
    // in the list.
    const auto& clip = FireYell[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(FireYell.size())))];
    if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance())
        audio->PlayOneShot(clip, 1.5f, Quorvale::Audio::SoundType::Voice,
                           engine::Random::Range(0.95f, 1.05f));
}

void NetworkPlayerShip::ReceiveFireCommand(const ServerMessageData& data) {
    // The controlled ship already played this shot in OnDirectionalFireInput, so the server's echo
    // must not fire it again; it only ends the loaded chain shot.
    if (IsMaster()) {
        NetworkEventManager::StatusEffectEnded(StatusEffectType::ChainShot_Loaded);
        return;
    }
    const int side = data.GetInt(2).value_or(0);
    const std::int64_t stamp = data.GetLong(3).value_or(-1);
    auto group = std::find_if(broadsides.begin(), broadsides.end(),
                              [side](const Broadside& b) { return b.side == side; });
    if (group == broadsides.end()) return;  // no guns on that side
    // The shot is announced with its stamp and gun count before the guns fire, in the same order
    // as for a local shot.
    NetworkEventManager::RemoteFiredLocally(side, stamp, group->guns, this);
    NetworkFireCommand(side, stamp);
}

void NetworkPlayerShip::ReceiveDamagedByFiringData(const ServerMessageData& data) {
    const std::string source = data.GetString(1).value_or("");
    const std::int64_t stamp = data.GetLong(3).value_or(-1);
    const int count = data.GetInt(4).value_or(0);
    engine::Log::Info("Damaged by firing of " + source + " at " + std::to_string(stamp) + ": " +
                      std::to_string(count) + " hits");
    for (int i = 0; i < count; ++i) {
        // Each hit takes three fields from 5 on: the player's id, the died flag and the health.
        // The first entry is 5, 6 and 7, the second 8, 9 and 10.
        const auto k = static_cast<std::uint16_t>(5 + 3 * i);
        if (data.GetString(k).value_or("") != GetPlayerID()) continue;
        const bool died = data.GetInt(k + 1).value_or(0) == 1;
        const float health = static_cast<float>(data.GetInt(k + 2).value_or(0));
        // Announced before OnDamage, which may run the death at once.
        if (died) NetworkEventManager::PlayerKilled(GetPlayerID(), source);
        OnDamage(died, health, stamp);
    }
}

void NetworkPlayerShip::ReceiveHealthUpdate(const ServerMessageData& data) {
    const int count = data.GetInt(1).value_or(0);
    const std::string source = data.GetString(2).value_or("");
    // Every entry naming this ship, in order (a heal to full among them); a death ends the scan.
    for (int i = 0; i < count; ++i) {
        // The entries have the same three fields but start at 3, so the second one is 6, 7 and 8.
        const auto k = static_cast<std::uint16_t>(3 + 3 * i);
        if (data.GetString(k).value_or("") != GetPlayerID()) continue;
        const bool died = data.GetInt(k + 1).value_or(0) == 1;
        const float health = static_cast<float>(data.GetInt(k + 2).value_or(0));
        if (died) {
            NetworkEventManager::PlayerKilled(GetPlayerID(), source);
            // No broadside stands behind these reports, so the stamp is -1 and no prediction is
            // removed by it.
            OnDamage(true, health, -1);
            return;
        }
        OnDamage(false, health, -1);
    }
}

void NetworkPlayerShip::OnDamage(bool died, float health, std::int64_t stamp) {
    // The death routine may be held back and run later, so it holds a reference that is tested
    // first; for a ship gone by then it does nothing.
    engine::Ref<NetworkPlayerShip> self(this);
    std::function<void()> death;
    if (died) {
        death = [self] {
            if (auto* ship = self.Get()) ship->OnDeath();
        };
    }
    if (auto* h = GetComponent<NetworkHealth>()) {
        h->TakeServerDamage(health, stamp, death);
    } else if (death) {
        // Without a health component nobody could hold the routine back, so the death runs here.
        death();
    }
}

void NetworkPlayerShip::OnLocalDamage(const NetworkFireEvent& fireEvent) {
    if (auto* h = GetComponent<NetworkHealth>()) h->TakeLocalDamage(fireEvent);
}

void NetworkPlayerShip::NetworkAwake() {
    const auto* entity = GetComponent<NetworkEntity>();
    const auto* owner =
        entity ? dynamic_cast<const GameSparksNetworkPlayer*>(entity->owner.get()) : nullptr;
    // An owner without "Stats" leaves the stats and the speed at their defaults.
    if (const auto data = owner ? owner->scriptData.GetGSData("Stats") : std::nullopt) {
        stats = ReadShipStats(*data, statLimits);
        Speed = stats.Speed;
    }
    // The broadside predicted with the stats the server measures it with (their defaults
    // without "Stats").
    TotalDamage = stats.Damage;
    ConeSize = stats.ConeLength;
    if (auto* health = GetComponent<NetworkHealth>()) {
        health->StartHealth = stats.Health;
        health->ResetHealth();
    }
    Initialize(GetNetworkID());
    // Subscribed once, under the owner's id (a second wake changes nothing).
    if (subscribed_.empty() && !GetPlayerID().empty()) {
        // Kept as the key for OnDestroy, which has to unsubscribe with exactly this id.
        subscribed_ = GetPlayerID();
        using MC = MessageConstants;
        MessageHandler::SubscribeToPlayerMessages(MC::FIRECOMMAND, subscribed_, this,
                                                  &NetworkPlayerShip::ReceiveFireCommand);
        MessageHandler::SubscribeToPlayerMessages(MC::DAMAGEDBYFIRING, subscribed_, this,
                                                  &NetworkPlayerShip::ReceiveDamagedByFiringData);
        MessageHandler::SubscribeToPlayerMessages(MC::PLAYERVALUESUPDATE, subscribed_, this,
                                                  &NetworkPlayerShip::ReceiveHealthUpdate);
        engine::Ref<NetworkPlayerShip> self(this);
        // Shots fired on this device and shots replayed for other players both end up as
        // predictions, so one handler serves both events.
        auto local = [self](NetworkFireEvent e) {
            if (auto* ship = self.Get()) ship->OnLocalDamage(e);
        };
        NetworkEventManager::OnPlayerDamagedLocally.Subscribe(subscribed_, local);
        NetworkEventManager::OnPlayerDamagedRemotely.Subscribe(subscribed_, local);
        SubscribePowers();
    }
    // Announced last, so listeners find a ship with its stats, health and subscriptions in place.
    NetworkEventManager::NetworkPlayerSpawned(transform());
}

void NetworkPlayerShip::OnDestroy() {
    // The input handlers exist only after SetAsMaster, which is what this flag records; IsMaster
    // can be true without it.
    if (master_) {
        EventManager::OnSteeringInputChanged.RemoveAll(this);
        EventManager::OnThrottleInputChanged.RemoveAll(this);
        EventManager::OnSteeringWheelReleased.RemoveAll(this);
        EventManager::OnSailSpeed.RemoveAll(this);
        EventManager::OnCameraYawChanged.RemoveAll(this);
        NetworkEventManager::OnDirectionalFireInput.RemoveAll(this);
    }
    UnsubscribePowers();
    // An empty id means NetworkAwake never subscribed, so there is nothing to take back.
    if (!subscribed_.empty()) {
        using MC = MessageConstants;
        MessageHandler::UnsubscribeFromPlayerMessages(MC::FIRECOMMAND, subscribed_, this,
                                                      &NetworkPlayerShip::ReceiveFireCommand);
        MessageHandler::UnsubscribeFromPlayerMessages(
            MC::DAMAGEDBYFIRING, subscribed_, this, &NetworkPlayerShip::ReceiveDamagedByFiringData);
        MessageHandler::UnsubscribeFromPlayerMessages(MC::PLAYERVALUESUPDATE, subscribed_, this,
                                                      &NetworkPlayerShip::ReceiveHealthUpdate);
        NetworkEventManager::OnPlayerDamagedLocally.Unsubscribe(subscribed_);
        NetworkEventManager::OnPlayerDamagedRemotely.Unsubscribe(subscribed_);
    }
    // The status messages are bound to the hull's ShipInfo and not to the ship, so they are
    // removed separately and only while it still exists.
    if (!infoSubscribed_.empty() && ShipInfo) {
        using MC = MessageConstants;
        ::ShipInfo* info = ShipInfo.Get();
        MessageHandler::UnsubscribeFromPlayerMessages(
            MC::INFLICTSTATUSEFFECT, infoSubscribed_, info,
            &::ShipInfo::ServerMessage_InflictStatusEffect);
        MessageHandler::UnsubscribeFromPlayerMessages(MC::CLEARSTATUSEFFECT, infoSubscribed_, info,
                                                      &::ShipInfo::ServerMessage_ClearStatusEffect);
        info->OnVisibilityChanged.RemoveAll(this);
    }
    // Tells the listeners while the transform can still be used to find this ship in their own
    // records.
    NetworkEventManager::NetworkPlayerDestroyed(transform());
}

}  // namespace Tindrel::Networking
