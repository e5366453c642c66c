#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/quests/objectives/QuestObjectives.h"

namespace Quorvale::Saltreign::QuestSystem {

// An information panel of one objective-model quest: its title and its objectives' count. The
// quest's update notification is this panel's refresh; the abandon button is listened to while
// the panel is active (and does nothing).
class QuestInfoUIBase : public engine::Behaviour {
public:
    engine::Ref<engine::Image> FactionImageComponent;
    engine::Ref<engine::Text> TitleTextComponent;
    engine::Ref<engine::Text> ProgressionText;
    engine::Ref<engine::Slider> ProgressionBar;
    engine::Ref<engine::Button> AbandonButton;
    engine::Ref<engine::Transform> QuestObjectiveContainer;
    engine::Template QuestObjectiveTemplate;  // an objective row
    std::shared_ptr<QuestSaveData> AssignedQuest;

    virtual void OnClickAbandon() {}
    virtual void UpdateQuestUI();
    virtual void SetQuestData(std::shared_ptr<QuestSaveData> record);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class QuestInfoUILarge : public QuestInfoUIBase {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

class QuestInfoUISmall : public QuestInfoUIBase {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Quorvale::Saltreign::QuestSystem
