#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/HandlerTypes.h"

// One group of mission targets, as the objective conditions read it: the target ships (a group
// may have no item list at all), how many of them are already destroyed, the name shown on the
// objective line (a localisation key, else a plain description) and, for a convoy group, the
// notification raised with a ship that reached its destination.
class MissionDestructibles {
public:
    std::optional<std::vector<engine::Ref<engine::Transform>>> DestructibleItems;
    std::uint32_t DestroyedItems = 0;
    std::string LocalisedID;
    std::string Description;
    // Set on a convoy group: its ships sail to a destination and report their arrival.
    bool IsConvoy = false;
    GenericDelegate<engine::Transform*> TargetsReachedDestinationChanged;
    // A set authored in the scene: its targets are the children of `Root` (the set's own
    // place) followed by `destructibleItemsOutside`. `InitializeSelf` asks for the list to be
    // built when the set is created.
    engine::Ref<engine::Transform> Root;
    bool InitializeSelf = false;
    std::vector<engine::Ref<engine::Transform>> destructibleItemsOutside;

    // Builds the target list from the children of `Root` (each child once; a child with a
    // health leaves its parent and becomes a root object) and the outside targets, and pauses
    // every armed ship among them until its objective condition activates it.
    void SetDestructibles();
    // The built list, or none before any build.
    bool IsBuilt() const { return DestructibleItems.has_value(); }

    // Replaces the target list by `targets`, in order.
    void SetDestructibles(std::vector<engine::Ref<engine::Transform>> targets) {
        DestructibleItems = std::move(targets);
    }
    // A reported kill (enemy or ally): counts once when the ship is one of the targets, however
    // often it is listed.
    void DestructibleKilled(engine::Transform* item) {
        if (!item || !DestructibleItems) return;
        for (const auto& target : *DestructibleItems) {
            if (target.Raw() == item) {
                ++DestroyedItems;
                return;
            }
        }
    }

    // Reports a convoy ship that arrived.
    void TargetReachedDestination(engine::Transform* ship) {
        TargetsReachedDestinationChanged.Invoke(ship);
    }
};
