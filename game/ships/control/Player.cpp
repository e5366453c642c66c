#include "game/ships/control/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/FiringSide.h"
#include "game/ships/control/PlayerForAI.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/ships/weapons/PlayerFireable.h"

void Player::Awake() {
    BattleLayers::Ensure();
    PlayerShip::Awake();
}

void Player::OnEnable() {
    PlayerShip::OnEnable();
    SubscribeToLocalInputEvents();
    // The mortar weapon comes with the mortars.
}

void Player::OnDisable() {
    PlayerShip::OnDisable();
    UnsubscribeFromLocalInputEvents();
}

void Player::Start() {
    Ship::Start();
    SetupPlayerForAI(gameObject());
    Database* db = Database::Instance();
    Database::Ship* entry = db ? db->GetShip(ShipProfile::Get().CurrentShipId()) : nullptr;
    if (entry) SpawnShip(entry->ID);
    EventManager::RegisterPlayer(transform());
}

void Player::OnDestroy() {
    if (_healthsaveData)
        _healthsaveData->OnHealthAdded.Remove(this, &Player::ResetHealthFromRecord);
}

void Player::SubscribeToLocalInputEvents() {
    EventManager::OnRequestPlayer.Add(this, &Player::EventManager_OnRequestPlayer);
    EventManager::OnCameraYawChanged.Add(this, &Player::EventManager_OnCameraYawChanged);
    EventManager::OnEntityDisabled.Add(this, &Player::OnEnemyExitedCone);
    EventManager::OnEnemyKilled.Add(this, &Player::OnEnemyExitedCone);
    EventManager::OnFireInput.Add(this, &Player::EventManager_OnFireInput);
    EventManager::OnAmmoTypeChanged.Add(this, &Player::EventManager_OnProjectileTypeChanged);
    EventManager::OnSailSpeed.Add(this, &Player::SailSpeed);
    EventManager::OnPlayerHealthChanged.Add(this, &Player::OnHit);
    EventManager::OnBrakeInputChanged.Add(this, &Player::OnBrakeInputChanged);
    EventManager::OnSteeringInputChanged.Add(this, &Player::OnSteeringInputChanged);
    EventManager::OnThrottleInputChanged.Add(this, &Player::OnThrottleInputChanged);
    EventManager::OnSpecialUsed.Add(this, &Player::EventManager_OnSpecialUsed);
    EventManager::OnCooldownChanged.Add(this, &Player::EventManager_OnCooldownChanged);
}

void Player::UnsubscribeFromLocalInputEvents() {
    EventManager::OnRequestPlayer.Remove(this, &Player::EventManager_OnRequestPlayer);
    EventManager::OnCameraYawChanged.Remove(this, &Player::EventManager_OnCameraYawChanged);
    EventManager::OnEntityDisabled.Remove(this, &Player::OnEnemyExitedCone);
    EventManager::OnEnemyKilled.Remove(this, &Player::OnEnemyExitedCone);
    EventManager::OnFireInput.Remove(this, &Player::EventManager_OnFireInput);
    EventManager::OnAmmoTypeChanged.Remove(this, &Player::EventManager_OnProjectileTypeChanged);
    EventManager::OnSailSpeed.Remove(this, &Player::SailSpeed);
    EventManager::OnPlayerHealthChanged.Remove(this, &Player::OnHit);
    EventManager::OnBrakeInputChanged.Remove(this, &Player::OnBrakeInputChanged);
    EventManager::OnSteeringInputChanged.Remove(this, &Player::OnSteeringInputChanged);
    EventManager::OnThrottleInputChanged.Remove(this, &Player::OnThrottleInputChanged);
    EventManager::OnSpecialUsed.Remove(this, &Player::EventManager_OnSpecialUsed);
    EventManager::OnCooldownChanged.Remove(this, &Player::EventManager_OnCooldownChanged);
}

// ---- the hull ----

void Player::InitializeShip(::ShipObject* obj) {
    PlayerShipData = obj ? dynamic_cast<::PlayerShipData*>(obj->ShipData.get()) : nullptr;
    PlayerShip::InitializeShip(obj);
    if (!PlayerShipData) {
        engine::Log::Error("Player " + ShipID + " ship does not have PlayerShipData:");
        return;
    }
    for (const auto& slot : PlayerShipData->GunSlots) {
        const int index = static_cast<int>(slot.SlotType);
        if (index >= 0 && index <= static_cast<int>(::SlotType::Mortar)) {
            availableDirections[static_cast<std::size_t>(index)] = true;
        }
    }
    EventManager::FireDirectionsSet(
        std::vector<bool>(availableDirections.begin(), availableDirections.end()));
    // Sails, flags, skin and zoom come with the ship visuals.
    SetShipStats();
}

void Player::SetShipStats() {
    MaxCrew = CalcUpgrade(UpgradeSlotType::Crew);
    if (MaxCrew == 0.0f) {
        MaxCrew = 1.0f;
        engine::Log::Error("Max crew should never be 0");
    }
    SetHealth(HealthsaveData());
}

