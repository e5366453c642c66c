#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/hub/scene/PedestrianType.h"

namespace Quorvale::Hub {

class TownPedestriansManager;

// One walker of the harbour town: it walks on the navigation mesh between destinations the
// manager draws, and after a few visits goes home (reappears at a house) and sets out again a
// second later (real time). Its speed is drawn from its kind's range and reported to the
// manager, which ranks the walkers' avoidance by speed. With body templates of its kind it
// makes one of them at its spawn point as its child, its animation played at the speed's share
// of the range's maximum.
class Pedestrian : public engine::Behaviour {
public:
    static constexpr float kArrivedSqr = 50.0f;  // squared distance that counts as arrived

    float NormalMinSpeed = 1.0f, NormalMaxSpeed = 2.5f;  // units per second
    float DrunkMinSpeed = 0.5f, DrunkMaxSpeed = 1.2f;
    engine::Ref<engine::NavMeshAgent> agent;
    std::vector<engine::Template> NormalPedestrians, DrunkPedestrians;  // bodies to choose from
    engine::Ref<engine::Transform> PedestrianSpawn;  // where the body is made; none: here
    engine::Ref<engine::GameObject> pedestrianBody;
    engine::Ref<engine::Animator> anim;
    float animationSpeed = 1.0f;
    int walkedToPoints = 0;  // destinations reached since leaving home
    int returnToHouse = 0;   // destinations to reach before going home (3 to 10)

    // Sends the walker off; reports its speed to the manager.
    void Initialize(PedestrianType type, const engine::Vector3& destination,
                    TownPedestriansManager* manager, int navPriority, int index);

    PedestrianType Type() const { return type_; }
    engine::Vector3 Destination() const { return destination_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->NormalMinSpeed = NormalMinSpeed;
        copy->NormalMaxSpeed = NormalMaxSpeed;
        copy->DrunkMinSpeed = DrunkMinSpeed;
        copy->DrunkMaxSpeed = DrunkMaxSpeed;
        copy->agent = agent;
        copy->NormalPedestrians = NormalPedestrians;
        copy->DrunkPedestrians = DrunkPedestrians;
        copy->PedestrianSpawn = PedestrianSpawn;
        return copy;
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    PedestrianType type_ = PedestrianType::Normal;
    engine::Vector3 destination_;
    engine::Ref<TownPedestriansManager> manager_;
    float restartIn_ = -1.0f;  // seconds until it walks on from a house; < 0: walking
};

}  // namespace Quorvale::Hub
