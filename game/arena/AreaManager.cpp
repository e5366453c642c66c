/*
 * Turns ships and their transforms into plane figures for the damage-area calculator, and its
 * answers into records that point back to the ships. The generator supplies the sea area and the
 * triangle where the search starts; without a generator the calculator gets a null area and a
 * start of -1. CalculateDamage builds one candidate per target in the same order, because each
 * result names its ship by that index.
 */
#include "game/arena/AreaManager.h"

#include "engine/core/Log.h"
#include "game/net/match/NetworkPlayerShip.h"

namespace Tindrel::Networking {

void AreaGenerator::Generate() {
    if (!Source) return;
    Arena::GenerateArea(area.Walkable, *Source, area.ZUpExport);
}

void AreaGenerator::UpdatePlayer() {
    if (!TestPlayer) return;
    Arena::TrackPosition(area, AreaManager::PlaneOf(*TestPlayer), lastPos);
}

bool AreaGenerator::Load(const std::string& path) {
    auto loaded = Arena::LoadSeaArea(path);
    if (!loaded) {
        // A failed load also drops the area held before, so the old one cannot be used by mistake.
        area = {};
        return false;
    }
    area = std::move(*loaded);
    return true;
}

Arena::Int2 AreaManager::ShipSize(const NetworkPlayerShip& ship) {
    return {ship.stats.Width, ship.stats.Length};
}

Arena::Int2 AreaManager::ConeSize(const NetworkPlayerShip& ship) {
    // The stats' cone length (250 without the owner's "Stats"; the ship's ConeSize when it has
    // them).
    return {ship.stats.Length, ship.stats.ConeLength};
}

Arena::Int2 AreaManager::PlaneOf(const engine::Transform& transform) {
    const engine::Vector3 at = transform.position();
    return {at.x, at.z};
}

float AreaManager::HeadingOf(const engine::Transform& transform) {
    return transform.eulerAngles().y;
}

const std::vector<AreaDamageData>& AreaManager::CalculateDamage(
    engine::Transform* shooter, Arena::Int2 coneSize,
    const std::vector<NetworkPlayerShip*>& targets, bool rightCone) {
    // Cleared first, so a call without a shooter returns an empty list and not the previous
    // result.
    DamageData.clear();
    if (!shooter) return DamageData;
    const Arena::SeaArea* sea = nullptr;
    int start = -1;
    if (auto* generator = this->AreaGenerator.Get()) {
        sea = &generator->area.Walkable;
        start = generator->area.TriangleContainingPlayer.Index;
    }
    // Set on every call, so a newly loaded or regenerated area takes effect with the next shot.
    calculator_.SetArea(sea, start);
    std::vector<Arena::DamageCandidate> candidates;
    candidates.reserve(targets.size());
    for (NetworkPlayerShip* ship : targets) {
        Arena::DamageCandidate c;
        if (!ship) {
            // A null target still takes a slot, marked dead, so the candidate indices keep
            // matching `targets`.
            c.dead = true;
        } else {
            c.ID = ship->GetPlayerID();
            c.center = PlaneOf(*ship->transform());
            c.heading = HeadingOf(*ship->transform());
            c.shipSize = ShipSize(*ship);
            c.dead = ship->GetPlayerState() == PlayerState::Dead;
            c.shooter = ship->transform() == shooter;
        }
        candidates.push_back(std::move(c));
    }
    for (const auto& area : calculator_.CalculateDamage(PlaneOf(*shooter), HeadingOf(*shooter),
                                                        coneSize, candidates, rightCone)) {
        AreaDamageData data;
        data.Player = targets[static_cast<std::size_t>(area.candidate)]->transform();
        data.ID = area.ID;
        data.triangles = area.triangles;
        data.LeftMostPoint = area.LeftMostPoint;
        data.RightMostPoint = area.RightMostPoint;
        data.WidthPercentage = area.WidthPercentage;
        data.HeightPercentage = area.HeightPercentage;
        DamageData.push_back(std::move(data));
    }
    return DamageData;
}

}  // namespace Tindrel::Networking
