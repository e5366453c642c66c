/*
 * Builds tweens for materials, sprites, cameras and lights by pairing a getter and a setter on the
 * object and passing both to BoundTo, along with the object and a label for its kind. The fades go
 * through detail::AlphaOf instead of spelling out their own pair. The lambdas hold raw pointers,
 * so they rely on the binding to stop the tween once the object is gone.
 */
#include "engine/tween/RenderTweens.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/detail/BoundTween.h"

namespace engine::tween {

using detail::BoundTo;

Tween ColorTo(const std::shared_ptr<Material>& m, const engine::Color& end, float duration) {
    return ColorTo(m, "_Color", end, duration);
}

Tween ColorTo(const std::shared_ptr<Material>& m, std::string_view property,
              const engine::Color& end, float duration) {
    // The view may point at a temporary string, so the name is copied and each lambda carries its
    // own copy.
    std::string name(property);
    // Capturing the raw pointer instead of m leaves the reference count alone, so a running tween
    // does not prolong the material's life.
    Material* mat = m.get();
    return BoundTo<engine::Color>(
        mat, "material", [mat, name] { return mat->GetColor(name); },
        [mat, name](engine::Color c) { mat->SetColor(name, c); }, end, duration);
}

Tween Fade(const std::shared_ptr<Material>& m, float endAlpha, float duration) {
    return detail::AlphaOf(m.get(), m.get(), "material", endAlpha, duration);
}

Tween FloatTo(const std::shared_ptr<Material>& m, std::string_view property, float end,
              float duration) {
    std::string name(property);
    // Raw for the same reason as in ColorTo: capturing the shared pointer would make the tween an
    // owner.
    Material* mat = m.get();
    return BoundTo<float>(
        mat, "material", [mat, name] { return mat->GetFloat(name); },
        [mat, name](float v) { mat->SetFloat(name, v); }, end, duration);
}

Tween ColorTo(SpriteRenderer* s, const engine::Color& end, float duration) {
    return BoundTo<engine::Color>(
        s, "sprite renderer", [s] { return s->color(); }, [s](engine::Color c) { s->SetColor(c); },
        end, duration);
}

Tween Fade(SpriteRenderer* s, float endAlpha, float duration) {
    return detail::AlphaOf(s, s, "sprite renderer", endAlpha, duration);
}

Tween FieldOfView(Camera* c, float end, float duration) {
    return BoundTo<float>(
        c, "camera", [c] { return c->fieldOfView(); }, [c](float v) { c->SetFieldOfView(v); }, end,
        duration);
}

Tween OrthoSize(Camera* c, float end, float duration) {
    return BoundTo<float>(
        c, "camera", [c] { return c->orthographicSize(); },
        [c](float v) { c->SetOrthographicSize(v); }, end, duration);
}

Tween ColorTo(Light* l, const engine::Color& end, float duration) {
    return BoundTo<engine::Color>(
        l, "light", [l] { return l->color(); }, [l](engine::Color c) { l->SetColor(c); }, end,
        duration);
}

Tween Intensity(Light* l, float end, float duration) {
    return BoundTo<float>(
        l, "light", [l] { return l->intensity(); }, [l](float v) { l->SetIntensity(v); }, end,
        duration);
}

}  // namespace engine::tween
