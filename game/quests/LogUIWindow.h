#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/ILogUIWindow.h"

namespace Quorvale::UI {

// The detail window beside the quest and notification logs: a title and a content area that
// keeps one instance per content template (made on first use), of which one shows at a time.
// It fades in and out over half a second of real time.
class LogUIWindow : public ILogUIWindow {
public:
    static constexpr float FadeTime = 0.5f;  // s, real time

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::CanvasGroup> Group;

    engine::GameObject* ShowLog(NotificationItem* row, const engine::Template& content,
                                bool show) override;

    // The instance made for `content`, or none.
    engine::GameObject* Instance(const engine::Template& content) const;

private:
    void Fade(float alpha);

    std::vector<std::pair<engine::Template, engine::Ref<engine::GameObject>>> _instances;
};

}  // namespace Quorvale::UI
