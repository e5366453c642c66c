// The test town (see TestTown.h).
#include "content/scenes/TestTown.h"

#include <string>
#include <vector>

#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/scene/Pedestrian.h"
#include "game/hub/scene/TownPedestriansManager.h"
#include "game/items/harbourtown/HubResourceItem.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using hub::Block;

// A body: a coloured figure `height` tall with its animator.
void Body(GameObject& root, float height) {
    // The Animator goes on the root itself, while the figure is made by Block as a piece of its
    // own named "Figure".
    Block(root, "Figure", {}, {1.0f, 1.0f, 1.0f}, engine::ShapeMeshes::Tower(0.3f, height, 8));
    root.AddComponent<engine::Animator>();
}

// The three bodies differ only in name and height, 1.8, 1.7 and 1.6. Objects at namespace scope
// are initialised from top to bottom within one source file, so the bodies are registered before
// the walker that looks them up by name.
const engine::RegisterTemplate kSailor("Town/Sailor", [](GameObject& r) { Body(r, 1.8f); });
const engine::RegisterTemplate kMerchant("Town/Merchant", [](GameObject& r) { Body(r, 1.7f); });
const engine::RegisterTemplate kDrunkard("Town/Drunkard", [](GameObject& r) { Body(r, 1.6f); });

// A walker carries navigation and speeds but no figure. What it looks like comes from the body
// templates listed at its end.
const engine::RegisterTemplate kWalker("Town/Walker", [](GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.3f);
    agent->SetHeight(1.8f);
    agent->SetAcceleration(8.0f);
    agent->SetStoppingDistance(0.5f);
    // The agent is made first because the walker is handed the pointer here; its radius of 0.3
    // matches the agentRadius given to the ground in BuildTown, so change the two together.
    auto* walker = root.AddComponent<Quorvale::Hub::Pedestrian>();
    walker->agent = agent;
    // The two speed ranges do not overlap: the fastest drunk walker (0.9) is still slower than the
    // slowest normal one (1.2).
    walker->NormalMinSpeed = 1.2f;
    walker->NormalMaxSpeed = 2.4f;
    walker->DrunkMinSpeed = 0.4f;
    walker->DrunkMaxSpeed = 0.9f;
    // Two bodies to choose from for a normal walker and one for a drunk one. The names must match
    // the registrations above letter for letter.
    walker->NormalPedestrians = {engine::Templates::Find("Town/Sailor"),
                                 engine::Templates::Find("Town/Merchant")};
    walker->DrunkPedestrians = {engine::Templates::Find("Town/Drunkard")};
});

// One requirement line: icon, amount, checkmark, and the frame and button of a treasure line.
const engine::RegisterTemplate kResourceItem(TestTown::kResourceItem, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({260, 60});
    auto* line = root.AddComponent<HubResourceItem>();
    // Frame and face share a centre, 260 x 60 against 250 x 50, which leaves a border of 5 units
    // of frame on each side.
    engine::Image* frame =
        ui::Panel("Frame", root.transform(), {0, 0}, {260, 60}, {0.9f, 0.75f, 0.3f, 1.0f});
    // Frame, icon and checkmark all let presses through, so that a press anywhere on the line
    // reaches the button on the face.
    frame->SetRaycastTarget(false);
    line->Frame = frame->gameObject();
    engine::Image* face =
        ui::Panel("Face", root.transform(), {0, 0}, {250, 50}, {0.2f, 0.16f, 0.1f, 1});
    auto* button = face->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    button->rect = face->GetComponent<engine::RectTransform>();
    line->Button = button;
    // Icon, amount and checkmark run from -117 (-95 less half of 44) to 120 (105 plus half of 30),
    // inside the face, which ends at 125 on either side.
    line->ItemIcon =
        ui::Panel("Icon", root.transform(), {-95, 0}, {44, 44}, engine::Color::White());
    line->ItemIcon->SetRaycastTarget(false);
    line->AmountText = ui::Label("Amount", root.transform(), {20, 0}, {150, 44}, 28);
    engine::Image* check =
        ui::Panel("Checkmark", root.transform(), {105, 0}, {30, 30}, {0.3f, 0.8f, 0.3f, 1});
    check->SetRaycastTarget(false);
    line->Checkmark = check->gameObject();
});

