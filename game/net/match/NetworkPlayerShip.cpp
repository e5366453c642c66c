#include "game/net/match/NetworkPlayerShip.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/Flag.h"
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
#include "game/presentation/menus/MenuManager.h"
#include "game/ships/core/Sail.h"
#include "game/ships/core/ShipObject.h"

namespace Tindrel::Networking {

void NetworkPlayerShip::Awake() {
    engine::Messages::Register<NetworkPlayerShip>("NetworkAwake", &NetworkPlayerShip::NetworkAwake);
}

std::string NetworkPlayerShip::GetPlayerID() const {
    const auto* entity = GetComponent<NetworkEntity>();
    return entity && entity->owner ? entity->owner->GlobalUserId() : std::string();
}

std::string NetworkPlayerShip::GetNetworkID() const {
    const auto* entity = GetComponent<NetworkEntity>();
    return entity ? entity->ID : std::string();
}

bool NetworkPlayerShip::IsMaster() const {
    if (master_) return true;
    const auto* entity = GetComponent<NetworkEntity>();
    return entity && entity->owner && entity->owner->IsOurself();
}

void NetworkPlayerShip::Start() {
    if (state_ == PlayerState::None) SetPlayerState(PlayerState::Spectator);
}

void NetworkPlayerShip::SetPlayerState(PlayerState state) {
    state_ = state;
    alive = state == PlayerState::Alive;
}

void NetworkPlayerShip::SetAsMaster() {
    if (master_) return;
    master_ = true;
    EventManager::OnSteeringInputChanged.Add(this, &NetworkPlayerShip::OnSteeringInputChanged);
    EventManager::OnSteeringWheelReleased.Add(this, &NetworkPlayerShip::OnSteeringWheelReleased);
    EventManager::OnSailSpeed.Add(this, &NetworkPlayerShip::OnSailSpeed);
    EventManager::OnCameraYawChanged.Add(this, &NetworkPlayerShip::OnCameraYawChanged);
    NetworkEventManager::OnDirectionalFireInput.Add(this,
                                                    &NetworkPlayerShip::OnDirectionalFireInput);
}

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
    if (!std::isfinite(yaw)) return;
    NetworkFiringCone* cone = networkFiringCone.Get();
    if (lastYaw < 0 || std::abs(yaw - lastYaw) > 5.0f) {
        const int side = FireSideForYaw(yaw, transform()->eulerAngles().y);
        if (side != fireDirection && cone) cone->SetCone(static_cast<::SlotType>(side));
        fireDirection = side;
    }
    lastYaw = yaw;
    if (cone) {
        float relative = std::fmod(yaw - transform()->eulerAngles().y, 360.0f);
        if (relative < 0) relative += 360.0f;
        cone->SetFadeValue(relative);
    }
}

void NetworkPlayerShip::UpdateSailsAndSteering(float steering, std::uint8_t sails) {
    if (!alive) return;
    _curSailState = sails;
    motion.throttle = sails != 0 ? 1.0f : 0.0f;
    motion.steering = steering;
    _curSteeringInput = steering;
}

void NetworkPlayerShip::Update() {
    if (!alive || gameEnded || !IsMaster()) return;
    if (engine::Time::time() < _curSyncTime) return;
    _curSyncTime = engine::Time::time() + _delayBetweenSync;
    SendState();
}

void NetworkPlayerShip::SendState() {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    const std::string id = GetNetworkID();
    if (!handler || id.empty()) return;
    const auto at = transform()->localPosition();
    handler->SendMessageToServer(
        MessageConstants::SYNCTRANSFORM, false,
        {id, _curSteeringInput, _curSailState, at.x, at.z, transform()->localEulerAngles().y,
         motion.currentSpeed, motion.currentTurnRate});
}

