/*
 * Collects a group's authored targets into one list, root children first and outside targets
 * after, and pauses the ships before the list is stored.
 */
#include "game/missions/objectives/MissionDestructibles.h"

#include "engine/core/GameObject.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/Health.h"

void MissionDestructibles::SetDestructibles() {
    std::vector<engine::Ref<engine::Transform>> targets;
    if (engine::Transform* root = Root.Get()) {
        // Detaching a child shrinks the root's child list, so the children are copied first; an
        // index loop over the live list would skip some.
        std::vector<engine::Transform*> children;
        for (int i = 0; i < root->childCount(); ++i) children.push_back(root->GetChild(i));
        for (engine::Transform* child : children) {
            if (child->GetComponent<Health>()) child->SetParent(nullptr, true);
            targets.emplace_back(child);
        }
    }
    targets.insert(targets.end(), destructibleItemsOutside.begin(), destructibleItemsOutside.end());
    for (const auto& target : targets) {
        // An empty reference is skipped here but stays in the list and counts in its size.
        if (!target) continue;
        if (auto* ship = target->GetComponent<CharacterShip>()) ship->SetPause(true);
    }
    DestructibleItems = std::move(targets);
}