// Makes `count` children of `parent`, named from `name` + "0" upwards, in a row along x at depth
// `z`. The row starts at -12 and steps by 8, so four points stand at -12, -4, 4 and 12. A sixth
// would stand at 28, off the ground that ends at 20. A count of zero gives an empty list.
std::vector<engine::Ref<engine::Transform>> Points(GameObject& parent, const char* name, int count,
                                                   float z) {
    std::vector<engine::Ref<engine::Transform>> points;
    for (int i = 0; i < count; ++i) {
        GameObject* point = GameObject::Create(name + std::to_string(i), parent.transform());
        point->transform()->SetPosition({-12.0f + 8.0f * static_cast<float>(i), 0.0f, z});
        points.emplace_back(point->transform());
    }
    return points;
}

// The town is switched off before the spawner is added and on again only when its template, parent
// and five point lists are set, so that activation finds them filled.
void BuildTown(engine::Scene) {
    GameObject* town = GameObject::Create("TownGround");
    engine::NavMeshSource ground;
    // The ground covers x from -20 to 20 and z from -10 to 30. Every row of points below must stay
    // inside: they lie at z -5, 5, 20, 25 and 28.
    ground.seaBounds = engine::Rect::MinMaxRect(-20.0f, -10.0f, 20.0f, 30.0f);
    ground.agentRadius = 0.3f;
    ground.cellSize = 0.5f;
    town->AddComponent<engine::NavMeshSurface>()->SetSource(ground);
    GameObject* walkers = GameObject::Create("Walkers", town->transform());
    town->SetActive(false);
    auto* spawner = town->AddComponent<Quorvale::Hub::TownPedestriansManager>();
    spawner->amountOfNormalPedestrians = TestTown::kNormalWalkers;
    spawner->amountOfDrunkPedestrians = TestTown::kDrunkWalkers;
    spawner->PedestrianTemplate = engine::Templates::Find("Town/Walker");
    spawner->PederstrianParent = walkers;
    Quorvale::Hub::TownBuildings& points = spawner->Buildings;
    // One spawn point more than there are walkers: four for the three normal ones, three for the
    // two drunk ones. The numbers follow the constants in the header.
    points.NormalSpawnPoints = Points(*town, "NormalSpawn", TestTown::kNormalWalkers + 1, -5.0f);
    points.DrunkSpawnPoints = Points(*town, "DrunkSpawn", TestTown::kDrunkWalkers + 1, 25.0f);
    points.NormalDestinations = Points(*town, "NormalGoal", 4, 5.0f);
    points.DrunkDestinations = Points(*town, "DrunkGoal", 3, 20.0f);
    points.HouseSpawnPoints = Points(*town, "House", 3, 28.0f);
    town->SetActive(true);

    GameObject* canvas = GameObject::Create("TownCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::EventSystem>();

    // One template serves both lines, so they differ only by what is set on each copy below.
    const engine::Template line = engine::Templates::Find(TestTown::kResourceItem);
    GameObject* lumber = engine::Object::Instantiate(line, canvas->transform());
    lumber->SetName("LumberLine");
    lumber->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-400, 250});
    auto* goods = lumber->GetComponent<HubResourceItem>();
    goods->SetGoodsIcon(ItemType::Lumber);
    goods->SetAmount(3, 5);
    goods->SetActive(true);
    GameObject* treasure = engine::Object::Instantiate(line, canvas->transform());
    treasure->SetName("TreasureLine");
    treasure->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-400, 180});
    auto* map = treasure->GetComponent<HubResourceItem>();
    map->IsTreasure = true;  // the catalogue holds no treasure quest to take the icon from yet
    // None found of the one wanted.
    map->SetAmount(0, 1);
    map->SetActive(true);
}

// The constructor hands over BuildTown as a function, so the scene is registered during static
// initialisation but not built then.
struct TestTownRegistration {
    TestTownRegistration() { engine::SceneBuilders::Register(TestTown::kSceneName, BuildTown); }
};

// Exists only so that its constructor runs.
const TestTownRegistration registration;

}  // namespace
}  // namespace content
