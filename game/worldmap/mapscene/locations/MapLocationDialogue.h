#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"

class SettlementQuestMissionData;
class TutorialChapter;

// A settlement quest's dialogue spot: entering it plays its chapter (`TutorialChapterTemplate`);
// when the chapter completes, the handed-over quest is marked complete, the current settlement
// quest is updated, and the spot, its icon and the chapter are gone.
class MapLocationDialogue : public MapIcon {
public:
    engine::Template TutorialChapterTemplate;
    std::shared_ptr<SettlementQuestMissionData> _settlementQuestMissionData;
    engine::Ref<TutorialChapter> _tutorialChapter;

    void SetQuestMissionData(std::shared_ptr<SettlementQuestMissionData> data) {
        _settlementQuestMissionData = std::move(data);
    }
    void PlayerTriggerEnter() override;
    void TutorialChapterOnComplete();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;
};
