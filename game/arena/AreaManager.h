#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/arena/geometry/DamageAreas.h"
#include "game/arena/geometry/SeaArea.h"
#include "game/net/match/MatchRecords.h"

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The arena's sea area (generated from its walkable mesh by the sea-area tool and stored with
// the content) and the triangle the tracked start position lay in, where the damage-area search
// for the firing ship's triangle begins.
class AreaGenerator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> TestPlayer;  // the transform the authoring view tracks
    Arena::ArenaSeaArea area;
    bool ShowNeighbours = false;
    bool ShowNodes = false;
    Arena::Int2 lastPos;
    std::optional<Arena::WalkableMesh> Source;  // the authored mesh, when the scene carries it

    // Regenerates the area from `Source` (nothing without one).
    void Generate();
    // Follows `TestPlayer` through the area's triangles.
    void UpdatePlayer();
    // The stored area of a content file; false (logged, the area left empty) when it is bad.
    bool Load(const std::string& path);
    Arena::Int2 GetNode(int index) const { return area.Walkable.NodeAt(index); }
    const Arena::TriangleArea& GetTriangleArea(int index) const {
        return area.Walkable.Triangles[static_cast<std::size_t>(index)];
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// The arena's damage-area calculator: which target ships a firing cone covers and by how much,
// sheltered by the coasts of the arena's sea area and by nearer ships. A ship's footprint is its
// stats' width and length (half-extents), the cone its length along the ship and its reach.
class AreaManager : public engine::Behaviour {
public:
    engine::Ref<Networking::AreaGenerator> AreaGenerator;
    std::vector<AreaDamageData> DamageData;  // the result of the last call

    // One record per target inside the cone of `shooter` (`coneSize`: x its half-length along
    // the ship, z its reach; on the right side when `rightCone`), skipping the shooter and dead
    // ships, in candidate order. The returned list is refilled by the next call.
    virtual const std::vector<AreaDamageData>& CalculateDamage(
        engine::Transform* shooter, Arena::Int2 coneSize,
        const std::vector<NetworkPlayerShip*>& targets, bool rightCone);

    // A match ship's footprint half-extents (x half-width, z half-length) and its cone.
    static Arena::Int2 ShipSize(const NetworkPlayerShip& ship);
    static Arena::Int2 ConeSize(const NetworkPlayerShip& ship);
    // A transform's place and heading in the plane.
    static Arena::Int2 PlaneOf(const engine::Transform& transform);
    static float HeadingOf(const engine::Transform& transform);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    Arena::DamageAreaCalculator calculator_;
};

}  // namespace Tindrel::Networking
