/*
 * Gives each clone its own material, then writes that material's cone matrix once the base class
 * has done its own update.
 */
#include "game/presentation/screen/ConeDrawer.h"

#include "engine/core/CloneMap.h"

namespace Quorvale::Water {

engine::Component* ConeDrawer::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    if (copy && Material) copy->Material = std::make_shared<engine::Material>(*Material);
    return copy;
}

void ConeDrawer::RemapReferences(const engine::CloneMap& map) {
    Water::RemapReferences(map);
    Point = map.Remap(Point);
    Target = map.Remap(Target);
}

void ConeDrawer::Update() {
    Water::Update();
    // Taken after the base update, so the matrix reflects any movement made there.
    if (Material && Point) Material->SetMatrix("_Transform", Point->worldToLocalMatrix());
}

}  // namespace Quorvale::Water
