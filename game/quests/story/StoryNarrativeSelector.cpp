/*
 * Picks the chapter to play for the profile's current story quest whenever the component is
 * enabled. OnEnable goes from the profile's index to the questline entry, from the entry's ID to a
 * narrative, and from there to the chapter object it activates.
 */
#include "game/quests/story/StoryNarrativeSelector.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/content/Database.h"
#include "game/profile/account/Account.h"
#include "game/quests/api/StoryQuestline.h"

engine::Component* StoryNarrativeSelector::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void StoryNarrativeSelector::RemapReferences(const engine::CloneMap& map) {
    for (Narrative& narrative : Narratives) narrative.Chapter = map.Remap(narrative.Chapter);
}

bool StoryNarrativeSelector::IsTutorialIsActive() const {
    for (const Narrative& narrative : Narratives) {
        if (narrative.Chapter && narrative.Chapter->TutorialIsActive()) return true;
    }
    return false;
}

void StoryNarrativeSelector::OnEnable() {
    Account* account = Account::Instance();
    Database* db = Database::Instance();
    if (!account || !db || !db->StoryQuestline) return;
    const auto& entries = db->StoryQuestline->StoryQuestLineProperties;
    const int index = account->CurrentStoryQuestIndex();
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    const StoryQuestID id = entries[static_cast<std::size_t>(index)].ID;
    const Narrative* found = nullptr;
    for (const Narrative& narrative : Narratives) {
        if (narrative.ID == id) {
            found = &narrative;
            // With duplicate IDs the first narrative in the list wins.
            break;
        }
    }
    if (!found) return;
    if (found->OnlyOnce) {
        const int mark = static_cast<int>(id);
        // A negative id would turn into a huge index once cast to size_t below.
        if (mark < 0) return;
        // Works on a local list and writes it back with SetProperty, so the profile changes only
        // when a narrative is newly marked. For id 3 and a stored list {1}, the list grows to {1,
        // 0, 0, 0} and is saved as {1, 0, 0, 1}.
        std::vector<int> shown = account->ShownStoryLineReachedLevelNarrative.HardSetProperty();
        const auto at = static_cast<std::size_t>(mark);
        if (at < shown.size() && shown[at] != 0) return;
        // Ids below this one that were never shown stay unseen.
        if (at >= shown.size()) shown.resize(at + 1, 0);
        shown[at] = 1;
        account->ShownStoryLineReachedLevelNarrative.SetProperty(shown);
    }
    if (TutorialChapter* chapter = found->Chapter.Get()) chapter->gameObject()->SetActive(true);
}
