#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/quests/api/Factions.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/api/SlotType.h"
#include "game/ships/core/Ship.h"
#include "game/ships/damage/DamageInfo.h"

namespace engine {
class AudioClip;
class Collision;
}  // namespace engine
class CollisionListener;
class Fireable;
class Health;
class HealthModifierSaveData;
class ShipDataObject;
class ShipInfo;
class FiringConeFx;
class ShipObject;
class ShipStats;
class StatsModifierData;

// The armed ship on top of Ship: spawns its hull from the catalogue, builds one weapon group
// (Fireable) per slot type of the hull's gun slots with a gun model at every gun location,
// takes top speed and hull strength from its entity stats, reacts to hits on its Health and
// routes fire commands to the groups of one side. The player's ship, AI ships, forts and the
// multiplayer ships are layers above it and replace the virtual operations.
class CharacterShip : public Ship {
public:
    // The entity stats of a ship form at a combat level: the combat stat formulas of the items.
    static std::shared_ptr<StatsModifierData> StatsForLevel(int level, const ShipDataObject& data);

    engine::Ref<engine::Transform> SpawnParent;  // parent of the hull; own transform when empty
    int FireLayer = 0;                           // layer mask the ship's shots hit
    int RamDamageLayer = 0;                      // layer mask of what a ram damages
    std::shared_ptr<ShipDataObject> Data;
    std::shared_ptr<ShipStats> ShipSaveStats;  // the save record of a ship the player can own
    engine::Event<> OnShipStatsChanged;
    engine::Event<> OnShipInitialize;
    std::string ShipID;
    Factions Faction = Factions::None;
    engine::Template CompanionTemplate;
    std::vector<engine::Ref<CharacterShip>> _companions;
    std::vector<engine::Ref<Fireable>> fireables;
    std::vector<engine::Ref<Fireable>> curFireables;
    ::SlotType lastDir = ::SlotType::Front;
    std::shared_ptr<StatsModifierData> _EntityStats;
    bool paused = false;
    bool canBeBoarded = false;
    float ramDamage = 0.1f;                 // share of the rammer's hull dealt to the rammed ship
    float lastRamTime = 0.0f;               // game time of the last ram, seconds
    engine::Template RamHitEffectTemplate;  // pooled effect shown where a ram hits
    std::shared_ptr<engine::AudioClip> ramAudioClip;
    engine::Ref<CollisionListener> ramCollisionListener;
    engine::Ref<::ShipInfo> ShipInfo;          // visuals of the spawned hull
    engine::Ref<::FiringConeFx> firingConeFx;  // the cone of a player-driven ship

    // ---- properties ----
    Health* health();
    bool Pause() const { return paused; }
    void SetPause(bool value);
    // The held record, else the player's record of the current ship (then held).
    std::shared_ptr<HealthModifierSaveData> HealthsaveData();
    void SetHealthsaveData(std::shared_ptr<HealthModifierSaveData> data);
    bool CanBeBoarded() const { return canBeBoarded; }
    // Created on the first read (and applied); written by missions (and applied).
    std::shared_ptr<StatsModifierData> EntityStats();
    void SetEntityStatsValue(std::shared_ptr<StatsModifierData> stats);
    void TryEntityStats() { EntityStats(); }
    virtual bool IsPlayerController() const { return false; }

    // ---- operations ----
    virtual std::shared_ptr<StatsModifierData> SetEntityStats();
    // Hull from the catalogue, weapons, OnShipInitialize.
    virtual void SpawnShip(const std::string& ID);
    virtual void InitializeShip(ShipObject* obj);
    virtual void SetFireableStats(const std::shared_ptr<ShipDataObject>& data,
                                  engine::Transform* parent);
    virtual void OnPaused(bool state) {}
    // Broadside groups get their guns bow first.
    virtual void SortGunPositions(std::vector<engine::Ref<Fireable>>& list);
    // Once the story has begun: a contact listener on the hull's ram colliders.
    virtual void SetRamming(engine::Transform* parent);
    // A player-driven ship puts its hull's firing cone under itself.
    virtual void CreateCones();
    virtual void ToggleTargetInCone(bool state, bool doFade) {}
    virtual void InitHealth(float amount, float crew);
    // Fires every group of that slot type; the group search runs only when the type changes.
    virtual void FireCommand(::SlotType type);
    // After every hit: speed modifier from sails, hull and crew; boardable at 0; the sails fade
    // towards the hull's state.
    virtual void OnTakenDamage(DamageInfo damageInfo);
    // The sails dissolve completely and the water masks go.
    virtual void OnDeath();
    // A ram contact: at most one per second (strict), only against a layer in RamDamageLayer
    // and an armed ship at the other root. The rammed ship loses ramDamage x own hull, the
    // rammer ramDamage x that.
    virtual void OnRamCollisionEvent(const engine::Collision& col, engine::Vector3 point);
    virtual float GetMaxHealthImpactValue() { return 0.0f; }
    virtual std::shared_ptr<engine::AudioClip> SetSoundForSlot(::SlotType slot) { return nullptr; }
    virtual void InstantiateShip(const engine::Template& ship);
    virtual void GetGunValues(int gunCount, float& damage, float& fireRate, float& range);
    virtual engine::Template GetGunForSlot(::SlotType slot, bool isBelowDeck);
    virtual ::ProjectileType GetProjectileForSlot(::SlotType slot) {
        return ::ProjectileType::None;
    }
    virtual void SetShipLayer(engine::GameObject* instance) {}
    virtual float CalcUpgrade(UpgradeSlotType type) { return 1.0f; }
    virtual Fireable* AddFireableComponent();
    virtual void ShipStatsChanged() { OnShipStatsChanged.Invoke(); }
    virtual void SetHealth(std::shared_ptr<HealthModifierSaveData> healthData);
    virtual std::string GetFlagID() { return "Default"; }
    // The record's sail; the hull data's default sail without a record or when the record's is
    // "" or "Default".
    virtual std::string GetSailId();
    // A player-driven ship with player content and no record yet takes the content's live
    // record, then ShipStatsChanged; the id is not used. Also run on enabling, on spawning and
    // on every ship unlock.
    virtual void Load(const std::string& id = std::string());
    // Stores the record under the content's name, then ShipStatsChanged.
    virtual void Save();
    // Player-driven: x times the saved hull fraction; otherwise full.
    void ResetHealth(float x);
    // The companions of a player ship record's companion list ("" skipped), made from
    // CompanionTemplate at the hull's companion places; a missing or sunk one is replaced. Each
    // takes this ship's save record and its own saved hull fraction, is shown only while that
    // fraction is above 0, and gives way to the companions listed before it.
    virtual void SpawnCompanions();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Health> health_;
    std::shared_ptr<HealthModifierSaveData> _healthsaveData;
    // The entity stats' health (the ship healed to it) and speed, once they are made or set.
    virtual void ApplyStats(const StatsModifierData& stats);

private:
    engine::Transform* HullParent();
    engine::Routine ReturnRamEffect(engine::Ref<engine::Transform> effect);
    bool godModeBound_ = false;
};
