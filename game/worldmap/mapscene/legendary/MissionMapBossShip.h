#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace MissionMap {

class MapShip;

// The boss chain of a map scene: at its start the first boss of the saved list stands at
// BossSpawns (sailing its children) unless defeated, and every later boss whose predecessor is
// defeated and which is not itself.
class MissionMapBossShip : public engine::Behaviour {
public:
    engine::Template NPCShipTemplate;  // a BossMapShip opening the boss dialog
    engine::Ref<engine::Transform> BossSpawns;
    std::string LegendaryShipsMenu;
    std::vector<engine::Ref<MapShip>> _bossShips;

    void RemoveShip(const std::string& id);
    engine::Transform* GetLocation(const std::string&) const { return BossSpawns.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace MissionMap
