/*
 * Keeps a hint label at the top right of the screen, laid out again on each LateUpdate while
 * `mItems` is empty. The first call also sets up `mDropdownRect`, whose `y` the label's placement
 * needs.
 */
#include "game/foundation/devtools/debug/SceneSwitcher.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void SceneSwitcher::LateUpdate() {
    if (!read_) {
        read_ = true;
        float w = static_cast<float>(engine::Screen::width());
        mDropdownRect = engine::Rect(w - 200.0f, 0.0f, 295.0f, 300.0f);
        mItems.clear();
    }
    engine::Text* label = Label;
    if (!label || !mItems.empty()) return;
    if (auto* rect = label->gameObject()->GetComponent<engine::RectTransform>()) {
        float h = static_cast<float>(engine::Screen::height());
        float w = static_cast<float>(engine::Screen::width());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 1});
        // The anchor is the bottom left and the pivot the label's top left, so `h - 0` puts its
        // top on the screen's upper edge. On a width of 1920 it spans 1440 to 1900, leaving 20
        // pixels on the right.
        rect->SetAnchoredPosition({w - 480.0f, h - mDropdownRect.y});
        rect->SetSizeDelta({460.0f, 40.0f});
    }
    label->SetText(Hint);
}
