/*
 * Creates the walkers in one pass at start and then serves them as a source of random places. Each
 * new walker calls back into PedestrianAvoidance from its Initialize, so reports gather during the
 * spawn loop and the one that completes the count triggers the ranking. Later, walkers ask for a
 * new destination or a house as they arrive. The spawn lists shrink with use, while destinations
 * and houses can be drawn repeatedly.
 */
#include "game/hub/scene/TownPedestriansManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace Quorvale::Hub {

namespace {

// A random live point of the list, or none.
engine::Transform* Draw(const std::vector<engine::Ref<engine::Transform>>& points) {
    // An empty list has no valid index to draw.
    if (points.empty()) return nullptr;
    return points[static_cast<std::size_t>(
                      engine::Random::Range(0, static_cast<int>(points.size())))]
        .Get();
}

}  // namespace

void TownPedestriansManager::Start() {
    MaxAmountOfPedestrians = amountOfDrunkPedestrians + amountOfNormalPedestrians;
    Spawn();
}

void TownPedestriansManager::Spawn() {
    for (int i = 0; i < MaxAmountOfPedestrians; ++i) {
        // With 3 normal and 2 drunk walkers, i from 0 to 2 is normal, and 3 and 4 are drunk.
        const bool normal = i < amountOfNormalPedestrians;
        auto& spawnPoints = normal ? Buildings.NormalSpawnPoints : Buildings.DrunkSpawnPoints;
        const auto& destinations =
            normal ? Buildings.NormalDestinations : Buildings.DrunkDestinations;
        if (spawnPoints.empty() || destinations.empty()) {
            engine::Log::Error(std::string("TownPedestriansManager: too few ") +
                               (normal ? "normal" : "drunk") +
                               " spawn points or destinations for " + std::to_string(i) +
                               " pedestrians; spawning stops");
            MaxAmountOfPedestrians = static_cast<int>(SpawnedPedestrians.size());
            return;
        }
        const int pick = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
        engine::Transform* point = spawnPoints[static_cast<std::size_t>(pick)].Get();
        spawnPoints.erase(spawnPoints.begin() + pick);
        const engine::Vector3 at = point ? point->position() : engine::Vector3();
        engine::Transform* parent = PederstrianParent ? PederstrianParent->transform() : nullptr;
        engine::GameObject* go = engine::Object::Instantiate(
            PedestrianTemplate, at, engine::Quaternion::Identity(), parent);
        auto* walker = go->GetComponent<Pedestrian>();
        if (!walker) walker = go->AddComponent<Pedestrian>();
        if (walker->agent) walker->agent->Warp(at);
        // Stored before Initialize, because the last walker's Initialize already ranks everyone
        // through this list. The position here must equal i, the index the walker reports.
        SpawnedPedestrians.emplace_back(walker);
        engine::Transform* goal = Draw(destinations);
        // Without a live destination the goal is the walker's own start. The first i is a
        // provisional priority that the ranking replaces.
        walker->Initialize(normal ? PedestrianType::Normal : PedestrianType::Drunk,
                           goal ? goal->position() : at, this, i, i);
    }
}

void TownPedestriansManager::PedestrianAvoidance(int index, float speed) {
    PedestrianIndexAndSpeed.emplace_back(static_cast<float>(index), speed);
    if (static_cast<int>(PedestrianIndexAndSpeed.size()) != MaxAmountOfPedestrians) return;
    std::vector<engine::Vector2> ranked = PedestrianIndexAndSpeed;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const engine::Vector2& a, const engine::Vector2& b) { return a.y < b.y; });
    // Speeds 1.0, 2.5 and 1.0 for walkers 0, 1 and 2 sort to 0, 2, 1 and reverse to 1, 2, 0, so
    // among equals the later report ranks first.
    std::reverse(ranked.begin(), ranked.end());
    for (std::size_t k = 0; k < ranked.size(); ++k) {
        // The index travelled as a float beside the speed, hence the rounding.
        const int spawnIndex = static_cast<int>(std::lround(ranked[k].x));
        if (spawnIndex < 0 || spawnIndex >= static_cast<int>(SpawnedPedestrians.size())) continue;
        Pedestrian* walker = SpawnedPedestrians[static_cast<std::size_t>(spawnIndex)].Get();
        if (walker && walker->agent) walker->agent->SetAvoidancePriority(static_cast<int>(k));
    }
}

engine::Vector3 TownPedestriansManager::PedestrianDestination(bool isNormal) {
    engine::Transform* point =
        Draw(isNormal ? Buildings.NormalDestinations : Buildings.DrunkDestinations);
    return point ? point->position() : transform()->position();
}

engine::Vector3 TownPedestriansManager::ResetPedestrian(bool isNormal,
                                                        engine::Vector3& destination) {
    // Drawn before the house, as it is also the place to reappear when no house can be drawn.
    destination = PedestrianDestination(isNormal);
    engine::Transform* house = Draw(Buildings.HouseSpawnPoints);
    return house ? house->position() : destination;
}

}  // namespace Quorvale::Hub
