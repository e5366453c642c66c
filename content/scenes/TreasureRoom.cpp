// The treasure room, loaded on top of the running scene by its gateway (TreasureSceneLoaderUI).
// So far it holds the room's stand-in director, which reports each visit as seen at once; the
// chest model, the cards and the room's own canvases come with The treasure room, the chest
// slot screens and the chest inventory.
#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilders.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"

namespace content {
namespace {

void BuildTreasureRoom(engine::Scene) {
    engine::GameObject::Create("OpenTreasureAnimation")->AddComponent<OpenTreasureAnimation>();
}

const engine::RegisterScene kTreasureRoom(TreasureSceneLoaderUI::kSceneName, BuildTreasureRoom);

}  // namespace
}  // namespace content
