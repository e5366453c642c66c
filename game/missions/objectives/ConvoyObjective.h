#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/missions/objectives/MissionDestructibles.h"

class TriggerObject;
class Health;
struct DamageInfo;
namespace engine {
class Image;
}

// A convoy: a target group whose ships sail to a destination. Every ship that enters the
// destination is reported once through `TargetsReachedDestinationChanged`; the conditions
// built on the group decide whether it is one of their targets.
class ConvoyObjective : public MissionDestructibles {
public:
    ConvoyObjective() { IsConvoy = true; }
    ~ConvoyObjective();
    ConvoyObjective(const ConvoyObjective&) = delete;
    ConvoyObjective& operator=(const ConvoyObjective&) = delete;

    engine::Ref<TriggerObject> waypoint;
    std::vector<engine::Ref<engine::Transform>> completedTargets;

    // Watches the first trigger tracker on `group` or below it as the destination.
    void Watch(engine::GameObject& group);
    void TriggerEnterEvent(engine::Transform* item);
};

// The battle screen's bar of the convoy's remaining health: hidden until the first allied ship
// registers, then the average health share of the registered ships, recomputed on every hit.
class ConvoyUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ConvoySliderObj;
    engine::Ref<engine::Image> ConvoySlider;

    void RegisterEnemy(engine::Transform* ship);
    void OnEnemyHit(const DamageInfo& damage);

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unhook();
    std::vector<engine::Ref<Health>> _enemysHealth;
};
