/*
 * Shows one content frame at a time in a window that fades. The two shorter forms of ShowLog end
 * in the one that takes a title, a template and a flag, which finds or makes the frame and records
 * it in CurrentContent. LogActive then fades in or out by whether CurrentContent is set, so that
 * field must be updated before the call.
 */
#include "game/quests/LogUIWindow.h"

#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/presentation/text/NotificationItem.h"

namespace Quorvale::UI {

engine::GameObject* LogUIWindow::Instance(const engine::Template& content) const {
    for (const auto& [templ, instance] : _instances) {
        if (templ == content) return instance.Get();
    }
    return nullptr;
}

// The preference defaults to 0, so a quest not yet accepted gets its accept panel. After
// acceptance, or for None, the template stays empty and the window fades out.
engine::GameObject* LogUIWindow::ShowLog(LogUIQuests quest, const std::string& title) {
    engine::Template frame;
    if (quest == LogUIQuests::Story && engine::PlayerPrefs::GetInt("AcceptedStoryQuest", 0) == 0)
        frame = StoryQuestFrame;
    if (quest == LogUIQuests::Main && engine::PlayerPrefs::GetInt("AcceptedMainQuest", 0) == 0)
        frame = MainQuestFrame;
    return ShowLog(title, frame, false);
}

engine::GameObject* LogUIWindow::ShowLog(NotificationItem* row, const engine::Template& content,
                                         bool show) {
    return ShowLog(
        row && row->NotificationTitleText ? row->NotificationTitleText->text() : std::string(),
        content, show);
}

// With `show` false, a first call for a template makes and shows its frame, a second hides it and
// clears CurrentContent, and a third shows the same instance again.
engine::GameObject* LogUIWindow::ShowLog(const std::string& title, const engine::Template& content,
                                         bool show) {
    engine::GameObject* frame = content ? Instance(content) : nullptr;
    for (const auto& [templ, instance] : _instances) {
        if (instance && instance.Get() != frame) instance->SetActive(false);
    }
    // Read before CurrentContent is overwritten below; it tells a repeated request from a switch.
    const bool wasCurrent = frame && CurrentContent.Get() == frame;
    if (frame) {
        frame->SetActive(show || !frame->activeSelf());
    } else if (content) {
        frame = engine::Object::Instantiate(content, Content ? Content.Get() : transform(), false);
        if (frame) {
            frame->SetActive(true);
            _instances.emplace_back(content, frame);
        }
    }
    if (Title) Title->SetText(title);
    CurrentContent = (wasCurrent && !show) ? nullptr : frame;
    LogActive();
    return CurrentContent.Get();
}

void LogUIWindow::EmptyContent() {
    CurrentContent = nullptr;
    LogActive();
}

void LogUIWindow::LogActive(bool value) {
    // Stops the earlier fade so that it does not pull against the new one.
    _fade.Kill();
    engine::CanvasGroup* group = Group.Get();
    if (!group) return;
    engine::Ref<engine::GameObject> window(group->gameObject());
    engine::VerticalLayoutGroup* layout =
        Content ? Content->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (value) {
        group->gameObject()->SetActive(true);
        if (layout) layout->SetEnabled(false);
        engine::Ref<engine::VerticalLayoutGroup> laidOut(layout);
        _fade = engine::tween::Fade(group, 1.0f, FadeTime).SetUpdate(true).OnComplete([laidOut] {
            if (laidOut) laidOut->SetEnabled(true);
        });
    } else {
        _fade = engine::tween::Fade(group, 0.0f, FadeTime).SetUpdate(true).OnComplete([window] {
            if (window) window->SetActive(false);
        });
    }
    // Set at once, so a window still fading out already ignores touches.
    group->SetInteractable(value);
    group->SetBlocksRaycasts(value);
}

}  // namespace Quorvale::UI
