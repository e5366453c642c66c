#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/quests/api/StoryQuestID.h"
#include "game/worldmap/api/LocationID.h"

// One entry of the story questline: which story quest it is, the level it asks for (it
// unlocks one level earlier), where and in which scenes it is played, and its gold reward.
struct StoryQuestLineProperty {
    StoryQuestID ID = StoryQuestID::None;
    int LevelRequired = 1;
    LocationID MissionLocation = LocationID::Story_Quest;
    std::string MissionSceneName;
    std::string EnvironmentSceneName;
    std::string MissionMapSceneName;
    std::string HubSceneName;
    std::string MissionScenePath;
    std::string EnvironmentScenePath;
    std::string MissionMapScenePath;
    std::string HubScenePath;
    int Reward = 0;  // gold

    SALTREIGN_RECORD("StoryQuestLineProperty", ID, LevelRequired, MissionLocation, MissionSceneName,
                     EnvironmentSceneName, MissionMapSceneName, HubSceneName, MissionScenePath,
                     EnvironmentScenePath, MissionMapScenePath, HubScenePath, Reward)
};

// The story questline, indexed by the profile's story quest index.
class StoryQuestline : public engine::ContentRecord {
public:
    std::vector<StoryQuestLineProperty> StoryQuestLineProperties;

    static std::string IdName(StoryQuestID id) {
        const auto name = engine::EnumName(id);
        return name ? std::string(*name) : std::to_string(static_cast<int>(id));
    }
    static std::string GetQuestTitle(StoryQuestID id) {
        return engine::LocalizationManager::GetTranslation("Story Descriptions/" + IdName(id) +
                                                           "_Title");
    }
    static std::string GetQuestDescription(StoryQuestID id) {
        return engine::LocalizationManager::GetTranslation("Story Descriptions/" + IdName(id) +
                                                           "_Description");
    }
    static std::string GetEnemyName(StoryQuestID) { return {}; }

    SALTREIGN_RECORD("StoryQuestline", StoryQuestLineProperties)
};
