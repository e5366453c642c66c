#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tween {

// Interface tweens, each tied to its target (it dies with it; Tweens::Kill(target) kills it).
Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
Tween AnchorPosX(RectTransform* rect, float end, float duration);
Tween AnchorPosY(RectTransform* rect, float end, float duration);
Tween AnchorPos3D(RectTransform* rect, const Vector3& end, float duration);
Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
// Colour and alpha of an Image, Text or other Graphic.
Tween ColorTo(Graphic* graphic, const engine::Color& end, float duration);
Tween Fade(Graphic* graphic, float endAlpha, float duration);
Tween FillAmount(Image* image, float end, float duration);
Tween Fade(CanvasGroup* group, float endAlpha, float duration);

}  // namespace engine::tween
