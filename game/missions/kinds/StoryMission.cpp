/*
 * Ties the placed story ships to an encounter in stages that build on each other. Awake takes over
 * the current encounter, OnEnable makes one when it is missing, builds the target set and levels
 * its ships, and Start passes the set to the destroy condition before the base mission starts. The
 * encounter has to exist before SetEnemyValues runs, as the ships' level comes from it.
 */
#include "game/missions/kinds/StoryMission.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

// The level the current story quest asks for (0 without a questline entry).
int StoryLevelRequired() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->StoryQuestline || !account) return 0;
    const auto& entries = db->StoryQuestline->StoryQuestLineProperties;
    const int index = account->CurrentStoryQuestIndex();
    if (index < 0 || index >= static_cast<int>(entries.size())) return 0;
    return entries[static_cast<std::size_t>(index)].LevelRequired;
}

}  // namespace

engine::Component* StoryMission::CloneInto(engine::GameObject& target) const {
    auto* copy = target.AddComponent<StoryMission>();
    CopyMissionInto(*copy);
    // The pointer is shared, so the copy refers to the same target set; its encounter comes from
    // its own Awake.
    copy->DynamicDestructibles = DynamicDestructibles;
    return copy;
}

void StoryMission::Awake() {
    Mission::Awake();
    enemyShipData = PlayerData::CurrentEnemy;
}

void StoryMission::OnEnable() {
    Mission::OnEnable();
    if (!enemyShipData) {
        engine::Log::Info("Enemy ship data is null, creating new one");
        // A required level of 12 gives 12; a required 3, or the 0 of a missing questline entry,
        // gives 5.
        enemyShipData =
            MissionMap::Encounters::ForLevel(std::max(5, StoryLevelRequired()), false, false);
        // Stored globally as well, so that other readers of the current encounter see the same
        // record.
        PlayerData::CurrentEnemy = enemyShipData;
    }
    if (!DynamicDestructibles) return;
    // A set built before (by itself, at its creation) has already detached its children: a
    // second build would lose them.
    if (!DynamicDestructibles->IsBuilt()) DynamicDestructibles->SetDestructibles();
    SetEnemyValues(*DynamicDestructibles->DestructibleItems);
}

void StoryMission::OnDisable() {
    Mission::OnDisable();
}

void StoryMission::Start() {
    GiveTargetsToLastDestroyCondition(DynamicDestructibles);
    Mission::Start();
}

void StoryMission::SetEnemyValues(const std::vector<engine::Ref<engine::Transform>>& enemies) {
    if (enemies.empty()) return;
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    const bool first = story && story->StoryQuestID == StoryQuestID::StoryQuest1;
    const int level = std::max(1, enemyShipData ? enemyShipData->TotalLevel : 1);
    for (const auto& target : enemies) {
        Enemy* ship = target ? target->gameObject()->GetComponent<Enemy>() : nullptr;
        // Targets without an Enemy component, such as forts, keep their own level and stats.
        if (!ship) continue;
        ship->SetLevel(level);
        if (first) {
            // Each ship gets its own modifier object, so a later change to one does not reach the
            // others.
            ship->SetEntityStatsValue(
                std::make_shared<StatsModifierData>(0.0f, 0.1f, 15.0f, 0.0f, 0.0f, 10));
        }
    }
}
