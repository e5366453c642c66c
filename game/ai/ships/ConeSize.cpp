/*
 * Fits the side cones to the hull once, in Start: finds the Enemy on the root, collects the cones
 * by child name, then stretches and places them by hull type.
 */
#include "game/ai/ships/ConeSize.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"

float ConeSize::LengthFor(::ShipType type) const {
    const int index = static_cast<int>(type);
    // Guards both ends: with 11 lengths listed, types 0 to 10 read the list, while a negative
    // number or 11 gets the default.
    if (index >= 0 && index < static_cast<int>(SideConeSize.size()))
        return SideConeSize[static_cast<std::size_t>(index)];
    return kDefaultLength;
}

void ConeSize::Start() {
    ai = transform()->root()->GetComponent<Enemy>();
    if (!ai) return;
    currentType = ai->ShipType;
    engine::Transform* holder = transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* child = holder->GetChild(i)->gameObject();
        // Names must match exactly, and deeper descendants are not searched.
        if (child->name() == "Right" || child->name() == "Left") cones.emplace_back(child);
    }
    const float length = LengthFor(currentType);
    const int type = static_cast<int>(currentType);
    for (const auto& cone : cones) {
        engine::Transform* t = cone->transform();
        const engine::Vector3 s = t->localScale();
        // The length is added, not set: a scale of 1 with length 40 becomes 41. Running this twice
        // on the same cone would therefore lengthen it twice.
        t->SetLocalScale(engine::Vector3(s.x + length, s.y, s.z));
        if (type == 9 || type == 10) {
            const engine::Vector3 p = t->localPosition();
            t->SetLocalPosition(engine::Vector3(p.x, p.y, -7.0f));
        }
    }
}

void ConeSize::RemapReferences(const engine::CloneMap& map) {
    for (auto& cone : cones) cone = map.Remap(cone);
    ai = map.Remap(ai);
}
