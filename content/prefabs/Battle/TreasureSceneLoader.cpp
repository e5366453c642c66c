// The treasure room's gateway of the battle scenes (see Essentials.h).
#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"

namespace content {
namespace {

const engine::RegisterTemplate kLoader(
    Essentials::kTreasureSceneLoader, [](engine::GameObject& root) {
        // The loader sits on the root and the window is a child, so switching the window off
        // leaves the loader's own object active.
        auto* loader = root.AddComponent<TreasureSceneLoaderUI>();
        engine::GameObject* window =
            engine::GameObject::Create("TreasureLoading", root.transform());
        BattleCanvas::Make(*window, 900);
        // Black at 60 % opacity over the whole canvas: the battle stays dimly visible behind the
        // label.
        ui::Panel("Backdrop", window->transform(), {0, 0},
                  {BattleCanvas::kWidth, BattleCanvas::kHeight}, {0, 0, 0, 0.6f});
        ui::TextBox("Label", window->transform(), {0, 0}, {600, 80}, 48, "Loading");
        window->SetActive(false);
        loader->Window = window;
    });

}  // namespace
}  // namespace content
