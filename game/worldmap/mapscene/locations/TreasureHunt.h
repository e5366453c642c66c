#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/worldmap/api/TreasureHuntType.h"
#include "game/worldmap/mapscene/locations/TreasureLocation.h"

namespace Quorvale::Achievements {
class AchievementData;
class BeaconsPresentsCondition;
}  // namespace Quorvale::Achievements

namespace MissionMap {

// A seasonal hunt: one treasure object hidden among candidate spots. While its achievement has
// stars left, every spot not yet found gets a sensing sphere (TriggerRange, layer
// "EnemyPersuit"); entering one moves the treasure there and fades it in, leaving stops the
// fade. When the player's ship touches the treasure the artifact window (Menu) opens, and its
// claim marks the spot found in the achievement's flags, hides spot and treasure and raises
// MissionMapEvents::ChristmasTreasureFound(HuntType).
class TreasureHunt : public engine::Behaviour {
public:
    engine::Ref<TreasureLocation> TreasureTrigger;
    engine::Ref<engine::Transform> treasureLocation;
    TreasureHuntType HuntType = TreasureHuntType::None;
    std::vector<engine::Ref<engine::Transform>> TreasureLocations;
    std::shared_ptr<Quorvale::Achievements::AchievementData> achievemntData;
    std::string Menu;
    std::shared_ptr<Quorvale::Achievements::BeaconsPresentsCondition> data;
    int TriggerRange = 150;
    int curTreasureIndex = -1;

    virtual void SetLocation(engine::Transform* location, int index);
    virtual void OnLocationEnter(engine::Transform* location, int index);
    virtual void OnLocationExit(engine::Transform* location);
    virtual void OnChristmasTriggerEntered();
    virtual void ClaimTreasure();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

}  // namespace MissionMap
