// The harbour town's small moving parts (see HubTown.h).
#include "content/scenes/HubTown.h"

#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/hub/MenuBaseData.h"
#include "game/hub/camera/CameraTouchPanel.h"
#include "game/items/hub/BuildingManager.h"
#include "game/items/hub/PathFollower.h"
#include "game/items/hub/SetSailButtonGlow.h"
#include "game/items/hub/SplineTouchController.h"

namespace content {
namespace {

using engine::GameObject;

// The drag panel lives in the interface scene, which loads beside the harbour: the barge's
// steering takes it once it is there.
class BargePanelLink : public engine::Behaviour {
public:
    engine::Ref<SplineTouchController> steering;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override {
        SplineTouchController* controller = steering.Get();
        if (!controller) {
            SetEnabled(false);
            return;
        }
        if (!controller->CameraTouchPanel)
            controller->CameraTouchPanel =
                engine::Object::FindObjectOfType<Quorvale::Hub::CameraTouchPanel>();
        if (controller->CameraTouchPanel) SetEnabled(false);
    }
};

}  // namespace

void HubTown::PlaceInHarbour() {
    // A barge on the water before the quay, along its whole front.
    GameObject* barge = GameObject::Create(kBarge);
    barge->SetActive(false);
    hub::Block(*barge, "BargeHull", {}, {6.0f, 1.2f, 2.5f},
               engine::ShapeMeshes::Prism(
                   {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.4f, 0.5f}, {-0.4f, 0.5f}}, 1.0f));
    auto* path = barge->AddComponent<PathFollower>();
    path->points = {{-38.0f, 0.0f, -14.0f}, {0.0f, 0.0f, -17.0f}, {38.0f, 0.0f, -14.0f}};
    auto* steering = barge->AddComponent<SplineTouchController>();
    steering->MaxSpeed = kBargeSpeed;
    steering->follower = path;
    barge->AddComponent<BargePanelLink>()->steering = steering;
    barge->SetActive(true);
    path->SetDistance(path->Length() * 0.5f);

    GameObject* buildings = GameObject::Create(kBuildings);
    buildings->SetActive(false);
    auto* manager = buildings->AddComponent<BuildingManager>();
    for (const char* record : {"hub/Warehouse", "hub/Market"})
        manager->buildings.push_back(engine::Resources::Load<Quorvale::Hub::MenuBaseData>(record));
    buildings->SetActive(true);
}

void HubTown::PlaceOnMainMenu(engine::GameObject& main) {
    engine::Transform* setSail = main.transform()->Find("SetSail");
    if (!setSail) return;
    // Behind the button's label, over its face.
    GameObject* glow = ui::Box(kGlow, setSail, {0, 0}, {60, 110});
    glow->transform()->SetSiblingIndex(0);
    glow->SetActive(false);
    engine::Image* shine = glow->AddComponent<engine::Image>();
    shine->SetColor({1.0f, 0.95f, 0.8f, 0.35f});
    shine->SetRaycastTarget(false);
    glow->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    glow->AddComponent<SetSailButtonGlow>();
    glow->SetActive(true);
}

}  // namespace content
