#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/ILogUIWindow.h"

namespace Quorvale::UI {

// The detail window beside the quest and notification logs: a title and a content area that
// keeps one frame per content template (made on first use), of which one shows at a time;
// asking for the shown frame again closes it. It fades in and out over half a second of real
// time and takes touches only while it shows a frame. The quest log shows the accept panels
// of a main or story quest that waits for acceptance here.
class LogUIWindow : public ILogUIWindow {
public:
    static constexpr float FadeTime = 0.5f;  // s, real time

    enum class LogUIQuests : int { None = 0, Main = 1, Story = 2 };

    engine::Ref<engine::Text> Title;         // the window's title
    engine::Ref<engine::Transform> Content;  // the parent of the frames
    engine::Ref<engine::CanvasGroup> Group;  // the window's fading group
    engine::Template MainQuestFrame;
    engine::Template StoryQuestFrame;
    engine::Ref<engine::GameObject> CurrentContent;

    // The frame of a waiting main or story quest; none once it was accepted.
    engine::GameObject* ShowLog(LogUIQuests quest, const std::string& title);
    engine::GameObject* ShowLog(const std::string& title, const engine::Template& content,
                                bool show);
    engine::GameObject* ShowLog(NotificationItem* row, const engine::Template& content,
                                bool show) override;
    void EmptyContent();
    void LogActive() { LogActive(static_cast<bool>(CurrentContent)); }
    void LogActive(bool value);

    // The frame made for `content`, or none.
    engine::GameObject* Instance(const engine::Template& content) const;

protected:
    void Awake() override { LogActive(); }

private:
    std::vector<std::pair<engine::Template, engine::Ref<engine::GameObject>>> _instances;
    engine::tween::Tween _fade;
};

}  // namespace Quorvale::UI
