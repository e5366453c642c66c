#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/ships/api/ProjectileType.h"

namespace Quorvale::SocialPlatforms {

// Turns game events into player statistics and, for most of them, into achievement progress of
// the same name; adds up seconds of play at every scene load, pause, focus loss and quit.
// Counts only while enabled.
class PlayerStatsUpdater : public engine::Behaviour {
public:
    static constexpr const char* Destroyed_Ship = "destroyed_ship";
    static constexpr const char* Leveled_Up = "leveled_up";
    static constexpr const char* Cannon_Normal = "cannon_normal";
    static constexpr const char* Cannon_Chain = "cannon_chain";
    static constexpr const char* Cannon_Scatter = "cannon_scatter";
    static constexpr const char* Cannon_Fire = "cannon_fire";
    static constexpr const char* Cannon_Used = "cannon_used";
    static constexpr const char* Mortar_Used = "mortar_used";
    static constexpr const char* Mission_Complete = "mission_complete";
    static constexpr const char* Mission_Failed = "mission_failed";
    static constexpr const char* Boarding_Success = "boarding_success";
    static constexpr const char* Boarding_Failed = "boarding_failed";
    static constexpr const char* Game_Time = "game_time_new";
    static constexpr const char* Quest_Completed = "quest_completed";

    void OnEnable() override;
    void OnDisable() override;

    void EnemyKilled(engine::Transform* node);
    void AmmoUsed(ProjectileType type, int amount);
    void MissionComplete();
    void MissionFail();
    void BoardingComplete(bool success);
    void QuestCompleted();
    // Adds the whole seconds since the last step to "game_time_new".
    void SaveGameTime();

    std::int64_t LastSaveTime() const { return lastSaveTime; }

private:
    std::int64_t lastSaveTime = 0;  // s since the app started
    bool savingTime = false;
};

}  // namespace Quorvale::SocialPlatforms
