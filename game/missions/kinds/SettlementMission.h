#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/quests/api/Factions.h"

namespace MissionMap {
class EnemyShipData;
}
class NodeNetwork;

// The set-up of a settlement battle scene (not a mission): it takes the faction and difficulty
// of the settlement the battle belongs to (PlayerData::SettlementID; the authored values when
// there is none), puts the player's spawn point at a random node of the "PlayerNodeNetwork"
// graph, and spawns one ship for Easy, two for Medium, three for Hard (none for None, never
// more than the "EnemyNodeNetwork" graph has nodes), each at its own random node with its
// escorts within 100 units of it. The battle's end belongs to the scene's other components.
// Without an authored PlayerSpawner it moves the scene's PlayerSpawner (so it must start
// before that one does).
//
// A running settlement quest names the settlement: creation sets PlayerData::SettlementID to
// the quest's owner, so a quest's battle takes its settlement's faction and difficulty.
class SettlementMission : public engine::Behaviour {
public:
    enum class Difficulty { None = 0, Easy = 1, Medium = 2, Hard = 3 };

    static constexpr const char* PLAYER_NETWORK_TAG = "PlayerNodeNetwork";
    static constexpr const char* ENEMY_NETWORK_TAG = "EnemyNodeNetwork";
    static constexpr int EASY_SHIP_COUNT = 1;
    static constexpr int NORMAL_SHIP_COUNT = 2;
    static constexpr int HARD_SHIP_COUNT = 3;

    engine::Ref<engine::Transform> PlayerSpawner;
    engine::Template spawnTemplate;  // the catalogue's enemy "Wanderer", read at creation
    std::vector<std::shared_ptr<MissionMap::EnemyShipData>> enemyShipData;
    Factions faction = Factions::None;
    Difficulty difficulty = Difficulty::None;
    int addCounter = 0;  // escorts spawned so far for the current ship
    int addLevel = -1;

    engine::Transform* SpawnEnemy(const engine::Template& shipTemplate, engine::Transform* point,
                                  const MissionMap::EnemyShipData& enemyData);
    engine::Transform* SpawnAdds(const engine::Template& shipTemplate, engine::Transform* point,
                                 const MissionMap::EnemyShipData& enemyData);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
};
