#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/hub/scene/Pedestrian.h"

namespace Quorvale::Hub {

// The harbour town's points: where walkers start, where they go and where they go home to.
struct TownBuildings {
    std::vector<engine::Ref<engine::Transform>> HouseSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> NormalSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> DrunkSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> DrunkDestinations;
    std::vector<engine::Ref<engine::Transform>> NormalDestinations;
};

// Populates the harbour town at start: the normal walkers first, then the drunk ones, each on a
// spawn point of its kind taken out of the list (so no two start on one point), sent to a
// destination of its kind. When every walker has reported its speed, the fastest gets
// avoidance priority 0, the next 1, and so on.
class TownPedestriansManager : public engine::Behaviour {
public:
    int amountOfDrunkPedestrians = 0;
    int amountOfNormalPedestrians = 0;
    engine::Template PedestrianTemplate;
    engine::Ref<engine::GameObject> PederstrianParent;
    TownBuildings Buildings;
    std::vector<engine::Vector2> PedestrianIndexAndSpeed;     // (index, speed) as reported
    std::vector<engine::Ref<Pedestrian>> SpawnedPedestrians;  // index = spawn index
    int MaxAmountOfPedestrians = 0;

    void PedestrianAvoidance(int index, float speed);
    engine::Vector3 PedestrianDestination(bool isNormal);
    // The position of a random house, where a walker going home reappears; `destination` is
    // where it walks next.
    engine::Vector3 ResetPedestrian(bool isNormal, engine::Vector3& destination);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->amountOfDrunkPedestrians = amountOfDrunkPedestrians;
        copy->amountOfNormalPedestrians = amountOfNormalPedestrians;
        copy->PedestrianTemplate = PedestrianTemplate;
        copy->PederstrianParent = PederstrianParent;
        copy->Buildings = Buildings;
        return copy;
    }

protected:
    void Start() override;

private:
    void Spawn();
};

}  // namespace Quorvale::Hub
