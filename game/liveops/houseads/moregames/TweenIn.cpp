#include "game/liveops/houseads/moregames/TweenIn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::MoreGames {

engine::Vector2 TweenIn::StartOffset(TweenDirection direction, float from, engine::Vector2 rest) {
    switch (direction) {
        case TweenDirection::Left:
            return {rest.x - from, rest.y};
        case TweenDirection::Right:
            return {rest.x + from, rest.y};
        case TweenDirection::Up:
            return {rest.x, rest.y - from};
        case TweenDirection::Down:
            return {rest.x, rest.y + from};
        case TweenDirection::None:
            break;
    }
    return rest;
}

void TweenIn::OnEnable() {
    if (DoOnEbable) Animate();
}

void TweenIn::Animate() {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        const engine::Vector2 rest = rect->anchoredPosition();
        rect->SetAnchoredPosition(StartOffset(direction, From, rest));
        engine::tween::AnchorPos(rect, rest, Speed).SetEase(Easing).SetUpdate(true);
    }
    if (!FadeIn) return;
    if (auto* image = gameObject()->GetComponent<engine::RawImage>()) {
        engine::Color c = image->color();
        c.a = 0.0f;
        image->SetColor(c);
        engine::tween::Fade(image, 1.0f, 2.0f * Speed).SetEase(Easing).SetUpdate(true);
    }
}

}  // namespace Quorvale::MoreGames
