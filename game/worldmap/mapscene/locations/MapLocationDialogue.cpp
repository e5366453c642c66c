/*
 * Plays a tutorial chapter when the spot is entered and clears away both once the chapter reports
 * its end. Spot and chapter point at each other: the spot through _tutorialChapter, the chapter
 * through its OnComplete callback.
 */
#include "game/worldmap/mapscene/locations/MapLocationDialogue.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/TutorialChapter.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"

void MapLocationDialogue::RemapReferences(const engine::CloneMap& map) {
    MapIcon::RemapReferences(map);
    _tutorialChapter = map.Remap(_tutorialChapter);
}

void MapLocationDialogue::PlayerTriggerEnter() {
    if (!TutorialChapterTemplate) return;
    engine::GameObject* go = engine::Object::Instantiate(TutorialChapterTemplate);
    if (!go) return;
    // The chapter starts when its object becomes active: it hears its end before it starts.
    go->SetActive(false);
    _tutorialChapter = go->GetComponent<TutorialChapter>();
    if (TutorialChapter* chapter = _tutorialChapter.Get()) {
        // The callback holds a Ref instead of a raw pointer, so a call arriving after the spot is
        // gone finds null and does nothing.
        const engine::Ref<MapLocationDialogue> self(this);
        chapter->OnComplete = [self] {
            if (MapLocationDialogue* spot = self.Get()) spot->TutorialChapterOnComplete();
        };
    }
    go->SetActive(true);
}

void MapLocationDialogue::TutorialChapterOnComplete() {
    // The handed-over quest is flagged before the current quest updates. Either may be absent
    // without stopping the cleanup below.
    if (_settlementQuestMissionData) _settlementQuestMissionData->QuestIsComplete = true;
    if (std::shared_ptr<::QuestData> current = QuestManager::GetCurrentSettlementQuestData())
        current->UpdateQuest(::LocationID::None);
    MapIconManager::RemoveMapIcon(transform());
    if (TutorialChapter* chapter = _tutorialChapter.Get()) {
        chapter->OnComplete = nullptr;
        engine::Object::Destroy(chapter->gameObject());
    }
    _tutorialChapter = nullptr;
    engine::Object::Destroy(gameObject());
}

void MapLocationDialogue::OnDestroy() {
    MapIcon::OnDestroy();
    // When the spot goes before its chapter ends, the chapter loses its callback but is not
    // destroyed here. After a normal completion the reference is already null.
    if (TutorialChapter* chapter = _tutorialChapter.Get()) chapter->OnComplete = nullptr;
}
