/*
 * Turns hub events into the actions of the player's ship. Start spawns the hull, InitializeShip
 * derives the usable firing sides from its gun slots, and SetShipStats restores crew and health
 * from the saved record. From then on the camera yaw picks curFireDirection, the cone reports
 * targets on that side, and a fire input shoots the matching weapon group or the active mortar.
 * Shots and side changes are announced as cooldown events, which this class also hears and shows
 * on the cone. Damage flows back into the record through OnHit.
 */
#include "game/ships/control/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/ShipStats.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/control/FiringSide.h"
#include "game/ships/control/PlayerForAI.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/ships/weapons/FiringConeFx.h"
#include "game/ships/weapons/MortarFireable.h"
#include "game/ships/weapons/PlayerFireable.h"

void Player::Awake() {
    BattleLayers::Ensure();
    PlayerShip::Awake();
}

void Player::OnEnable() {
    PlayerShip::OnEnable();
    SubscribeToLocalInputEvents();
    mortarFireable = engine::Ref<MortarFireable>(GetComponent<MortarFireable>());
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
    // Without a database or an entry for the current ship no hull is spawned, yet the transform is
    // still registered below.
    if (entry) SpawnShip(entry->ID);
    EventManager::RegisterPlayer(transform());
}

void Player::OnDestroy() {
    // The record is held by shared pointer and can outlive this ship, so the listener has to go
    // before the object does.
    if (_healthsaveData)
        _healthsaveData->OnHealthAdded.Remove(this, &Player::ResetHealthFromRecord);
    BindCone(false);
}

void Player::BindCone(bool bind) {
    FiringConeFx* cone = firingConeFx.Get();
    if (!cone) return;
    // Removing before adding keeps one listener per event however often the hull is set up; a
    // double binding would report each enemy twice. With bind false the method stops after the
    // removal.
    cone->OnObjectEnteredTriggerEvent.Remove(this, &Player::OnConeEntered);
    cone->OnObjectExitedTriggerEvent.Remove(this, &Player::OnConeExited);
    if (!bind) return;
    cone->OnObjectEnteredTriggerEvent.Add(this, &Player::OnConeEntered);
    cone->OnObjectExitedTriggerEvent.Add(this, &Player::OnConeExited);
}

// The cone's volumes meet whatever sails or floats into them: only ships on the enemy layers
// count as targets.
bool Player::IsConeTarget(const engine::GameObject* obj) {
    if (!obj) return false;
    const int layer = obj->layer();
    // The layer number becomes a single bit to test against the mask: layer 8 tests bit 256. A
    // negative layer is ruled out first because shifting by it is undefined.
    return layer >= 0 && (engine::LayerMask::GetMask({"Enemy", "Boss"}) & (1 << layer)) != 0;
}

void Player::OnConeEntered(engine::GameObject* obj) {
    if (IsConeTarget(obj)) OnEnemyEnteredCone(obj->transform());
}

void Player::OnConeExited(engine::GameObject* obj) {
    if (IsConeTarget(obj)) OnEnemyExitedCone(obj->transform());
}

void Player::CreateCones() {
    CharacterShip::CreateCones();
    // A newly made cone knows nothing of the side chosen so far, so it is turned to the current
    // one here.
    if (FiringConeFx* cone = firingConeFx.Get()) cone->SetCone(curFireDirection);
}

