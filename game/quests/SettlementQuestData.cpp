/*
 * Joins a settlement quest's definition, which holds its texts and rewards, to the running record
 * that the player's progress lives in. The record finds its definition on demand and asks it for
 * the description, the mission setup and the rewards. Starting a quest runs the definition's setup
 * and then the hook for the current scene. The registration at the end makes the record and
 * definition types known to the serializer and the resource loader, so it has to run before either
 * is asked for one of them.
 */
#include "game/quests/SettlementQuestData.h"

#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/serial/Serial.h"
#include "game/economy/rewards/RewardHelper.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/SettlementFortDefenceQuestData.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/governor/SettlementCompositeQuests.h"
#include "game/quests/governor/SettlementDialogueQuest.h"
#include "game/quests/governor/SettlementKillQuest.h"

// ---- definition ----

std::string SettlementQuestData::Title() const {
    // No space follows the dot: number 3 gives "3." directly followed by the translated title.
    return std::to_string(QuestNumber()) + "." +
           engine::LocalizationManager::GetTranslation(_title);
}

std::string SettlementQuestData::ObjectiveDescription() const {
    return engine::LocalizationManager::GetTranslation(_objectiveDescription);
}

// The plain record is the default; a definition with its own kind of record overrides this, as the
// fort defence does.
std::shared_ptr<SettlementQuestMissionData> SettlementQuestData::CreateNewMissionSaveData() const {
    return std::make_shared<SettlementQuestMissionData>();
}

// ---- runtime record ----

std::shared_ptr<::SettlementQuestData> SettlementQuestMissionData::SettlementQuestData() const {
    // A definition set directly wins over the path and is returned without calling OnLoaded here.
    if (_settlementQuestData) return _settlementQuestData;
    // The loaded definition is cached, so OnLoaded runs once for it. A failed load leaves the
    // cache empty, and the next call tries again; callers must therefore expect null.
    if (!loaded_ && !SettlementQuestDataPath.empty()) {
        loaded_ = engine::Resources::Load<::SettlementQuestData>(SettlementQuestDataPath);
        if (loaded_) loaded_->OnLoaded();
    }
    return loaded_;
}

std::string SettlementQuestMissionData::GetDescription() const {
    const auto definition = SettlementQuestData();
    return definition ? definition->ObjectiveDescription() : std::string{};
}

void SettlementQuestMissionData::InitializeQuest() {
    const auto definition = SettlementQuestData();
    if (!definition) return;
    // The definition sets up the record before any scene hook runs, so the hooks can rely on that
    // setup.
    definition->LoadMission(*this);
    // The hook is chosen by the scene the player is in at this moment; in any other scene state
    // just the setup above takes place.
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
    // An override that does not call this base version leaves the current enemy as it was.
    PlayerData::CurrentEnemy = nullptr;
}

std::string SettlementQuestMissionData::GetLocationText() const {
    // The key uses the enum's number, not its name: a location with value 12 reads "Locations/12".
    // Renumbering LocationID would point existing texts at other places.
    return engine::LocalizationManager::GetTranslation(
        "Locations/" + std::to_string(static_cast<int>(LocationID)));
}

bool SettlementQuestMissionData::ClaimQuest(float x, float y, float z, ::LocationID location) {
    const auto definition = SettlementQuestData();
    // Without a definition there is no reward list, so the base class handles the claim and its
    // result is passed on.
    if (!definition) return QuestData::ClaimQuest(x, y, z, location);
    // The experience follows the rewards; the record may be gone from the list by then.
    const int experience = static_cast<int>(Experience);
    // The callback captures the copied number and not this record, so it stays valid even if the
    // record is destroyed first.
    RewardHelper::ClaimRewards(definition->RewardItems, engine::Vector3(x, y, z), [experience] {
        providers::Provider<IProfile>::Get().GainExperience(experience);
    });
    return true;
}

void RegisterSettlementQuestTypes() {
    static bool done = false;
    SALTREIGN_RESET_LOCAL(done, done = false);
    // Later calls return here, so each type is registered once until the static state is reset.
    if (done) return;
    done = true;
    // Each record type is listed with its whole chain of bases up to QuestData. A new record type
    // needs its own line here.
    engine::serial::RegisterType<SettlementQuestMissionData, QuestData>();
    engine::serial::RegisterType<SettlementKillQuestData, SettlementQuestMissionData, QuestData>();
    engine::serial::RegisterType<SettlementSimpleKillQuestData, SettlementQuestMissionData,
                                 QuestData>();
    engine::serial::RegisterType<SettlementDeliverQuestData, SettlementQuestMissionData,
                                 QuestData>();
    engine::serial::RegisterType<SettlementConvoyQuestData, SettlementQuestMissionData,
                                 QuestData>();
    engine::serial::RegisterType<SettlementCustomScenesQuestData, SettlementQuestMissionData,
                                 QuestData>();
    // This record derives from the custom-scenes record, so that intermediate base is listed too;
    // the rescue record below does the same.
    engine::serial::RegisterType<SettlementCanyonQuestData, SettlementCustomScenesQuestData,
                                 SettlementQuestMissionData, QuestData>();
    engine::serial::RegisterType<SettlementCollectQuestData, SettlementQuestMissionData,
                                 QuestData>();
    engine::serial::RegisterType<SettlementRescueQuestData, SettlementCustomScenesQuestData,
                                 SettlementQuestMissionData, QuestData>();
    engine::serial::RegisterType<SettlementFortDefenceQuestData, SettlementQuestMissionData,
                                 QuestData>();
    engine::serial::RegisterType<Quorvale::Quests::SettlementDialogueQuestData,
                                 SettlementQuestMissionData, QuestData>();
    engine::serial::RegisterType<SettlementMultipleQuestData, SettlementQuestMissionData,
                                 QuestData>();
    engine::serial::RegisterType<SettlementSequenceQuestData, SettlementQuestMissionData,
                                 QuestData>();
    engine::serial::RegisterType<SettlementMultipleCustomScenesQuestData,
                                 SettlementQuestMissionData, QuestData>();
    // Definitions go to the resource loader because they are loaded by path, through the base
    // type; a new kind of definition must be added here as well as its record above.
    engine::Resources::RegisterType<::SettlementQuestData>();
    engine::Resources::RegisterType<SettlementKillQuest>();
    engine::Resources::RegisterType<SettlementSimpleKillQuest>();
    engine::Resources::RegisterType<SettlementCollectQuest>();
    engine::Resources::RegisterType<SettlementDeliverQuest>();
    engine::Resources::RegisterType<SettlementConvoyQuest>();
    engine::Resources::RegisterType<SettlementCustomScenesQuest>();
    engine::Resources::RegisterType<SettlementCanyonQuest>();
    engine::Resources::RegisterType<SettlementRescueQuest>();
    engine::Resources::RegisterType<SettlementFortDefenceQuest>();
    engine::Resources::RegisterType<Quorvale::Quests::SettlementDialogueQuest>();
    engine::Resources::RegisterType<Quorvale::Quests::SettlementMultipleQuest>();
    engine::Resources::RegisterType<Quorvale::Quests::SettlementSequenceQuest>();
    engine::Resources::RegisterType<Quorvale::Quests::SettlementMultipleCustomScenesQuest>();
}
