#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quests/api/MainQuestID.h"

class MapLocation;

// Keeps the main quest's place on the map in step with the main quest: it stands at the entry
// of that quest (`MainQuests`) and is shown; with no main quest, a reach-level one or no entry
// for it, it is hidden. Placed when created and again whenever the main quest is re-evaluated
// while enabled.
class MainQuestLocations : public engine::Behaviour {
public:
    struct MainQuest {
        ::MainQuestID QuestID = ::MainQuestID::None;
        engine::Ref<engine::Transform> QuestLocation;
    };

    engine::Ref<MapLocation> MainQuestMapLocation;
    std::vector<MainQuest> MainQuests;

    void PlaceMainQuest();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { PlaceMainQuest(); }
    void OnEnable() override;
    void OnDisable() override;
};