void Player::SubscribeToLocalInputEvents() {
    EventManager::OnRequestPlayer.Add(this, &Player::EventManager_OnRequestPlayer);
    EventManager::OnCameraYawChanged.Add(this, &Player::EventManager_OnCameraYawChanged);
    // Enemies that are sunk or disabled leave the target list through the same handler as those
    // that sail out, so their removal does not depend on the cone noticing.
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

// Mirrors SubscribeToLocalInputEvents entry for entry. A listener added there and not here would
// still be called after the ship is disabled, and would be added again on the next enable.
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
    // Null for a missing hull or for data of another type. The base set-up runs in either case,
    // but without player data the gun sides, the cone binding and the stats below are all skipped.
    PlayerShipData = obj ? dynamic_cast<::PlayerShipData*>(obj->ShipData.get()) : nullptr;
    PlayerShip::InitializeShip(obj);
    if (!PlayerShipData) {
        engine::Log::Error("Player " + ShipID + " ship does not have PlayerShipData:");
        return;
    }
    for (const auto& slot : PlayerShipData->GunSlots) {
        const int index = static_cast<int>(slot.SlotType);
        // SlotType doubles as the index into the five-element array, with Mortar as the last one;
        // the check keeps any other value from writing outside it.
        if (index >= 0 && index <= static_cast<int>(::SlotType::Mortar)) {
            availableDirections[static_cast<std::size_t>(index)] = true;
        }
    }
    EventManager::FireDirectionsSet(
        std::vector<bool>(availableDirections.begin(), availableDirections.end()));
    if (ShipInfo) {
        ShipInfo->SetSailsDecal(GetSailId());
        ShipInfo->ResetFlags();
    }
    BindCone(true);
    if (ShipInfo) {
        for (const auto& sail : ShipInfo->SailAnim) {
            if (sail) sail->SetBool("CanPlayWind", true);
        }
        EventManager::SetZoom(static_cast<float>(ShipInfo->zoomDistance));
        // The saved skin, when the catalogue has it, dresses the hull.
        if (ShipSaveStats) ShipInfo->SetSkin(ShipSaveStats->SkinId);
    }
    SetShipStats();
}

std::string Player::GetFlagID() {
    return ShipSaveStats ? ShipSaveStats->FlagId : std::string("Default");
}

void Player::SetShipStats() {
    MaxCrew = CalcUpgrade(UpgradeSlotType::Crew);
    // A crew of 0 is logged and raised to 1, since this value becomes the crew capacity in
    // ResetHealthFromRecord.
    if (MaxCrew == 0.0f) {
        MaxCrew = 1.0f;
        engine::Log::Error("Max crew should never be 0");
    }
    // Comes after MaxCrew is settled, because restoring the health copies it into StartCrew.
    SetHealth(HealthsaveData());
}

void Player::SetHealth(std::shared_ptr<HealthModifierSaveData> record) {
    SetHealthsaveData(record);
    // Read back after storing, so the restore works with whatever record the ship now holds; with
    // none, health stays untouched.
    std::shared_ptr<HealthModifierSaveData> held = HealthsaveData();
    if (!held) return;
    if (record) {
        // SetShipStats passes in the record the ship already holds, so this may run again for the
        // same one. Removing first avoids a second listener, which would restore the hull twice
        // for each repair.
        record->OnHealthAdded.Remove(this, &Player::ResetHealthFromRecord);
        record->OnHealthAdded.Add(this, &Player::ResetHealthFromRecord);
    }
    ResetHealthFromRecord(held.get());
}

void Player::ResetHealthFromRecord(HealthModifierSaveData* record) {
    Health* h = health();
    // Leaving here keeps hullRestored_ false, so OnHit will not write to the record until a
    // restore has really taken place.
    if (!h || !record) return;
    h->StartCrew = static_cast<int>(MaxCrew);
    hullRestored_ = true;
    // The record stores a fraction, not points: with StartHealth 400 and a fraction of 0.25 the
    // hull restarts at 100.
    h->ResetHealth(h->StartHealth * record->Health());
    SpawnCompanions();
}

float Player::CalcUpgrade(UpgradeSlotType type) {
    return ShipProfile::Get().CalcUpgrade(type);
}

Fireable* Player::AddFireableComponent() {
    return gameObject()->AddComponent<PlayerFireable>();
}

