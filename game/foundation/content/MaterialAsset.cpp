/*
 * Builds the engine material on first request, then hands out that same one until it is destroyed
 * or OnLoaded drops it.
 */
#include "game/foundation/content/MaterialAsset.h"

std::shared_ptr<engine::Material> MaterialAsset::Material() {
    if (material_ && !material_->IsDestroyed()) return material_;
    material_ = std::make_shared<engine::Material>(shader);
    material_->SetName(name());
    material_->SetColor(color);
    material_->SetMainTexture(mainTexture ? mainTexture->Texture() : nullptr);
    material_->SetRenderQueue(renderQueue);
    return material_;
}
