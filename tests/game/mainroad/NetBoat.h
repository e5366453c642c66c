#pragma once

// The networked boat of the match roads: "Test/RoadNetBoat" synchronises its transform and
// keeps the hails (remote calls "Hail" with one whole number) it heard.
#include <cstdint>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/net/library/NetworkArgument.h"
#include "game/net/library/SyncTransform.h"

namespace road {

class Hailer : public engine::Behaviour {
public:
    void Hail(const Tindrel::Networking::NetworkArguments& args) {
        hails.push_back(args.size() == 1 ? std::get<std::int32_t>(args[0]) : -1);
    }
    std::vector<int> hails;
};

inline const engine::RegisterTemplate kRoadNetBoat(
    "Test/RoadNetBoat", [](engine::GameObject& root) {
        root.AddComponent<Tindrel::Networking::SyncTransform>();
        root.AddComponent<Hailer>();
    });

inline nlohmann::json Where(engine::Transform* t) {
    return {t->position().x, t->position().y, t->position().z};
}

}  // namespace road
