#include "game/missions/kinds/DestroyWaveMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/missions/api/MissionEvents.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

engine::Component* DestroyWaveMission::CloneInto(engine::GameObject& target) const {
    auto* copy = target.AddComponent<DestroyWaveMission>();
    CopyDynamicInto(*copy);
    copy->targets = targets;
    return copy;
}

void DestroyWaveMission::Start() {
    // Creation read no encounter, so there is never one here.
    engine::Log::Error("Enemy ship data is null, creating new one");
    const int level = Account::Instance() ? Account::Instance()->Level() : 1;
    enemyShipData = MissionMap::Encounters::ForLevel(level, false, false);
    enemyShipData->IgnoreDeath = true;
    PlayerData::CurrentEnemy = enemyShipData;

    CurrentObjectiveIndex = 0;
    globalObjective_ = std::make_unique<GlobalMissionObjective>(GlobalConditions);
    globalObjective_->Begin();
    // Running before the first objective begins, as in every mission, so a wave decided
    // during its own start is honoured.
    active = CurrentMissionObjective() != nullptr;
    StartCurrentObjective();
    if (CurrentObjectiveIndex == 0 && CurrentMissionObjective() &&
        CurrentMissionObjective()->startStopped()) {
        active = false;
    }
    MissionEvents::MissionBegin();
}

void DestroyWaveMission::StartCurrentObjective() {
    // The wave's groups gather their ships before the conditions copy their targets.
    SetActiveWave(0);
    Mission::StartCurrentObjective();
}

void DestroyWaveMission::SetActiveWave(int offset) {
    const int index = CurrentObjectiveIndex + offset;
    if (index < 0 || index >= TotalObjectives()) return;
    const auto& objective = Objectives[static_cast<std::size_t>(index)];
    if (!objective) return;
    for (const auto& record : objective->ObjectiveConditionData) {
        if (record.ConditionType != ConditionType::DestroyTargets) continue;
        for (const auto& group : record.Destructibles) {
            if (group) group->SetDestructibles();
        }
    }
}
