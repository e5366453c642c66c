#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/hub/shipyard/UpgradeSlotType.h"
#include "game/quests/Factions.h"
#include "game/ships/core/Ship.h"
#include "game/ships/damage/DamageInfo.h"
#include "game/ships/damage/ProjectileType.h"
#include "game/ships/weapons/SlotType.h"

namespace engine {
class AudioClip;
class Collision;
}  // namespace engine
class Fireable;
class Health;
class HealthModifierSaveData;
class ShipDataObject;
class ShipObject;
class StatsModifierData;

// The armed ship on top of Ship: spawns its hull from the catalogue, builds one weapon group
// (Fireable) per slot type of the hull's gun slots with a gun model at every gun location,
// takes top speed and hull strength from its entity stats, reacts to hits on its Health and
// routes fire commands to the groups of one side. The player's ship, AI ships, forts and the
// multiplayer ships are layers above it and replace the virtual operations.
class CharacterShip : public Ship {
public:
    // The entity stats of a ship form at a combat level; the items layer installs its formula.
    // Without it: the sum of the form's own stat modifiers.
    static inline std::function<std::shared_ptr<StatsModifierData>(int level,
                                                                   const ShipDataObject& data)>
        GenerateEntityStatsForLevel;

    engine::Ref<engine::Transform> SpawnParent;  // parent of the hull; own transform when empty
    int FireLayer = 0;                           // layer mask the ship's shots hit
    int RamDamageLayer = 0;                      // layer mask of what a ram damages
    std::shared_ptr<ShipDataObject> Data;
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
    float ramDamage = 0.1f;
    float lastRamTime = 0.0f;
    std::shared_ptr<engine::AudioClip> ramAudioClip;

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
    virtual void SetRamming(engine::Transform* parent) {}
    virtual void CreateCones() {}
    virtual void InitHealth(float amount, float crew);
    // Fires every group of that slot type; the group search runs only when the type changes.
    virtual void FireCommand(::SlotType type);
    // After every hit: speed modifier from sails, hull and crew; boardable at 0.
    virtual void OnTakenDamage(DamageInfo damageInfo);
    virtual void OnDeath() {}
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
    // Player-driven: x times the saved hull fraction; otherwise full.
    void ResetHealth(float x);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Health> health_;
    std::shared_ptr<HealthModifierSaveData> _healthsaveData;

private:
    void ApplyStats(const StatsModifierData& stats);
    engine::Transform* HullParent();
    bool godModeBound_ = false;
};
