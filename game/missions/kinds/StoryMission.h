#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/missions/objectives/Mission.h"
#include "game/missions/objectives/MissionDestructibles.h"

namespace MissionMap {
class EnemyShipData;
}

// The mission of an authored story battle, whose ships and forts are placed in the scene: it
// makes sure an encounter exists (a missing one is made for the larger of level 5 and the
// level the current story quest asks for), levels the placed AI ships of its target set to the
// encounter (at least 1; the first story battle also gives them its fixed weak stats) and
// hands the set to the last destroy condition. The set is built once: a set that already
// holds its list keeps it.
class StoryMission : public Mission {
public:
    std::shared_ptr<MissionDestructibles> DynamicDestructibles;  // the placed targets
    std::shared_ptr<MissionMap::EnemyShipData> enemyShipData;

    void SetEnemyValues(const std::vector<engine::Ref<engine::Transform>>& enemies);

    engine::Component* CloneInto(engine::GameObject& target) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
