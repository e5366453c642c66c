#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/foundation/core/ResourceProperty.h"

namespace Quorvale::Utility {

// Materials are content as MaterialAsset records; the property holds the engine material.
template <>
struct ResourceAssetLoader<engine::Material> {
    static std::shared_ptr<engine::Material> Load(const std::string& path) {
        auto asset = engine::Resources::Load<MaterialAsset>(path);
        return asset ? asset->Material() : nullptr;
    }
};

// A material referred to by its content path, read when first used.
class ResourceMaterial : public ResourceProperty<engine::Material> {
public:
    using ResourceProperty::ResourceProperty;
};

}  // namespace Quorvale::Utility
