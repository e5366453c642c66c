#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/liveops/config/RemoteConfigObject.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/missions/objectives/Mission.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/quests/api/Factions.h"

class DialogueData;
namespace MissionMap {
class EnemyShipData;
}

// The mission of a battle started from a world-map encounter: turns the encounter record into
// ships (the player at a random node of the spawn graph, the encounter's ally beside it, the
// main enemy and its escorts at a neighbouring node), makes the enemies the targets of the last
// destroy condition, and fails when the last ship it spawned as an ally is lost. Objectives and
// the mission's begin and end are the base class's.
class DynamicMission : public Mission {
public:
    // The values a spawned ship takes from the encounter.
    struct SpawnedShip {
        int level = 1;
        std::string name;
        std::string shipType;
        ::Factions faction = ::Factions::None;
        bool localisedName = false;
        bool ally = false;  // created as the encounter's story ally
    };
    // Gives a spawned AI ship the encounter's values: its level, name, ship kind and faction
    // (the encounter's story ally, when it is one, also whether its name is localised). An
    // object without an AI ship keeps the template's values.
    static void ConfigureShip(engine::GameObject& ship, const SpawnedShip& values);

    std::shared_ptr<MissionDestructibles> DynamicDestructibles;  // optional
    engine::Ref<NodeNetwork> spawnNetwork;
    engine::Ref<engine::Transform> PlayerSpawner;
    engine::Template spawnTemplate;
    engine::Template allyTemplate;  // the catalogue's enemy entry "Ally", read at creation
    std::shared_ptr<MissionMap::EnemyShipData> enemyShipData;
    std::vector<engine::Ref<engine::Transform>> allyList;
    Quorvale::RemoteConfig::RemoteConfigObject DynamicDifficulty;
    float dynamicDifficultyModifier = 0.25f;
    int addCounter = 0;

    virtual engine::Transform* SpawnEnemy(const engine::Template& shipTemplate,
                                          const engine::Vector3& position);
    engine::Transform* SpawnAlly(const engine::Template& shipTemplate,
                                 const engine::Vector3& position,
                                 const MissionMap::EnemyShipData& allyData);
    engine::Transform* SpawnAdds(const engine::Template& shipTemplate,
                                 const engine::Transform& spawnPoint);
    void EventManager_OnAllyKilled(engine::Transform* ally);

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Copies the authored fields into a fresh mission of a derived kind.
    void CopyDynamicInto(DynamicMission& copy) const;

    // Steps the quest battles (collect and rescue) share.
    // The level of the signed-in profile; 1 without one.
    static int PlayerLevel();
    // A fresh encounter of the player's level, marked to ignore deaths, becomes this battle's
    // enemy record and the current enemy.
    void UseEncounterOfPlayerLevel();
    // The ship tagged "Player" into `player` while it holds none.
    static void FindTaggedPlayer(engine::Ref<engine::Transform>& player);
    // How many colliders of the default layers touch a sphere at this point.
    static int CollidersAt(const engine::Vector3& at, float radius);
    // Stops the battle's time and shows the dialogue; `then` runs when it closes, unless this
    // mission is gone by then.
    void ShowPausedDialogue(const DialogueData* dialogue, std::function<void()> then);
    // Time back to normal, the mission's completion, then the victory animation that opens
    // the mission complete menu.
    static void ShowVictorySequence();
    static void OpenMenu(const std::string& menu, bool saveInHistory);

private:
    void EventManager_OnEnemyKilled(engine::Transform* enemy);
    engine::Transform* Create(const engine::Template& shipTemplate, const engine::Vector3& position,
                              const SpawnedShip& values);
};