void Player::SetHealth(std::shared_ptr<HealthModifierSaveData> record) {
    SetHealthsaveData(record);
    std::shared_ptr<HealthModifierSaveData> held = HealthsaveData();
    if (!held) return;
    if (record) {
        record->OnHealthAdded.Remove(this, &Player::ResetHealthFromRecord);
        record->OnHealthAdded.Add(this, &Player::ResetHealthFromRecord);
    }
    ResetHealthFromRecord(held.get());
}

void Player::ResetHealthFromRecord(HealthModifierSaveData* record) {
    Health* h = health();
    if (!h || !record) return;
    h->StartCrew = static_cast<int>(MaxCrew);
    hullRestored_ = true;
    h->ResetHealth(h->StartHealth * record->Health());
    // Companions come with the fleet support.
}

float Player::CalcUpgrade(UpgradeSlotType type) {
    return ShipProfile::Get().CalcUpgrade(type);
}

Fireable* Player::AddFireableComponent() {
    return gameObject()->AddComponent<PlayerFireable>();
}

std::shared_ptr<engine::AudioClip> Player::SetSoundForSlot(::SlotType /*slot*/) {
    if (MainFire.empty()) return nullptr;
    if (sound >= static_cast<int>(MainFire.size())) sound = 0;
    std::shared_ptr<engine::AudioClip> clip = MainFire[static_cast<std::size_t>(sound)];
    if (++sound >= static_cast<int>(MainFire.size())) sound = 0;
    return clip;
}

void Player::SetShipLayer(engine::GameObject* instance) {
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        instance, engine::LayerMask::NameToLayer("Player"), -1);
}

// ---- firing ----

Fireable* Player::FirstGroup(::SlotType slot) const {
    for (const auto& group : fireables) {
        if (group && group->SlotType == slot) return group.Get();
    }
    return nullptr;
}

void Player::EventManager_OnCameraYawChanged(float yaw) {
    ::SlotType side = curFireDirection;
    if (FiringSide::Evaluate(yaw, transform()->localEulerAngles().y, lastYaw, availableDirections,
                             side)) {
        curFireDirection = side;
        ResetConeColor();
        CheckCooldown(side);
        enemiesInCone.clear();
    }
    // The cone's fade with the camera angle comes with the firing cones.
}

void Player::EventManager_OnFireInput() {
    const ::SlotType slot = curFireDirection;
    // With the mortar active the slot becomes Mortar; the mortar comes with the mortars.
    Fireable* group = FirstGroup(slot);
    if (!group) return;
    if (!group->CanAttack()) return;
    FireCommand(slot);
    EventManager::CooldownChanged(engine::Time::time(), group->ReloadSpeed());
    DoFireYell();
}

void Player::FireCommand(::SlotType slot) {
    if (slot != ::SlotType::Mortar) {
        CharacterShip::FireCommand(slot);
        return;
    }
    DoFireYell();
}

void Player::DoFireYell() {
    // The yell itself is played by the audio manager.
    FiringSide::Yell(fireCounter);
}

void Player::CheckCooldown(::SlotType fireDir) {
    if (isMortar && fireDir != ::SlotType::Mortar) return;
    Fireable* group = FirstGroup(fireDir);
    if (!group) return;
    EventManager::CooldownChanged(group->LastAttackTime(),
                                  group->ReloadSpeed() - group->GetActiveReloadTime());
}

void Player::EventManager_OnProjectileTypeChanged(::ProjectileType type) {
    for (const auto& group : fireables) {
        if (group) group->ProjectileType = type;
    }
    isMortar = type == ::ProjectileType::MortarBall;
    CheckCooldown(isMortar ? ::SlotType::Mortar : curFireDirection);
}

void Player::OnEnemyEnteredCone(engine::Transform* enemy) {
    FiringSide::EnterCone(enemiesInCone, transform(), enemy);
}

void Player::OnEnemyExitedCone(engine::Transform* enemy) {
    if (FiringSide::ExitCone(enemiesInCone, enemy)) ResetConeColor();
}

// ---- other handlers ----

void Player::OnHit(float /*health*/) {
    // The camera shake comes with the battle camera.
    if (!hullRestored_) return;
    Health* h = health();
    std::shared_ptr<HealthModifierSaveData> record = HealthsaveData();
    if (h && record) record->SetHealth(h->CurrentHealth01());
}

void Player::EventManager_OnSpecialUsed(SpecialType type) {
    if (type != SpecialType::Dash) return;
    IncreaseSpeed(40.0f, 2.0f);
    IncreaseAcceleration(90.0f, 3.0f);
}

void Player::SetPullForce(float force, engine::Vector3 pos) {
    pullForce = force;
    whirlPoolPos = pos;
}

void Player::ResetSpeed() {
    currentSpeed = 0.0f;
    pullForce = 0.0f;
}

void Player::FixedUpdate() {
    if (pullForce == 0.0f) {
        Ship::FixedUpdate();
    } else {
        FixedPullForceUpdate(pullForce, whirlPoolPos, transform()->position());
    }
}

void Player::OnSpeedChanged() {
    EventManager::PlayerSpeedChanged(currentSpeed / Speed);
}
