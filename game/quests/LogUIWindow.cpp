#include "game/quests/LogUIWindow.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/presentation/text/NotificationItem.h"

namespace Quorvale::UI {

engine::GameObject* LogUIWindow::Instance(const engine::Template& content) const {
    for (const auto& [templ, instance] : _instances) {
        if (templ == content) return instance.Get();
    }
    return nullptr;
}

engine::GameObject* LogUIWindow::ShowLog(NotificationItem* row, const engine::Template& content,
                                         bool show) {
    if (Title) {
        Title->SetText(row && row->NotificationTitleText ? row->NotificationTitleText->text()
                                                         : std::string());
    }
    engine::GameObject* shown = nullptr;
    if (show && content) {
        shown = Instance(content);
        if (!shown) {
            shown =
                engine::Object::Instantiate(content, Content ? Content.Get() : transform(), false);
            if (shown) _instances.emplace_back(content, shown);
        }
    }
    for (const auto& [templ, instance] : _instances) {
        if (instance) instance->SetActive(instance.Get() == shown);
    }
    Fade(shown ? 1.0f : 0.0f);
    return shown;
}

void LogUIWindow::Fade(float alpha) {
    if (!Group) return;
    engine::tween::Tweens::Kill(Group.Get());
    engine::tween::Fade(Group.Get(), alpha, FadeTime).SetUpdate(true);
    Group->SetInteractable(alpha > 0);
    Group->SetBlocksRaycasts(alpha > 0);
}

}  // namespace Quorvale::UI
