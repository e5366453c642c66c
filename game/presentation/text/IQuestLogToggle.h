#pragma once

namespace Quorvale::UI {

// What the notification log needs of the quest log on the same object (QuestLogUI implements
// it).
class IQuestLogToggle {
public:
    virtual ~IQuestLogToggle() = default;
    // Whether the quest log is open.
    virtual bool GetToggle() const = 0;
    // Opens it when closed, closes it when open.
    virtual void ToggleQuestLog() = 0;
};

}  // namespace Quorvale::UI
