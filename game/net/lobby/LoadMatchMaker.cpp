/*
 * Locks or unlocks the button on its own object once, in Awake, from a remote value whose fallback
 * of 0 leaves it locked.
 */
#include "game/net/lobby/LoadMatchMaker.h"

#include "game/liveops/config/RemoteConfig.h"

namespace Tindrel::Networking {

void LoadMatchMaker::Awake() {
    const int enabled = Quorvale::RemoteConfig::RemoteConfig::GetInt(EnableKey, 0);
    _UIButton = GetComponent<Quorvale::UI::UIButton>();
    if (auto* button = _UIButton.Get()) {
        button->onClick.AddListener(this, &LoadMatchMaker::OnClick);
        button->SetInteractableValue(enabled == 1);
    }
}

}  // namespace Tindrel::Networking
