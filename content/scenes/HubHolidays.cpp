// The harbour's holiday dressing (see HubHolidays.h).
#include "content/scenes/HubHolidays.h"

#include "content/scenes/HubParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeMeshes.h"
#include "game/liveops/config/HolidayObjects.h"

namespace content {

void HubHolidays::Place(engine::GameObject& harbour) {
    engine::GameObject* dressing =
        engine::GameObject::Create("HolidayDecorations", harbour.transform());
    dressing->SetActive(false);
    // A tree at the quay's end, and a row of lights along its edge; both hidden until the
    // switch is on.
    engine::GameObject* tree = engine::GameObject::Create("ChristmasTree", dressing->transform());
    hub::Block(*tree, "ChristmasTreeTrunk", {-30.0f, 0.0f, 18.0f}, {1.0f, 1.0f, 1.0f},
               engine::ShapeMeshes::Pole(2.0f, 0.6f));
    hub::Block(*tree, "ChristmasTreeCrown", {-30.0f, 2.0f, 18.0f}, {1.0f, 1.0f, 1.0f},
               engine::ShapeMeshes::Tower(2.5f, 6.0f));
    tree->SetActive(false);
    engine::GameObject* lights =
        engine::GameObject::Create("ChristmasLights", dressing->transform());
    for (int i = 0; i < 6; ++i)
        hub::Block(*lights, "ChristmasLamp", {-25.0f + 10.0f * static_cast<float>(i), 0.0f, -9.5f},
                   {1.0f, 1.0f, 1.0f}, engine::ShapeMeshes::Pole(3.0f, 0.2f));
    lights->SetActive(false);
    auto* holidays = dressing->AddComponent<Quorvale::RemoteConfig::HolidayObjects>();
    holidays->RemoteConfigKey = kChristmasKey;
    holidays->ToggleObjects.emplace_back(tree);
    holidays->ToggleObjects.emplace_back(lights);
    dressing->SetActive(true);
}

}  // namespace content
