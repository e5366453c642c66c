#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/IStatusTarget.h"

class EnemyFireable;
class ShipObject;

// An armed structure of the coast (fort, tower, battery): a combat ship that never sails. It
// has no hull of its own to spawn (the structure is its own model); its weapon groups come
// from `shipData`'s gun slots, its stats from its `Level`. It announces itself as an enemy on
// start (or later through ManuallyRegisterEnemy when `registerOnStart` is off).
//
// Cone firing: entering a cone aims every weapon group at the player and, while the structure
// is alive, fires that side at once and starts "RepeatingFireCommand", which fires the last
// side again every Cooldown x guns seconds (the gun count of that side's first group; a side
// without a group counts as one gun). A second entry starts a second routine beside the first;
// leaving the cones stops them all and clears the aims. A hit that leaves it dead stops the
// routines, switches its weapon groups off and hides every gun.
class GroundEnemy : public CharacterShip, public IStatusTarget {
public:
    static constexpr const char* kRepeatingFire = "RepeatingFireCommand";

    int _level = 0;
    engine::Ref<ShipObject> shipData;  // the structure's weapon and data set-up
    engine::Ref<engine::GameObject> SelectedCircle;
    std::vector<engine::Ref<EnemyFireable>> enemyFireables;
    bool registerOnStart = true;
    std::string Name;  // a localisation key when LocalisedName
    bool LocalisedName = false;

    // ---- what the status bars show ----
    std::string StatusName() const override { return Name; }
    bool StatusNameLocalised() const override { return LocalisedName; }
    int StatusLevel() const override { return Level(); }
    std::string StatusFriendlyName() const override { return Data ? Data->UIFriendlyName : ""; }

    // ---- properties ----
    int Level() const { return _level < 1 ? 1 : _level; }
    void SetLevel(int value) { _level = value < 1 ? 1 : value; }

    // ---- operations ----
    std::shared_ptr<StatsModifierData> SetEntityStats() override;
    void InitHealth(float amount, float crew) override;
    void OnTakenDamage(DamageInfo damageInfo) override;
    void InstantiateShip(const engine::Template& ship) override {}
    engine::Template GetGunForSlot(::SlotType slot, bool isBelowDeck) override;
    ::ProjectileType GetProjectileForSlot(::SlotType slot) override;
    void SetShipLayer(engine::GameObject* instance) override;
    Fireable* AddFireableComponent() override;

    // `dir` is a SlotType value (Right 1, Left 3).
    virtual void OnPlayerEnteredCone(int dir);
    virtual void OnPlayerExitedCone();
    virtual float GetDifficultyModifier();
    // Announces the structure as an enemy now, when it did not on start.
    void ManuallyRegisterEnemy();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // The ship data behind `shipData`, none without it.
    std::shared_ptr<ShipDataObject> OwnShipData() const;
    // Stops the cone routines, switches every weapon group off and hides its guns.
    void Silence();
    engine::Routine RepeatingFireCommand();

private:
    void OnStructureDeath();
};
