/*
 * Ties the button on this object to leaving the match. Awake adds the click listener, OnDestroy
 * removes it through the same reference, and a click does nothing when there is no match handler.
 */
#include "game/arena/ui/QuitMultiplayerGame.h"

#include "engine/core/GameObject.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

void QuitMultiplayerGame::Awake() {
    button = engine::Ref<Quorvale::UI::UIButton>(GetComponent<Quorvale::UI::UIButton>());
    if (auto* b = button.Get()) b->onClick.AddListener(this, &QuitMultiplayerGame::OnClick);
}

void QuitMultiplayerGame::OnDestroy() {
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &QuitMultiplayerGame::OnClick);
}

void QuitMultiplayerGame::OnClick() {
    if (auto* handler = NetworkGameHandler::UnSafeInstance()) handler->Quit();
}

}  // namespace Tindrel::Networking
