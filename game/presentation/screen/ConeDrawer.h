#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/presentation/screen/Water.h"

namespace Quorvale::Water {

// A sea overlay that travels with the player's ship like the water and draws a firing cone on
// it: every frame its material's "_Transform" is the world-to-local matrix of `Point` (the
// cone's origin), so the material lays the cone out in that point's space.
class ConeDrawer : public Water {
public:
    engine::Ref<engine::Transform> Point;
    std::shared_ptr<engine::Material> Material;

    // The copy writes its own cone's matrix: it gets its own copy of the material.
    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;
};

}  // namespace Quorvale::Water
