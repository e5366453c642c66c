/*
 * Computes the offset from the clock at each step instead of adding to it, so no error builds up.
 */
#include "game/presentation/widgets/scrolling_texture.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

void scrolling_texture::FixedUpdate() {
    if (!renderer_) return;
    const float t = engine::Time::time();
    if (auto material = renderer_->material())
        material->SetTextureOffset("_MainTex", {t * scrollSpeed2, -t * scrollSpeed});
}
