#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/land/GroundEnemy.h"

class GroundRotatingFireable;

// A settlement's defence: turret batteries (GroundRotatingFireable, one per gun-slot type)
// built from the gun slots of its ship object's enemy data, "GroundCannon" turrets at the
// slots' locations. It becomes a root object when created and does not announce itself on
// start: the first time the player enters its range it registers as an enemy (once). Every
// frame the player is in range it asks each battery, last to first, to fire; the batteries
// throttle themselves. Its stats are those of its level with health base 100 and damage
// base 10. A dead defence's batteries are switched off and fire no more.
class GroundEnemySettlement : public GroundEnemy {
public:
    std::vector<engine::Ref<GroundRotatingFireable>> groundFireables;
    bool registeredAsEnemy = false;
    bool targetInRange = false;

    std::shared_ptr<StatsModifierData> SetEntityStats() override;
    void InitializeShip(ShipObject* obj) override;
    void SetFireableStats(const std::shared_ptr<ShipDataObject>& data,
                          engine::Transform* parent) override;
    // Every battery's own request, from the last to the first (the side is not used).
    void FireCommand(::SlotType type) override;
    engine::Template GetGunForSlot(::SlotType slot, bool isBelowDeck) override;

    void OnPlayerEnterRange();
    void OnPlayerExitRange();
    GroundRotatingFireable* AddGroundFireableComponent();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
