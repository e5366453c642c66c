#pragma once

#include "game/quests/story/QuestAcceptPanel.h"

// The accept panel of the next story quest ("startStoryQuest", "AcceptedStoryQuest"); its
// reward text stays as created.
class StoryQuestAcceptUI : public QuestAcceptPanel {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    std::optional<Entry> CurrentEntry() const override;
    std::string AcceptedKey() const override { return "AcceptedStoryQuest"; }
    std::string NotificationId() const override { return "startStoryQuest"; }
    bool RewardFollowsLanguage() const override { return false; }
    void CheckLine() const override;
};
