#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/ships/api/SpecialType.h"
#include "game/ships/core/PlayerShip.h"

class MortarFireable;
class PlayerShipData;
namespace engine {
class AudioSource;
}

// The player's ship of a single-player battle. It spawns the hull of the profile's current
// ship, announces itself, listens to the input, camera, ammunition, special-power and health
// events, fires the weapon groups of the side the battle camera looks to, restores the hull
// from the saved hull fraction, and applies the whirlpool pull and the dash.
//
// The firing side: r = camera yaw - ship yaw in [0, 360), evaluated again only when it moved
// by more than 5 degrees; Front 315..45, Right 45..130, Back 135..220, Left 225..310 (bounds
// and the 5-degree bands between the sectors keep the side); a side without guns is never
// chosen.
class Player : public PlayerShip {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> MainFire;
    std::vector<std::shared_ptr<engine::AudioClip>> FireYell;
    std::shared_ptr<engine::AudioClip> OpenSail, CloseSail;
    engine::Ref<engine::AudioSource> SailAudioSource;  // plays the sail sounds; may be empty
    ::PlayerShipData* PlayerShipData = nullptr;
    ::SlotType curFireDirection = ::SlotType::Left;
    float lastYaw = -1.0f;                      // -1: never evaluated
    std::array<bool, 5> availableDirections{};  // Front, Right, Back, Left, Mortar
    float pullForce = 0.0f;
    engine::Vector3 whirlPoolPos;
    float MaxCrew = 0.0f;
    std::vector<engine::Ref<engine::Transform>> enemiesInCone;
    engine::Ref<MortarFireable> mortarFireable;  // on the same object, found when enabled
    int fireCounter = 0;                         // shots left until a yell is certain
    bool isMortar = false;
    int sound = 0;  // next clip of MainFire

    bool HasTarget() const { return !enemiesInCone.empty(); }
    void SetPullForce(float force, engine::Vector3 pos);
    virtual void ResetSpeed();
    void SetHealth(std::shared_ptr<HealthModifierSaveData> record) override;

    void InitializeShip(::ShipObject* obj) override;
    void CreateCones() override;
    void FireCommand(::SlotType slot) override;
    float GetMaxHealthImpactValue() override { return 0.7f; }
    std::shared_ptr<engine::AudioClip> SetSoundForSlot(::SlotType slot) override;
    ::ProjectileType GetProjectileForSlot(::SlotType) override {
        return ::ProjectileType::Cannonball;
    }
    void SetShipLayer(engine::GameObject* instance) override;
    float CalcUpgrade(UpgradeSlotType type) override;
    Fireable* AddFireableComponent() override;
    void ResetSpeedIncrease() override { Ship::ResetSpeedIncrease(); }

    virtual void SubscribeToLocalInputEvents();
    virtual void UnsubscribeFromLocalInputEvents();
    virtual void EventManager_OnFireInput();
    virtual void ResetConeColor();
    virtual void SetShipStats();
    // The flag of the ship's save record ("Default" without one).
    std::string GetFlagID() override;
    virtual void SailSpeed(int sailType, bool active);

    engine::Transform* EventManager_OnRequestPlayer() { return transform(); }
    void EventManager_OnCameraYawChanged(float yaw);
    void EventManager_OnProjectileTypeChanged(::ProjectileType type);
    void EventManager_OnSpecialUsed(SpecialType type);
    void EventManager_OnCooldownChanged(float start, float duration);
    void OnHit(float health);
    // The firing cone's notifications.
    void OnEnemyEnteredCone(engine::Transform* enemy);
    void OnEnemyExitedCone(engine::Transform* enemy);
    void CheckCooldown(::SlotType fireDir);
    void DoFireYell();
    // Hull to StartHealth x the record's fraction, crew capacity from the profile.
    void ResetHealthFromRecord(HealthModifierSaveData* record);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnSpeedChanged() override;

private:
    Fireable* FirstGroup(::SlotType slot) const;
    void BindCone(bool bind);
    static bool IsConeTarget(const engine::GameObject* obj);
    void OnConeEntered(engine::GameObject* obj);
    void OnConeExited(engine::GameObject* obj);
    engine::Ref<engine::Transform> camTransform;
    engine::tween::TweenHandle hitShake;
    // The hull is written back into the saved record only once the record has been applied;
    // the full-hull reset of the stats before it would otherwise overwrite the saved fraction.
    bool hullRestored_ = false;
};
