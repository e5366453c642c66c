#pragma once

#include <memory>

#include "engine/core/Template.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/quests/api/Factions.h"

class SettlementCanyonQuestData;

// The battle of a settlement's canyon quest: the quest's number of enemy ships must be sunk,
// some placed in the scene, the rest spawned at random nodes of the scene's spawn graph. Every
// kill of an AI enemy ship is counted into the quest at once (so progress survives a lost
// battle); when the quest is complete the victory follows 2.5 s of real time later, once, with
// an encounter record worth half the quest's ships. The player's loss is the defeat. None of
// the base mission's start runs: no objectives, and the kill count of the battle manager is
// switched off through the current encounter's IgnoreDeath.
//
// Only AI enemy ships count, both for the ships already placed and for the kills: forts, props,
// allies and companions do not (so a canyon with structures still spawns enough ships).
class SettlementCanyon : public DynamicMission {
public:
    // Whether an object is an AI enemy ship (not an ally or companion, not a structure).
    static bool IsEnemyShip(const engine::GameObject& ship);
    static constexpr float kVictoryDelay = 2.5f;  // s, real time

    engine::Template EnemyTemplate;
    Factions EnemyFaction = Factions::None;
    std::shared_ptr<SettlementCanyonQuestData> questData;
    int EnemiesLeft = 0;  // enemy ships placed in the scene at the start

    void EventManager_OnPlayerKilled();
    void EventManager_OnEnemyKilled(engine::Transform* item);
    void SpawnEnemies();
    bool completed() const { return completed_; }

    engine::Component* CloneInto(engine::GameObject& target) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool completed_ = false;
};
