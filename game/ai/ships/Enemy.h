#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ai/ships/EnemyShip.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/foundation/content/ShipType.h"
#include "game/ships/core/IAIShip.h"
#include "game/ships/damage/IStatusTarget.h"

class EnemyFireable;
class EnemyShipData;
class PlayerShipData;

// The computer-controlled warship: spawns its hull (ShipType's name is the catalogue id), gets
// its combat stats for its level, runs its behaviour tree, fires a side while the player's
// ship is in one of its side cones, and announces its start (EventManager::RegisterEnemy) and
// removal (EnemyRemoved) to the battle; the kill itself comes from its EnemyHealth.
//
// Cone firing: entering a cone aims every weapon group at the player, fires that side once and
// then offers a shot of the last side every 0.5 s (each group's reload decides); a ship that
// can be boarded only aims. Leaving a cone stops every offer and clears the aims. A hit that
// leaves the ship dead stops the offers and switches its weapon groups off for good.
//
// SetAIActive(false) freezes the tree, the drive and the agent and stops the ship; true lets
// them run again from speed 0.
class Enemy : public EnemyShip, public IAIShip, public IStatusTarget {
public:
    bool IsBoss = false;
    ::ShipType ShipType = ::ShipType::El_Gigante;
    int _level = 0;
    std::string Name;
    bool LocalisedName = false;
    std::shared_ptr<EnemyShipData> shipData;
    std::shared_ptr<PlayerShipData> playerData;
    float MortarDamage = 1.0f;
    float ExplosiveCrateDamage = 1.0f;
    engine::Ref<engine::bt::BehaviorTree> bt;
    engine::Ref<engine::GameObject> SelectedCircle;
    std::vector<engine::Ref<EnemyFireable>> enemyFireables;
    bool beingBoarded = false;
    bool AffectsAffinity = true;

    // ---- what the status bars show ----
    std::string StatusName() const override { return Name; }
    bool StatusNameLocalised() const override { return LocalisedName; }
    int StatusLevel() const override { return Level(); }
    bool StatusIsBoss() const override { return IsBoss; }
    std::string StatusFriendlyName() const override { return Data ? Data->UIFriendlyName : ""; }

    // ---- properties ----
    int Level() const { return _level; }
    void SetLevel(int value) { _level = value < 1 ? 1 : value; }
    const std::shared_ptr<EnemyShipData>& ShipData() const { return shipData; }
    virtual bool registerOnStart() const { return true; }
    // The first tree on the ship's object or its children, looked up once.
    engine::bt::BehaviorTree* behaviorTree();
    // The spawned hull (none before the ship has started).
    engine::GameObject* Hull() const { return hull_.Get(); }

    // ---- operations ----
    std::shared_ptr<StatsModifierData> SetEntityStats() override;
    void InitializeShip(ShipObject* obj) override;
    void OnPaused(bool state) override;
    void OnTakenDamage(DamageInfo damageInfo) override;
    void OnDeath() override;
    engine::Template GetGunForSlot(::SlotType slot, bool isBelowDeck) override;
    ::ProjectileType GetProjectileForSlot(::SlotType slot) override;
    void SetShipLayer(engine::GameObject* instance) override;
    Fireable* AddFireableComponent() override;
    std::string GetFlagID() override;

    virtual void SetAIActive(bool value);
    void SetNavAgentPriority(int prio) override;
    // `dir` is a SlotType value (Right 1, Left 3).
    virtual void OnPlayerEnteredCone(int dir);
    virtual void OnPlayerExitedCone();
    void BoardingTriggered(bool state);
    virtual float GetDifficultyModifier();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Routine RepeatingFireCommand();
    // Keeps the hull, puts it and its children on `layer` (children on `ignoredLayer` keep
    // theirs; -1 for none) and, with `marker`, adds the visibility marker to its main renderer.
    void SetHullLayer(engine::GameObject* instance, const char* layer, int ignoredLayer,
                      bool marker);

private:
    engine::Ref<engine::GameObject> hull_;
    bool btLooked_ = false;
};
