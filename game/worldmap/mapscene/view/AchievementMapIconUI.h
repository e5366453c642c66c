#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/worldmap/mapscene/view/MapIconWidgets.h"

namespace Quorvale::Achievements {
class AchievementCondition;
}

// A settlement's window on the map with the achievement badge of its building: lit while one of
// the achievements its levels list can be claimed and is not complete.
class AchievementMapIconUI : public SettlementMapIconUI {
public:
    engine::Ref<engine::GameObject> AchievementRect;

    void UpdateMapIcon() override;
    void SetAchievementNotification(Quorvale::Achievements::AchievementCondition* record);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
