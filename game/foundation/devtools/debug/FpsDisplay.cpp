/*
 * Measures the frame rate over short windows and redraws it in LateUpdate, where counting comes
 * before drawing so that a window closing in this frame shows at once. Until the first window
 * closes the label shows the initial 0.
 */
#include "game/foundation/devtools/debug/FpsDisplay.h"

#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

void FpsDisplay::Start() {
    startTime = engine::Time::realtimeSinceStartup();
}

void FpsDisplay::LateUpdate() {
    Count();
    Draw();
}

void FpsDisplay::Count() {
    float now = engine::Time::realtimeSinceStartup();
    dt = now - startTime;
    ++flameCnt;
    if (dt >= interval) {
        // Divides by the measured time, not by `interval`, because the closing frame overshoots
        // it: 13 frames in 0.21 s give 61.9, shown as 61.
        fps = static_cast<int>(static_cast<float>(flameCnt) / dt);
        flameCnt = 0;
        // Reusing the same clock reading leaves no gap between two windows.
        startTime = now;
    }
}

void FpsDisplay::Draw() {
    engine::Text* label = Label;
    if (!label) return;
    // Read on each draw, so the layout follows a change of resolution.
    int h = engine::Screen::height();
    int w = engine::Screen::width();
    label->SetColor({1, 1, 1, 1});
    label->SetFontSize(h / 10);
    label->SetAlignment(engine::TextAnchor::UpperLeft);
    if (auto* rect = label->gameObject()->GetComponent<engine::RectTransform>()) {
        // Screen pixels from the top left: (0, h - h/10, w, h/10).
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({static_cast<float>(w), static_cast<float>(h / 10)});
    }
    label->SetText("FPS:" + engine::TextFormat::ToString(fps));
}
