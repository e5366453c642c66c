/*
 * Builds two developer scenes, one for network play and one for cloud saves, and registers them
 * along with a ball template during static initialisation. Each builder starts from Page, which
 * returns the canvas transform, and lays out its buttons and texts on it with Key and the ui
 * helpers. The network page hands its widgets to the test component as fields, while the cloud
 * page binds the component's methods to the buttons itself. The ball is looked up by name when the
 * network scene is built, so its template has to be registered by then.
 */
#include "content/scenes/NetTestPages.h"

#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/match/testpages/CloudTestScript.h"
#include "game/net/match/testpages/NetworkInterpolationTest.h"
#include "game/net/testpages/BallController.h"
#include "game/net/testpages/GameSparkNetWorkTest.h"

namespace content {
namespace {

namespace net = Tindrel::Networking;
using engine::GameObject;
using engine::Vector2;

constexpr engine::Color kPage{0.05f, 0.08f, 0.12f, 1.0f};
constexpr engine::Color kKey{0.25f, 0.35f, 0.5f, 1.0f};

// The button sits on the panel's own object and the label covers the whole panel, so the label
// gives up raycasts to let presses reach the button. The button comes back without a listener;
// wiring it is up to the caller.
engine::Button* Key(const char* name, engine::Transform* parent, Vector2 at, const char* label) {
    engine::Image* back = ui::Panel(name, parent, at, {300, 80}, kKey);
    ui::TextBox("Label", back->transform(), {0, 0}, {300, 80}, 30, label)->SetRaycastTarget(false);
    return back->gameObject()->AddComponent<engine::Button>();
}

// The page's canvas under an event system, on a plain background.
engine::Transform* Page(const char* name) {
    GameObject* root = GameObject::Create(std::string(name) + "Root");
    root->AddComponent<engine::EventSystem>();
    GameObject* canvas = GameObject::Create(name, root->transform());
    BattleCanvas::Make(*canvas);
    ui::Panel("Background", canvas->transform(), {0, 0},
              {BattleCanvas::kWidth, BattleCanvas::kHeight}, kPage)
        ->SetRaycastTarget(false);
    return canvas->transform();
}

void BuildNetworkPage(engine::Scene) {
    engine::Transform* page = Page("NetworkPage");
    GameObject* holder = GameObject::Create("NetworkTest", page);
    // The holder is inactive while the fields are filled, so the test component first becomes
    // active with its buttons, input field and console all set.
    holder->SetActive(false);
    auto* test = holder->AddComponent<net::GameSparkNetWorkTest>();
    test->AuthButton = Key("AuthButton", page, {-400, 300}, "Sign in");
    test->FindMatch = Key("FindMatch", page, {0, 300}, "Find match");
    test->broadcastButton = Key("BroadcastButton", page, {400, 180}, "Send");
    // Centred at -150 and 600 wide, the field spans -450 to 150. The 300 wide Send key at 400
    // starts at 250, which leaves a gap of 100.
    engine::Image* fieldBack = ui::Panel("InputText", page, {-150, 180}, {600, 80}, kKey);
    auto* field = fieldBack->gameObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(ui::TextBox("Text", fieldBack->transform(), {0, 0}, {600, 80}, 30));
    test->inputText = field;
    engine::Text* console = ui::TextBox("Console", page, {0, -160}, {1400, 560}, 26);
    console->SetRaycastTarget(false);
    test->console = console;
    holder->SetActive(true);

    // The registry and the ship are created without a parent, so they stand outside the canvas.
    // The ball is entry 0 of the registry's list.
    GameObject::Create("NetworkEntities")->AddComponent<net::NetworkEntities>()->networkPrefabs = {
        engine::Templates::Find(NetTestPages::kBall)};
    GameObject* ship = GameObject::Create("InterpolationShip");
    // A kinematic body is not moved by forces or gravity, which leaves the ship's motion to
    // script.
    ship->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    ship->AddComponent<net::NetworkInterpolationTest>();
}

void BuildCloudPage(engine::Scene) {
    engine::Transform* page = Page("CloudPage");
    GameObject* holder = GameObject::Create("CloudTest", page);
    auto* test = holder->AddComponent<CloudTestScript>();
    Key("Login", page, {-400, 200}, "Sign in")->onClick.AddListener(test, &CloudTestScript::Login);
    Key("Load", page, {0, 200}, "Load")->onClick.AddListener(test, &CloudTestScript::Load);
    Key("SaveButton1", page, {-400, 0}, "Save 1")
        ->onClick.AddListener(test, &CloudTestScript::SaveButton1);
    Key("SaveButton2", page, {0, 0}, "Save 2")
        ->onClick.AddListener(test, &CloudTestScript::SaveButton2);
    Key("SaveButton3", page, {400, 0}, "Save 3")
        ->onClick.AddListener(test, &CloudTestScript::SaveButton3);
    test->TextUI = ui::TextBox("TextUI", page, {0, -250}, {1000, 80}, 30);
}

const engine::RegisterTemplate kBallTemplate(NetTestPages::kBall, [](GameObject& root) {
    root.AddComponent<net::NetworkEntity>();
    root.AddComponent<net::BallController>();
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ShapeMeshes::Disc(0.5f));
    root.AddComponent<engine::MeshRenderer>();
});

const engine::RegisterScene kNetworkPage(NetTestPages::kNetworkPage, BuildNetworkPage);
const engine::RegisterScene kCloudPage(NetTestPages::kCloudPage, BuildCloudPage);

}  // namespace
}  // namespace content
