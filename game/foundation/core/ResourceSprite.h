#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Sprite.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/core/ResourceProperty.h"

namespace Quorvale::Utility {

// Sprites are content as SpriteAsset records; the property holds the engine sprite.
template <>
struct ResourceAssetLoader<engine::Sprite> {
    static std::shared_ptr<engine::Sprite> Load(const std::string& path) {
        auto asset = engine::Resources::Load<SpriteAsset>(path);
        return asset ? asset->Sprite() : nullptr;
    }
};

// A sprite referred to by its content path ("ui/icons/Pirate"), read when first used.
class ResourceSprite : public ResourceProperty<engine::Sprite> {
public:
    using ResourceProperty::ResourceProperty;
};

}  // namespace Quorvale::Utility
