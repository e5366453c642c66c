// The end of a match beyond its menus: the finish animation's effects and the treasure room's
// gateway (see MatchEnd.h).
#include "content/scenes/MatchEnd.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/net/match/VictoryEvent.h"

namespace content {

using Tindrel::Networking::VictoryEvent;

void PlaceFinishSpin(engine::GameObject& arenaRoot) {
    engine::GameObject* spin = engine::GameObject::Create("FinishSpin", arenaRoot.transform());
    spin->AddComponent<VictoryEvent>()->VictoryEventType = VictoryEvent::VictoryType::SpinCamera;
}

void PlaceMatchEnd(engine::GameObject& essentialsRoot, engine::GameObject& canvas) {
    engine::GameObject* gameUi = ui::Box("GameUI", canvas.transform(), {0, 0},
                                         {BattleCanvas::kWidth, BattleCanvas::kHeight});
    gameUi->transform()->SetAsFirstSibling();  // under the menus
    auto* fade = gameUi->AddComponent<VictoryEvent>();
    fade->VictoryEventType = VictoryEvent::VictoryType::FadeGameUI;
    // What fades is the match's controls (the HUD's own canvas), when the essentials hold them.
    engine::Transform* hud = essentialsRoot.transform()->Find("MatchHud");
    fade->GameUI = (hud ? hud->gameObject() : gameUi)->AddComponent<engine::CanvasGroup>();
    engine::Object::Instantiate(engine::Templates::Find(Essentials::kTreasureSceneLoader),
                                essentialsRoot.transform());
}

}  // namespace content
