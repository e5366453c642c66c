#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The accept panel of the next quest of a questline, as the notification log's quest entry
// shows it: on creation it shows the entry at the profile's index (title, description, the
// abbreviated reward; the accept button from the entry's level minus one on) and then follows
// language changes; a finished line fills nothing. A press on the accept button accepts. Each
// activation marks the log's entry as not new; `Accept` stores the acceptance, removes the
// entry, rebuilds the line's slot and folds the log. MainQuestAcceptUI and StoryQuestAcceptUI
// give the line.
class QuestAcceptPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::Text> Reward;
    engine::Ref<engine::GameObject> AcceptButton;

    void Accept();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    struct Entry {
        std::string title;
        std::string description;
        int reward = 0;         // gold
        int levelRequired = 0;  // stored level
    };
    // The line's entry at the profile's index; none past the end.
    virtual std::optional<Entry> CurrentEntry() const = 0;
    virtual std::string AcceptedKey() const = 0;     // the plain preference set by Accept
    virtual std::string NotificationId() const = 0;  // the log's entry
    // Whether a language change also rewrites the reward (in plain decimal).
    virtual bool RewardFollowsLanguage() const = 0;
    virtual void CheckLine() const = 0;  // rebuilds the line's slot

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();

    bool following_ = false;
};
