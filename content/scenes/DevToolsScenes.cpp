/*
 * Builds small scenes for trying out the developer tools and registers them by name while statics
 * are initialised. Each builder makes a canvas for the visible parts and puts the tools on objects
 * of their own, linked to their labels by reference. The cheat scene is compiled, and its name
 * registered, only when SALTREIGN_CHEATS() is on.
 */
#include "content/scenes/DevToolsScenes.h"

#include <string>

#include "BuildCheats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/devtools/debug/Circus.h"
#include "game/foundation/devtools/debug/DevComponents.h"
#include "game/foundation/devtools/debug/FpsDisplay.h"
#include "game/foundation/devtools/debug/SceneSwitcher.h"

#if SALTREIGN_CHEATS()
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/foundation/devtools/cheats/CheatButtons.h"
#include "game/foundation/devtools/cheats/CheatMenu.h"
#endif

namespace content {

namespace {

engine::GameObject* Canvas(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    return go;
}

// Makes a UI object under the parent and returns its T, ready to assign to a field. The false
// passed to SetParent keeps the local values, so the child is placed relative to its new parent.
template <class T>
T* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->transform()->SetParent(parent->transform(), false);
    return go->AddComponent<T>();
}

void BuildDevToolsTest(engine::Scene) {
    engine::GameObject* overlay = Canvas("Overlay");
    // The tool's object is outside the canvas; only its label is drawn there. The scene switcher
    // below is split the same way.
    auto* fps = engine::GameObject::Create("Fps")->AddComponent<FpsDisplay>();
    fps->Label = Child<engine::Text>(overlay, "FpsLabel");
    auto* switcher = engine::GameObject::Create("SceneSwitcher")->AddComponent<SceneSwitcher>();
    switcher->Label = Child<engine::Text>(overlay, "SceneSwitcherLabel");

    // Each of these objects carries just the one component under test and needs no further setup
    // here.
    engine::GameObject::Create("Player")->AddComponent<TestPlayer>();
    engine::GameObject::Create("Enemy")->AddComponent<TestEnemy>();
    engine::GameObject::Create("Ally")->AddComponent<TestAlly>();
    engine::GameObject::Create("Trainer")->AddComponent<Trainer>();
    engine::GameObject::Create("Circus")->AddComponent<Circus>();
    engine::GameObject::Create("Paddle")->AddComponent<Paddle>();
}

const engine::RegisterScene devTools(DevToolsScenes::kDevToolsTest, BuildDevToolsTest);

#if SALTREIGN_CHEATS()
void BuildCheatMenuTest(engine::Scene) {
    engine::GameObject* canvas = Canvas("CheatCanvas");
    // The CheatMenu is not on the panel it controls, so hiding the panel leaves the component
    // active and able to show it again.
    auto* menuObject = engine::GameObject::Create("CheatMenu");
    auto* menu = menuObject->AddComponent<CheatMenu>();
    auto* panel = Child<engine::RectTransform>(canvas, "CheatPanel")->gameObject();
    menu->CheatMenuObj = panel;
    // The text, dropdowns and input field are children of the panel, so they are shown and hidden
    // along with it.
    menu->TimeScaleText = Child<engine::Text>(panel, "TimeScaleText");
    menu->FactionsDropdown = Child<engine::Dropdown>(panel, "FactionsDropdown");
    menu->RemoteConfigDropdown = Child<engine::Dropdown>(panel, "RemoteConfigDropdown");
    menu->RemoteConfigInputField = Child<engine::InputField>(panel, "RemoteConfigInputField");

    // The four cheats share one object, separate from the menu, and are not linked to it here.
    auto* buttons = engine::GameObject::Create("CheatButtons");
    buttons->AddComponent<GetLoodCheat>();
    buttons->AddComponent<LevelUpCheatREMOVETHIS>();
    buttons->AddComponent<KillAllEnemyShips>();
    buttons->AddComponent<AddGemsCheat>();
}

// Inside the same condition as its builder, so a build without cheats has no scene under this
// name.
const engine::RegisterScene cheatMenu(DevToolsScenes::kCheatMenuTest, BuildCheatMenuTest);
#endif

}  // namespace

}  // namespace content
