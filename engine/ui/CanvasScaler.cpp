/*
 * Works out one scale factor from the screen's size or dpi and puts it on the canvas of the same
 * object. ComputeScaleFactor depends only on its arguments and the stored settings, so a changed
 * setting reaches the canvas at the next Handle.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            // At the default 96, a 192 dpi screen gives 2; a dpi of 0 falls back to 1.
            return physicalDpi_ > 0.0f && dpi > 0.0f ? dpi / physicalDpi_ : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float wRatio = screen.x / referenceResolution_.x;
    const float hRatio = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // 1600x900 against 800x600 has ratios 2 and 1.5: Expand takes 1.5, so the whole
            // reference area fits, while Shrink takes 2.
            return Mathf::Min(wRatio, hRatio);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(wRatio, hRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Lerp in log space so that doubling one side and halving the other cancel out.
    const float logW = std::log2(wRatio);
    const float logH = std::log2(hRatio);
    // Ratios 2 and 1 with a match of 0.5 have logs 1 and 0, which gives 2^0.5, about 1.41.
    return std::pow(2.0f, Mathf::Lerp(logW, logH, matchWidthOrHeight_));
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace)
        return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    canvas->SetScaleFactor(ComputeScaleFactor(screen, Screen::dpi()));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::OnEnable() {
    Handle();
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine
