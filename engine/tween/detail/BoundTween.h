#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace engine::tween::detail {

// A value tween tied to `target`: it dies with it and Tweens::Kill(target) kills it. Without a
// target it logs and hands back an empty handle (every call on it does nothing).
template <class T>
Tween BoundTo(const Object* target, std::string_view what, std::function<T()> get,
              std::function<void(T)> set, T end, float duration) {
    if (!target) {
        Log::Warning("Tween: no " + std::string(what) + " to tween");
        return {};
    }
    return Tweens::To<T>(std::move(get), std::move(set), end, duration).SetTarget(target);
}

// The alpha of anything with color() / SetColor(Color) (graphics, sprites, materials).
template <class T>
Tween AlphaOf(T* target, const Object* key, std::string_view what, float endAlpha, float duration) {
    return BoundTo<float>(
        key, what, [target] { return target->color().a; },
        [target](float a) {
            auto c = target->color();
            c.a = a;
            target->SetColor(c);
        },
        endAlpha, duration);
}

}  // namespace engine::tween::detail
