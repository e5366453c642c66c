#pragma once

#include <string>

#include "game/quests/api/Factions.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ShipInfo;

namespace MissionMap {

// The ship models that the map's ships show: a model parked in the ship pool, else a copy of
// the catalogue's hull.
struct ShipModels {
    // The sail animators' parameter.
    static constexpr const char* kLowerSails = "LowerSails";

    // The model of ship `id` attached under `parent` at its origin, unrotated, at scale 1 and
    // active, with `faction`'s sails unless None. With `fromPool` a parked model of that id is
    // taken first (the pool's request). A catalogue copy without ShipInfo logs "No ShipInfo
    // component found on ship retrieved from database"; its flags are hidden. None when the
    // catalogue is missing or gives no template.
    static engine::GameObject* Attach(const std::string& id, engine::Transform* parent,
                                      ::Factions faction, bool fromPool);
    // The object and all its children on `layer` (nothing for a negative layer).
    static void SetLayer(engine::GameObject& root, int layer);
    // "LowerSails" on every sail animator of the model.
    static void LowerSails(::ShipInfo* info, bool value);
};

}  // namespace MissionMap