void NetworkPlayerShip::FixedUpdate() {
    if (!alive || gameEnded) return;
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (IsMaster()) {
        NavigationStep(motion, step);
        t->SetLocalPosition(t->localPosition() + t->rotation() * engine::Vector3{0, 0, 1} *
                                                     (motion.currentSpeed * step));
        auto angles = t->localEulerAngles();
        t->SetLocalEulerAngles({0, angles.y + motion.currentTurnRate * step, 0});
        return;
    }
    auto* handler = NetworkGameHandler::UnSafeInstance();
    if (!handler || !proxyStates.Received()) return;
    const ShipPose pose = RemoteStep(proxyStates, {t->localPosition(), t->localRotation()},
                                     handler->GetUniversalTimeStamp(), InterpolationBackTime,
                                     RubberBandAcceleration, step);
    t->SetLocalPosition(pose.position);
    t->SetLocalRotation(pose.rotation);
}

void NetworkPlayerShip::SetVictoryState(int position, engine::Transform* place) {
    victoryPosition = position;
    if (place) {
        transform()->SetPosition(place->position());
        transform()->SetRotation(place->rotation());
    }
}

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
        OnSpawn({sync->x, sync->heading, sync->z});
        return;
    }
    auto* handler = NetworkGameHandler::UnSafeInstance();
    proxyStates.Push(RemoteShipState::From(*sync, handler ? handler->GetUniversalTimeStamp() : 0,
                                           engine::Time::fixedDeltaTime()));
}

void NetworkPlayerShip::CorrectMasterShip(const ServerMessageData& data) {
    const auto sync = MatchMessages::ReadSync(data, {});
    if (!sync) return;
    // The hull keeps its own top speed and turn rate.
    motion.currentSpeed = sync->speed;
    motion.currentTurnRate = sync->turnRate;
    transform()->SetLocalPosition({sync->x, 0, sync->z});
    transform()->SetLocalEulerAngles({0, sync->heading, 0});
    const auto at = transform()->localPosition();
    engine::Log::Info("Local position is now: (" + std::to_string(at.x) + ", " +
                      std::to_string(at.y) + ", " + std::to_string(at.z) + ")");
}

void NetworkPlayerShip::OnSpawn(engine::Vector3 data) {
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
            SetShipStats();
            SetPlayerState(PlayerState::Alive);
            break;
        case PlayerState::Dead:
            SetPlayerState(PlayerState::Alive);
            break;
        default:
            break;
    }
    UpdateSailsAndSteering(0, 0);
}

int NetworkPlayerShip::OwnerNumber(const char* key) const {
    const auto* entity = GetComponent<NetworkEntity>();
    const auto* owner =
        entity ? dynamic_cast<const GameSparksNetworkPlayer*>(entity->owner.get()) : nullptr;
    return owner ? WholeNumber(owner->scriptData, key).value_or(0) : 0;
}

std::string NetworkPlayerShip::GetFlagID() {
    if (flagId_.empty()) {
        const int id = OwnerNumber("Flag");
        Database* db = Database::UnSafeInstance();
        const Database::Flag* flag = db ? db->GetFlag(id) : nullptr;
        flagId_ = flag ? flag->ID : std::string("Default");
    }
    return flagId_;
}

std::string NetworkPlayerShip::GetSailId() {
    if (sailId_.empty()) {
        const int id = OwnerNumber("Sail");
        Database* db = Database::UnSafeInstance();
        const auto sail = db ? db->GetSail(id) : nullptr;
        sailId_ = sail ? sail->ID : std::string("Default");
    }
    return sailId_;
}

void NetworkPlayerShip::SetShipStats() {
    motion.Speed = stats.Speed;
    const int networkId = OwnerNumber("SelectedShip");
    Database* db = Database::UnSafeInstance();
    const Database::Ship* hull = db ? db->FindShipByNetworkID(networkId) : nullptr;
    if (!hull) {
        engine::Log::Warning("NetworkPlayerShip: the catalogue has no ship with the network id " +
                             std::to_string(networkId) + "; the plain hull stays");
    } else if (ShipId != hull->ID) {
        ShipId = hull->ID;
        engine::GameObject* model =
            hull->Prefab.IsValid() ? engine::Object::Instantiate(hull->Prefab, transform(), false)
                                   : nullptr;
        if (model) {
            model->transform()->SetLocalPosition({});
            model->transform()->SetLocalEulerAngles({});
            if (engine::Transform* plain = transform()->Find("MatchHull"))
                plain->gameObject()->SetActive(false);
            for (Sail* sail : model->GetComponentsInChildren<Sail>(true))
                sail->ShowSail(GetSailId());
            for (Flag* flag : model->GetComponentsInChildren<Flag>(true)) {
                if (!dynamic_cast<Sail*>(flag)) flag->SetFlag(GetFlagID());
            }
            ArmHull(*model);
        }
    }
    if (auto* health = GetComponent<NetworkHealth>()) {
        health->StartHealth = stats.Health;
        health->ResetHealth();
    }
}

