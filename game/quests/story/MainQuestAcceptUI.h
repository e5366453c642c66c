#pragma once

#include "game/quests/story/QuestAcceptPanel.h"

// The accept panel of the next main quest ("startMainQuest", "AcceptedMainQuest"); a language
// change also rewrites its reward, in plain decimal.
class MainQuestAcceptUI : public QuestAcceptPanel {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    std::optional<Entry> CurrentEntry() const override;
    std::string AcceptedKey() const override { return "AcceptedMainQuest"; }
    std::string NotificationId() const override { return "startMainQuest"; }
    bool RewardFollowsLanguage() const override { return true; }
    void CheckLine() const override;
};
