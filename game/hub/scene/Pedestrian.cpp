/*
 * Runs one walker as a small state machine driven by Update: either walking, or waiting out
 * restartIn_ after being put back at a house. Initialize must run first, since Update returns at
 * once while manager_ is empty. The manager hands out each later destination and house; the walker
 * keeps only its counters and its current goal.
 */
#include "game/hub/scene/Pedestrian.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/hub/scene/TownPedestriansManager.h"

namespace Quorvale::Hub {

void Pedestrian::RemapReferences(const engine::CloneMap& map) {
    agent = map.Remap(agent);
    PedestrianSpawn = map.Remap(PedestrianSpawn);
}

void Pedestrian::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
}

void Pedestrian::Initialize(PedestrianType type, const engine::Vector3& destination,
                            TownPedestriansManager* manager, int navPriority, int index) {
    type_ = type;
    destination_ = destination;
    manager_ = manager;
    // Whole-number ranges leave out the upper bound, so this gives 3 to 10.
    returnToHouse = engine::Random::Range(3, 11);
    walkedToPoints = 0;
    const bool normal = type == PedestrianType::Normal;
    const float speed = normal ? engine::Random::Range(NormalMinSpeed, NormalMaxSpeed)
                               : engine::Random::Range(DrunkMinSpeed, DrunkMaxSpeed);
    const std::vector<engine::Template>& bodies = normal ? NormalPedestrians : DrunkPedestrians;
    if (!bodies.empty()) {
        const engine::Template& body = bodies[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(bodies.size())))];
        const engine::Vector3 at =
            PedestrianSpawn ? PedestrianSpawn->position() : transform()->position();
        engine::GameObject* made =
            engine::Object::Instantiate(body, at, engine::Quaternion::Identity(), transform());
        pedestrianBody = made;
        anim = made ? made->GetComponentInChildren<engine::Animator>() : nullptr;
        const float max = normal ? NormalMaxSpeed : DrunkMaxSpeed;
        // A normal walker drawn at 2.0 with a maximum of 2.5 plays at 0.8; a maximum of 0 cannot
        // be divided by, so it plays at 1.
        animationSpeed = max > 0.0f ? speed / max : 1.0f;
        if (anim) anim->SetSpeed(animationSpeed);
    }
    if (engine::NavMeshAgent* a = agent.Get()) {
        a->SetAvoidancePriority(navPriority);
        a->SetSpeed(speed);
        a->SetDestination(destination);
    }
    // Reported last: the final walker's report makes the manager rank them all, and that rank must
    // replace the navPriority set above.
    if (manager) manager->PedestrianAvoidance(index, speed);
}

void Pedestrian::Update() {
    TownPedestriansManager* manager = manager_.Get();
    engine::NavMeshAgent* a = agent.Get();
    if (!manager || !a) return;
    const bool normal = type_ == PedestrianType::Normal;
    if (restartIn_ >= 0.0f) {
        restartIn_ -= engine::Time::unscaledDeltaTime();
        if (restartIn_ < 0.0f) {
            a->SetIsStopped(false);
            a->SetDestination(destination_);
        }
        return;
    }
    // Both sides are squared, so 50 means within about 7.07 units.
    if ((transform()->position() - destination_).SqrMagnitude() > kArrivedSqr) return;
    // With returnToHouse at 3, arrivals 1 and 2 draw a new goal and the third goes home.
    if (++walkedToPoints < returnToHouse) {
        destination_ = manager->PedestrianDestination(normal);
        a->SetDestination(destination_);
        return;
    }
    // Home: it reappears at a house and sets out again a second later.
    a->SetIsStopped(true);
    // This also overwrites destination_, which the agent receives once the countdown ends.
    const engine::Vector3 house = manager->ResetPedestrian(normal, destination_);
    a->Warp(house);
    walkedToPoints = 0;
    returnToHouse = engine::Random::Range(3, 11);
    restartIn_ = 1.0f;
}

}  // namespace Quorvale::Hub