void NetworkPlayerShip::ArmHull(engine::GameObject& model) {
    // The weapon groups and the cone come with the hull here until the ship spawns its hull
    // through the armed ship's chain (comes with the networked player ship on the
    // player-controller chain).
    const auto* hull = model.GetComponent<ShipObject>();
    if (!hull || !hull->ShipData) return;
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        gameObject(), engine::LayerMask::NameToLayer(IsMaster() ? "Player" : "Enemy"),
        engine::LayerMask::NameToLayer("EnemyDetection"));
    const auto groups =
        NetworkFireable::ArmShip(*this, *model.transform(), *hull->ShipData, IsMaster(),
                                 static_cast<int>(stats.ConeLength), FireClip);
    for (Broadside& side : broadsides) {
        int guns = 0;
        for (const NetworkFireable* group : groups)
            if (static_cast<int>(group->SlotType) == side.side) guns += group->GunCount();
        if (guns > 0) side.guns = guns;
    }
    if (IsMaster() && !networkFiringCone) {
        networkFiringCone = engine::Ref<NetworkFiringCone>(NetworkFiringCone::CreateFor(
            *this, FiringConeTemplate, stats.Length, stats.ConeLength, stats.Offset));
        if (auto* cone = networkFiringCone.Get(); cone && fireDirection != 0)
            cone->SetCone(static_cast<::SlotType>(fireDirection));
    }
}

void NetworkPlayerShip::NetworkFireCommand(int side, std::int64_t stamp) {
    for (NetworkFireable* group : GetComponents<NetworkFireable>()) {
        if (static_cast<int>(group->SlotType) == side) group->NetworkAttack(stamp);
    }
}

void NetworkPlayerShip::OnDeath() {
    SetPlayerState(PlayerState::Dead);
    if (IsMaster()) StartCoroutine(AfterDeath());
}

engine::Routine NetworkPlayerShip::AfterDeath() {
    co_await engine::WaitForSecondsRealtime(1.0f);
    EventManager::PlayerDied();
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu("ScoreScreen", true, true);
}

void NetworkPlayerShip::OnDirectionalFireInput(int dir) {
    if (!alive) return;
    auto group = std::find_if(broadsides.begin(), broadsides.end(),
                              [dir](const Broadside& b) { return b.side == dir; });
    if (group == broadsides.end()) return;
    const float reload = stats.ReloadSpeed / 1000.0f;
    const float now = engine::Time::time();
    if (now - group->lastAttack >= reload) {
        group->lastAttack = now;
        auto* handler = NetworkGameHandler::UnSafeInstance();
        const std::int64_t stamp = handler ? handler->GetUniversalTimeStamp() : 0;
        if (handler) {
            handler->SendMessageToServer(MessageConstants::FIRECOMMAND, true,
                                         {GetNetworkID(), std::int32_t{dir}, stamp});
        }
        NetworkEventManager::PlayerFiredLocally(dir, stamp, group->guns);
        NetworkFireCommand(dir, stamp);
    }
    const float left = group->lastAttack + reload - now;
    NetworkEventManager::DirectionalCooldownChanged(dir, left / reload, left);
}

