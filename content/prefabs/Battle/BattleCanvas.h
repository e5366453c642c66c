#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace content {

// The battle's screens are laid out on 1920 x 1080 around the screen's centre; every battle
// canvas scales that layout to fit the screen whole (the smaller of the width's and the height's
// scales), so a screen wider or taller than 16:9 gets room at its sides and none of the layout
// runs off it.
struct BattleCanvas {
    static constexpr float kWidth = 1920.0f;
    static constexpr float kHeight = 1080.0f;

    // A screen-space overlay canvas on `root` with its scaler; `sortingOrder` puts it above
    // (higher) or below the other canvases.
    static engine::Canvas* Make(engine::GameObject& root, int sortingOrder = 0) {
        if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        canvas->SetSortingOrder(sortingOrder);
        auto* scaler = root.AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({kWidth, kHeight});
        scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
        return canvas;
    }
};

}  // namespace content
