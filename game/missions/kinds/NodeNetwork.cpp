/*
 * Finds spawn nodes by their point and supports cloning the graph: CloneInto copies the references
 * as they stand, and RemapReferences then translates points and neighbours through the clone map.
 */
#include "game/missions/kinds/NodeNetwork.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

const NodeNetwork::Node* NodeNetwork::GetNode(const engine::Transform* point) const {
    for (const Node& node : Nodes) {
        // A null `point` matches nothing, not even a node whose own point is unset.
        if (point && node.myTransform.Raw() == point) return &node;
    }
    engine::Log::Error("Node can't be found!");
    return nullptr;
}

engine::Component* NodeNetwork::CloneInto(engine::GameObject& target) const {
    auto* copy = target.AddComponent<NodeNetwork>();
    copy->Nodes = Nodes;
    return copy;
}

void NodeNetwork::RemapReferences(const engine::CloneMap& map) {
    for (Node& node : Nodes) {
        node.myTransform = map.Remap(node.myTransform);
        for (auto& connection : node.NodeConnections) connection = map.Remap(connection);
    }
}
