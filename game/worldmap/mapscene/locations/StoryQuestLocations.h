#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quests/api/StoryQuestID.h"

class MapLocation;

// Keeps the story quest's place on the map in step with the active story quest: it stands at
// the entry of that quest (`StoryQuests`) and is shown; with no active story quest, a
// reach-level one or no entry for it, it is hidden. Placed when created and again whenever
// the story quest changes while enabled.
class StoryQuestLocations : public engine::Behaviour {
public:
    struct StoryQuest {
        ::StoryQuestID QuestID = ::StoryQuestID::None;
        engine::Ref<engine::Transform> QuestLocation;
    };

    engine::Ref<MapLocation> StoryQuestMapLocation;
    std::vector<StoryQuest> StoryQuests;

    void PlaceStoryQuest();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { PlaceStoryQuest(); }
    void OnEnable() override;
    void OnDisable() override;
};
