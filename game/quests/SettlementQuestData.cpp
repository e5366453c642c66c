#include "game/quests/SettlementQuestData.h"

#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/serial/Serial.h"
#include "game/economy/rewards/RewardHelper.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/SettlementFortDefenceQuestData.h"
#include "game/quests/SettlementQuests.h"
#include "game/worldmap/EnemyShipData.h"
#include "game/worldmap/MissionMapEvents.h"

// ---- definition ----

std::string SettlementQuestData::Title() const {
    return std::to_string(QuestNumber()) + "." +
           engine::LocalizationManager::GetTranslation(_title);
}

std::string SettlementQuestData::ObjectiveDescription() const {
    return engine::LocalizationManager::GetTranslation(_objectiveDescription);
}

std::shared_ptr<SettlementQuestMissionData> SettlementQuestData::CreateNewMissionSaveData() const {
    return std::make_shared<SettlementQuestMissionData>();
}

// ---- runtime record ----

std::shared_ptr<::SettlementQuestData> SettlementQuestMissionData::SettlementQuestData() const {
    if (_settlementQuestData) return _settlementQuestData;
    if (!loaded_ && !SettlementQuestDataPath.empty())
        loaded_ = engine::Resources::Load<::SettlementQuestData>(SettlementQuestDataPath);
    return loaded_;
}

std::string SettlementQuestMissionData::GetDescription() const {
    const auto definition = SettlementQuestData();
    return definition ? definition->ObjectiveDescription() : std::string{};
}

void SettlementQuestMissionData::InitializeQuest() {
    const auto definition = SettlementQuestData();
    if (!definition) return;
    definition->LoadMission(*this);
    switch (LoadInScenes::CurrentSceneState()) {
        case ::SceneState::Hub:
            EnterHubMap();
            break;
        case ::SceneState::MissionMap:
            EnterMissionMap();
            break;
        case ::SceneState::BattleMap:
            EnterBattleMap();
            break;
        default:
            break;
    }
}

void SettlementQuestMissionData::EnterMissionMap() {
    PlayerData::CurrentEnemy = nullptr;
}

std::string SettlementQuestMissionData::GetLocationText() const {
    return engine::LocalizationManager::GetTranslation(
        "Locations/" + std::to_string(static_cast<int>(LocationID)));
}

bool SettlementQuestMissionData::ClaimQuest(float x, float y, float z, ::LocationID location) {
    const auto definition = SettlementQuestData();
    if (!definition) return QuestData::ClaimQuest(x, y, z, location);
    // The experience follows the rewards; the record may be gone from the list by then.
    const int experience = static_cast<int>(Experience);
    RewardHelper::ClaimRewards(definition->RewardItems, engine::Vector3(x, y, z), [experience] {
        if (GrantExperience) GrantExperience(experience);
    });
    return true;
}

void SettlementKillQuestData::StartCombat(int shipIndex) {
    if (shipIndex < 0 || shipIndex >= static_cast<int>(Enemies.size())) return;
    const auto& enemy = Enemies[static_cast<std::size_t>(shipIndex)];
    if (!enemy) return;
    PlayerData::CurrentEnemy = enemy;
    MissionMapEvents::StartCombatData(enemy);
}

void RegisterSettlementQuestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::serial::RegisterType<SettlementQuestMissionData, QuestData>();
    engine::serial::RegisterType<SettlementKillQuestData, SettlementQuestMissionData>();
    engine::serial::RegisterType<SettlementCanyonQuestData, SettlementQuestMissionData>();
    engine::serial::RegisterType<SettlementCollectQuestData, SettlementQuestMissionData>();
    engine::serial::RegisterType<SettlementRescueQuestData, SettlementQuestMissionData>();
    engine::serial::RegisterType<SettlementFortDefenceQuestData, SettlementQuestMissionData>();
    engine::Resources::RegisterType<::SettlementQuestData>();
}
