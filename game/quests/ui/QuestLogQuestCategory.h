#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/quests/ui/QuestCategoryData.h"

// One category header of the quest log: its label, icon and count, the arrow that shows
// whether it is open, and the parent of its rows (which sit between a first and a last child
// that are not rows). Its button raises `OnToggleClicked`.
class QuestLogQuestCategory : public engine::Behaviour {
public:
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Localize> LocalisedName;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> TotalQuestCount;
    engine::Ref<engine::GameObject> TotalQuestCountObj;
    engine::Ref<engine::Transform> ArrowImage;
    engine::Ref<engine::VerticalLayoutGroup> QuestLayoutGroup;
    engine::Ref<engine::Transform> QuestsParentTransform;
    engine::Event<QuestLogQuestCategory*> OnToggleClicked;

    void SetCategoryData(const QuestCategoryData& data);
    void SetTotalQuestCount(int value);
    void SetArrow(bool open);
    // The arrow shows exactly when the header holds rows.
    void ToggleArrow();
    void ToggleClicked() { OnToggleClicked.Invoke(this); }

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override { ToggleArrow(); }
    void OnEnable() override;
};
