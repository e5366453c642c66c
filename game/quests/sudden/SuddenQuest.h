#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class QuestTimer;
class SettlementCustomScenesQuest;
class SettlementCustomScenesQuestData;
namespace engine {
class GameObject;
}

// The world map's sudden quest: once the quest timer's wait is over, a quest spot with a battle of
// its own appears at a random reachable point within 2000 units of the map's origin, made from a
// random definition of `quests` with the first of its scenes replaced by a random battle map.
// The timer is the first one alive, else a copy of the `QuestTimer` template. Leaving the map
// takes the spot away; the wait is restarted by the sudden battles themselves, so a wait that is
// over places a new quest on the next visit at once.
class SuddenQuest : public engine::Behaviour {
public:
    static constexpr float kSpotRadius = 2000.0f;  // units around the map's origin

    std::vector<std::shared_ptr<SettlementCustomScenesQuest>> quests;
    std::vector<std::string> battlemaps;  // scene names
    engine::Template QuestTimer;          // carries a ::QuestTimer
    std::shared_ptr<SettlementCustomScenesQuest> randomQuest;
    std::string randomBattlemap;
    engine::Ref<engine::GameObject> mapLocation;
    std::shared_ptr<SettlementCustomScenesQuestData> questData;
    bool questActive = false;
    engine::Ref<::QuestTimer> questTimer;

    // Places a new sudden quest.
    void StartQuest();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
};
