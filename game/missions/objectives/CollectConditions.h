#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/missions/objectives/ObjectiveCondition.h"

class PickupMission;
class RescueMission;

// Succeeds when the battle's pickup mission has nothing left to collect (also on the first
// update when everything was collected before the objective started). A scene without a
// pickup mission is a content error: it is logged when the condition is built, and the
// condition never succeeds.
class CollectTargetsCondition : public ObjectiveCondition {
public:
    CollectTargetsCondition();

    void UpdateCondition() override;
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override { return {""}; }

    void ObjectivesCollected();
    void SpawnPickupTemplates();

    PickupMission* pickupMission() const { return pickupMission_.Get(); }

private:
    engine::Ref<PickupMission> pickupMission_;
};

// Bound to the battle's rescue mission (the scene object "RescueMission"). It decides nothing
// by itself: the rescue ends through the mission's own victory, another condition or a
// failure. A scene without that object is a content error, logged when the condition is built.
class RescueCondition : public ObjectiveCondition {
public:
    RescueCondition();

    void Begin() override { ObjectiveCondition::Begin(); }
    void Stop() override { ObjectiveCondition::Stop(); }
    void UpdateCondition() override {}
    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override { return {""}; }

    void ShipRescued();
    void SpawnTemplates();

    RescueMission* rescueMission() const { return rescueMission_.Get(); }

private:
    engine::Ref<RescueMission> rescueMission_;
};
