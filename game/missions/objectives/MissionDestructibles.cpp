#include "game/missions/objectives/MissionDestructibles.h"

#include "engine/core/GameObject.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/Health.h"

void MissionDestructibles::SetDestructibles() {
    std::vector<engine::Ref<engine::Transform>> targets = SetChildrenAsDestructibles(Root.Get());
    for (const auto& item : destructibleItemsOutside) targets.push_back(item);
    for (const auto& target : targets) {
        if (!target) continue;
        if (auto* ship = target->GetComponent<CharacterShip>()) ship->SetPause(true);
    }
    DestructibleItems = std::move(targets);
}

std::vector<engine::Ref<engine::Transform>> MissionDestructibles::SetChildrenAsDestructibles(
    engine::Transform* parent) {
    std::vector<engine::Ref<engine::Transform>> list;
    if (!parent) return list;
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    for (engine::Transform* child : children) {
        if (child->GetComponent<Health>()) child->SetParent(nullptr);
        list.emplace_back(child);
    }
    return list;
}