void NetworkPlayerShip::ReceiveFireCommand(const ServerMessageData& data) {
    if (IsMaster()) {
        NetworkEventManager::StatusEffectEnded(StatusEffectType::ChainShot_Loaded);
        return;
    }
    const int side = data.GetInt(2).value_or(0);
    const std::int64_t stamp = data.GetLong(3).value_or(-1);
    auto group = std::find_if(broadsides.begin(), broadsides.end(),
                              [side](const Broadside& b) { return b.side == side; });
    if (group == broadsides.end()) return;  // no guns on that side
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
        const auto k = static_cast<std::uint16_t>(5 + 3 * i);
        if (data.GetString(k).value_or("") != GetPlayerID()) continue;
        const bool died = data.GetInt(k + 1).value_or(0) == 1;
        const float health = static_cast<float>(data.GetInt(k + 2).value_or(0));
        if (died) NetworkEventManager::PlayerKilled(GetPlayerID(), source);
        OnDamage(died, health, stamp);
    }
}

void NetworkPlayerShip::ReceiveHealthUpdate(const ServerMessageData& data) {
    const int count = data.GetInt(1).value_or(0);
    const std::string source = data.GetString(2).value_or("");
    // Every entry naming this ship, in order (a heal to full among them); a death ends the scan.
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::uint16_t>(3 + 3 * i);
        if (data.GetString(k).value_or("") != GetPlayerID()) continue;
        const bool died = data.GetInt(k + 1).value_or(0) == 1;
        const float health = static_cast<float>(data.GetInt(k + 2).value_or(0));
        if (died) {
            NetworkEventManager::PlayerKilled(GetPlayerID(), source);
            OnDamage(true, health, -1);
            return;
        }
        OnDamage(false, health, -1);
    }
}

void NetworkPlayerShip::OnDamage(bool died, float health, std::int64_t stamp) {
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
    if (const auto data = owner ? owner->scriptData.GetGSData("Stats") : std::nullopt) {
        stats = ReadShipStats(*data, statLimits);
        motion.Speed = stats.Speed;
    }
    // The broadside predicted with the stats the server measures it with (their defaults
    // without "Stats").
    TotalDamage = stats.Damage;
    ConeSize = stats.ConeLength;
    if (auto* health = GetComponent<NetworkHealth>()) {
        health->StartHealth = stats.Health;
        health->ResetHealth();
    }
    // Subscribed once, under the owner's id (a second wake changes nothing).
    if (subscribed_.empty() && !GetPlayerID().empty()) {
        subscribed_ = GetPlayerID();
        using MC = MessageConstants;
        MessageHandler::SubscribeToPlayerMessages(MC::FIRECOMMAND, subscribed_, this,
                                                  &NetworkPlayerShip::ReceiveFireCommand);
        MessageHandler::SubscribeToPlayerMessages(MC::DAMAGEDBYFIRING, subscribed_, this,
                                                  &NetworkPlayerShip::ReceiveDamagedByFiringData);
        MessageHandler::SubscribeToPlayerMessages(MC::PLAYERVALUESUPDATE, subscribed_, this,
                                                  &NetworkPlayerShip::ReceiveHealthUpdate);
        engine::Ref<NetworkPlayerShip> self(this);
        auto local = [self](NetworkFireEvent e) {
            if (auto* ship = self.Get()) ship->OnLocalDamage(e);
        };
        NetworkEventManager::OnPlayerDamagedLocally.Subscribe(subscribed_, local);
        NetworkEventManager::OnPlayerDamagedRemotely.Subscribe(subscribed_, local);
    }
    NetworkEventManager::NetworkPlayerSpawned(transform());
}

void NetworkPlayerShip::OnDestroy() {
    if (master_) {
        EventManager::OnSteeringInputChanged.RemoveAll(this);
        EventManager::OnSteeringWheelReleased.RemoveAll(this);
        EventManager::OnSailSpeed.RemoveAll(this);
        EventManager::OnCameraYawChanged.RemoveAll(this);
        NetworkEventManager::OnDirectionalFireInput.RemoveAll(this);
    }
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
    NetworkEventManager::NetworkPlayerDestroyed(transform());
}

}  // namespace Tindrel::Networking
