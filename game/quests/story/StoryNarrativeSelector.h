#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/quests/TutorialChapter.h"
#include "game/quests/api/StoryQuestID.h"

// Plays the narrative of the current story quest: each time it becomes active it finds the
// first narrative whose ID is the story line's entry at the profile's story index and activates
// its chapter. An `OnlyOnce` narrative plays once per profile: the profile's list of shown
// narratives (by story quest id; 0 unseen, 1 shown) marks it, and a list too short for the id
// grows with 0s for the ids below it.
class StoryNarrativeSelector : public engine::Behaviour {
public:
    struct Narrative {
        StoryQuestID ID = StoryQuestID::None;
        engine::Ref<TutorialChapter> Chapter;
        bool OnlyOnce = false;
    };

    std::vector<Narrative> Narratives;

    // Whether a chapter of its narratives is playing.
    bool IsTutorialIsActive() const;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};