std::shared_ptr<engine::AudioClip> Player::SetSoundForSlot(::SlotType /*slot*/) {
    if (MainFire.empty()) return nullptr;
    // The slot plays no part: clips are handed out in rotation, so three clips give 0, 1, 2, 0.
    // This check covers an index left beyond the end of the list, the one after the increment does
    // the wrap.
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

// The mortar fires through its own weapon, also when the hull has no mortar slot.
Fireable* Player::FirstGroup(::SlotType slot) const {
    // The first group on a side speaks for it: its CanAttack and ReloadSpeed decide when the side
    // may fire and what the reload display shows. Empty entries are skipped.
    for (const auto& group : fireables) {
        if (group && group->SlotType == slot) return group.Get();
    }
    if (slot == ::SlotType::Mortar) return mortarFireable.Get();
    return nullptr;
}

void Player::EventManager_OnCameraYawChanged(float yaw) {
    ::SlotType side = curFireDirection;
    // True when the yaw has led to another side. The cone is then turned, the reload display
    // switches to the new side's group, and the targets collected for the former side are dropped.
    if (FiringSide::Evaluate(yaw, transform()->localEulerAngles().y, lastYaw, availableDirections,
                             side)) {
        curFireDirection = side;
        if (FiringConeFx* cone = firingConeFx.Get()) cone->SetCone(side);
        ResetConeColor();
        CheckCooldown(side);
        enemiesInCone.clear();
    }
    if (FiringConeFx* cone = firingConeFx.Get()) {
        float r = yaw - transform()->localEulerAngles().y;
        // Wraps the angle relative to the ship into the positive range: yaw 10 with the ship at
        // 350 gives -340, which becomes 20. This runs for each yaw event, also when the side stays
        // the same.
        if (r < 0.0f) r += 360.0f;
        cone->SetFadeValue(r);
    }
}

void Player::EventManager_OnFireInput() {
    ::SlotType slot = curFireDirection;
    // An active mortar takes over the fire input. While it cannot attack the input is dropped, and
    // the side guns do not fire in its place.
    if (mortarFireable && mortarFireable->IsActive()) {
        if (!mortarFireable->CanAttack()) return;
        slot = ::SlotType::Mortar;
    }
    Fireable* group = FirstGroup(slot);
    if (!group) return;
    if (!group->CanAttack()) return;
    FireCommand(slot);
    // The new reload starts now and takes the full time, unlike CheckCooldown, which announces one
    // already under way.
    EventManager::CooldownChanged(engine::Time::time(), group->ReloadSpeed());
    DoFireYell();
}

void Player::FireCommand(::SlotType slot) {
    if (slot != ::SlotType::Mortar) {
        CharacterShip::FireCommand(slot);
        return;
    }
    // The mortar is not fired by the base class but by its own component.
    if (mortarFireable) mortarFireable->FireCommand();
    DoFireYell();
}

void Player::DoFireYell() {
    // Yell is evaluated first, so it is consulted for each call even when there are no clips to
    // play.
    if (!FiringSide::Yell(fireCounter) || FireYell.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(FireYell.size()));
    providers::Provider<IScreens>::Get().PlayEffectSound(FireYell[static_cast<std::size_t>(pick)],
                                                         1.5f, engine::Random::Range(0.95f, 1.05f));
}

void Player::CheckCooldown(::SlotType fireDir) {
    // While the mortar is selected, turning the camera to another side must not replace its reload
    // display.
    if (isMortar && fireDir != ::SlotType::Mortar) return;
    Fireable* group = FirstGroup(fireDir);
    if (!group) return;
    // Restates the group's reload for the display: a ReloadSpeed of 5 and a GetActiveReloadTime of
    // 2 announce a duration of 3, counted from the last attack.
    EventManager::CooldownChanged(group->LastAttackTime(),
                                  group->ReloadSpeed() - group->GetActiveReloadTime());
}

void Player::EventManager_OnProjectileTypeChanged(::ProjectileType type) {
    for (const auto& group : fireables) {
        if (group) group->ProjectileType = type;
    }
    // Has to be set before CheckCooldown, whose guard reads it. With the old value, a change from
    // mortar back to cannon would return early and leave the mortar's reload on display.
    isMortar = type == ::ProjectileType::MortarBall;
    CheckCooldown(isMortar ? ::SlotType::Mortar : curFireDirection);
}

void Player::OnEnemyEnteredCone(engine::Transform* enemy) {
    if (!enemy) return;
    FiringSide::EnterCone(enemiesInCone, transform(), enemy);
    if (FiringConeFx* cone = firingConeFx.Get()) {
        cone->SetPulse(true);
        cone->SetFillActive(true);
    }
}

void Player::ResetConeColor() {
    FiringConeFx* cone = firingConeFx.Get();
    if (!cone) return;
    // Pulse and fill stay on as long as at least one target is left.
    cone->SetPulse(HasTarget());
    cone->SetFillActive(HasTarget());
}

void Player::EventManager_OnCooldownChanged(float /*start*/, float duration) {
    FiringConeFx* cone = firingConeFx.Get();
    if (!cone) return;
    // The start time is ignored: the cone is filled at once and empties over the duration,
    // beginning when the event arrives.
    cone->SetFill(1.0f);
    cone->DoFill(0.0f, duration);
}

void Player::SailSpeed(int sailType, bool active) {
    // An index without a matching sail skips the animation, but the sail sound below still plays.
    if (ShipInfo && sailType >= 0 && sailType < static_cast<int>(ShipInfo->SailAnim.size())) {
        if (auto& sail = ShipInfo->SailAnim[static_cast<std::size_t>(sailType)])
            sail->SetBool("LowerSails", active);
    }
    if (SailAudioSource) {
        const auto& clip = active ? OpenSail : CloseSail;
        if (clip) SailAudioSource->PlayOneShot(clip);
    }
}

void Player::OnEnemyExitedCone(engine::Transform* enemy) {
    // Also called for enemies that were not in the cone, since kills and disablings are reported
    // here too; the colour is refreshed only when ExitCone returns true.
    if (FiringSide::ExitCone(enemiesInCone, enemy)) ResetConeColor();
}

// ---- other handlers ----

void Player::OnHit(float /*health*/) {
    if (camTransform) {
        // Ends a shake still running, so that quick hits do not have two tweens moving the same
        // camera.
        hitShake.Kill();
        hitShake = engine::tween::ShakePosition(camTransform.Get(), 0.7f, 0.6f, 7, 90.0f, true);
    } else if (engine::Camera* main = engine::Camera::main()) {
        // The first report only finds the camera: the ship's set-up does not shake it.
        camTransform = engine::Ref<engine::Transform>(main->transform());
    }
    if (!hullRestored_) return;
    Health* h = health();
    std::shared_ptr<HealthModifierSaveData> record = HealthsaveData();
    // Saves the current hull as a fraction, the same form ResetHealthFromRecord multiplies by
    // StartHealth.
    if (h && record) record->SetHealth(h->CurrentHealth01());
}

void Player::EventManager_OnSpecialUsed(SpecialType type) {
    if (type != SpecialType::Dash) return;
    IncreaseSpeed(40.0f, 2.0f);
    IncreaseAcceleration(90.0f, 3.0f);
    if (ShipInfo) ShipInfo->PlaySpeedBoostFx(3.0f);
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
    // A pull replaces the normal ship movement instead of adding to it, until SetPullForce or
    // ResetSpeed puts the force back to 0. That 0 is assigned directly, so the exact comparison
    // holds.
    if (pullForce == 0.0f) {
        Ship::FixedUpdate();
    } else {
        FixedPullForceUpdate(pullForce, whirlPoolPos, transform()->position());
    }
}

void Player::OnSpeedChanged() {
    // Sent as a share of Speed: 6 out of 12 is reported as 0.5. The ratio is not clamped, so
    // listeners can get more than 1 when currentSpeed exceeds Speed.
    EventManager::PlayerSpeedChanged(currentSpeed / Speed);
}
