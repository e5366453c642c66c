#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The spawn graph of a battle map: authored nodes, each a point with the points of its
// neighbours. The encounter mission puts the player at a node and the enemy at a neighbour.
class NodeNetwork : public engine::Behaviour {
public:
    struct Node {
        engine::Ref<engine::Transform> myTransform;
        std::vector<engine::Ref<engine::Transform>> NodeConnections;
    };

    std::vector<Node> Nodes;

    // The node whose point is `point`; none (with an error line) when no node matches.
    const Node* GetNode(const engine::Transform* point) const;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;
};
