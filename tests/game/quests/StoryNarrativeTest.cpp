/*
 * Checks that activating a StoryNarrativeSelector starts the narrative that belongs to the
 * profile's current story quest. Each test sets the story index, builds a selector and its
 * narrative while both are inactive, and then activates the selector. The profile's shown list is
 * the state that links one activation to the next: a narrative marked onlyOnce is recorded there
 * and stays quiet afterwards, while an unmarked one leaves no record.
 */
#include "game/quests/story/StoryNarrativeSelector.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::story_narrative_test {
namespace {

// A selector with one narrative (on an inactive object of its own) for `id`.
StoryNarrativeSelector* Selector(StoryQuestID id, bool onlyOnce, engine::GameObject*& narrative) {
    narrative = engine::GameObject::Create("Narrative");
    narrative->SetActive(false);
    auto* chapter = narrative->AddComponent<TutorialChapter>();
    // One empty page is enough to keep the chapter running; a chapter without pages completes as
    // soon as it starts.
    chapter->chapters.emplace_back();
    engine::GameObject* go = engine::GameObject::Create("Selector");
    // The selector acts on activation, so it stays inactive until its Narratives entry is in
    // place.
    go->SetActive(false);
    auto* selector = go->AddComponent<StoryNarrativeSelector>();
    selector->Narratives.push_back({id, engine::Ref<TutorialChapter>(chapter), onlyOnce});
    return selector;
}

// The shown list is indexed by quest id and grows with zeros up to the id it marks. StoryQuest1
// turns {} into {0, 0, 1}, so its place is 2, and StoryQuest2 turns {1} into {1, 0, 0, 1}. A list
// that is already long enough keeps its length and has one place changed.
TEST_F(QuestsTest, AnOnlyOnceNarrativePlaysOnceAndMarksOnlyItself) {
    struct Case {
        const char* name;
        int storyIndex;                // the profile's story index
        StoryQuestID narrative;        // the selector's narrative
        std::vector<int> shownBefore;  // the profile's shown list
        bool plays;                    // on the first activation
        std::vector<int> shownAfter;
    };
    const Case cases[] = {
        // Ids 0 and 1, never shown, stay unseen.
        {"empty list", 0, StoryQuestID::StoryQuest1, {}, true, {0, 0, 1}},
        {"a lower id shown", 1, StoryQuestID::StoryQuest2, {1}, true, {1, 0, 0, 1}},
        {"unseen inside the list", 0, StoryQuestID::StoryQuest1, {0, 1, 0, 1}, true, {0, 1, 1, 1}},
        {"shown before", 0, StoryQuestID::StoryQuest1, {0, 0, 1}, false, {0, 0, 1}},
        {"another quest's narrative", 1, StoryQuestID::StoryQuest1, {}, false, {}},
        {"past the story line", 3, StoryQuestID::StoryQuest1, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one profile without a restart, so both the story index and the shown list
        // are overwritten each time.
        Account* account = Profile();
        account->SetCurrentStoryQuestIndex(c.storyIndex);
        account->ShownStoryLineReachedLevelNarrative.SetProperty(c.shownBefore);
        engine::GameObject* narrative = nullptr;
        StoryNarrativeSelector* selector = Selector(c.narrative, true, narrative);
        selector->gameObject()->SetActive(true);
        EXPECT_EQ(narrative->activeSelf(), c.plays);
        EXPECT_EQ(selector->IsTutorialIsActive(), c.plays);
        EXPECT_EQ(account->ShownStoryLineReachedLevelNarrative.HardSetProperty(), c.shownAfter);
        // Once more, as a second visit of the scene: the marked narrative stays quiet.
        narrative->SetActive(false);
        // Another activation needs the selector switched off first. The narrative was switched off
        // by hand as well, or the first showing would be taken for a second one.
        selector->gameObject()->SetActive(false);
        selector->gameObject()->SetActive(true);
        EXPECT_FALSE(narrative->activeSelf());
        // The narrative is not a child of the selector, so each has to be destroyed by itself.
        engine::Object::DestroyImmediate(selector->gameObject());
        engine::Object::DestroyImmediate(narrative);
    }
}

TEST_F(QuestsTest, ANarrativeNotMarkedOnlyOncePlaysEveryTime) {
    Profile()->SetCurrentStoryQuestIndex(0);
    engine::GameObject* narrative = nullptr;
    StoryNarrativeSelector* selector = Selector(StoryQuestID::StoryQuest1, false, narrative);
    // On the first pass both objects are already inactive; on the second, switching them off makes
    // a fresh visit.
    for (int visit = 0; visit < 2; ++visit) {
        narrative->SetActive(false);
        selector->gameObject()->SetActive(false);
        selector->gameObject()->SetActive(true);
        EXPECT_TRUE(narrative->activeSelf()) << visit;
    }
    EXPECT_TRUE(Profile()->ShownStoryLineReachedLevelNarrative.HardSetProperty().empty());
}

}  // namespace
}  // namespace quests_test::story_narrative_test
