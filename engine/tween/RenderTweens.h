#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Light;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

// Material properties ("_Color" unless named). The tween dies with the material (destroyed, or
// its last owner let it go); it never keeps it alive.
Tween ColorTo(const std::shared_ptr<Material>& material, const engine::Color& end, float duration);
Tween ColorTo(const std::shared_ptr<Material>& material, std::string_view property,
              const engine::Color& end, float duration);
Tween Fade(const std::shared_ptr<Material>& material, float endAlpha, float duration);
Tween FloatTo(const std::shared_ptr<Material>& material, std::string_view property, float end,
              float duration);
Tween ColorTo(SpriteRenderer* sprite, const engine::Color& end, float duration);
Tween Fade(SpriteRenderer* sprite, float endAlpha, float duration);
Tween FieldOfView(Camera* camera, float end, float duration);
Tween OrthoSize(Camera* camera, float end, float duration);
Tween ColorTo(Light* light, const engine::Color& end, float duration);
Tween Intensity(Light* light, float end, float duration);

}  // namespace engine::tween
