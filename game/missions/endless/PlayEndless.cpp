/*
 * Looks up the button on its own object when it wakes and ties clicks to a handler that logs an
 * analytics event, then asks the scene loader, if there is one, for the endless mode.
 */
#include "game/missions/endless/PlayEndless.h"

#include "engine/core/GameObject.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/widgets/UIButton.h"

void PlayEndless::Awake() {
    button = gameObject()->GetComponent<Quorvale::UI::UIButton>();
    if (button) button->onClick.AddListener(this, &PlayEndless::OnClick);
}

void PlayEndless::OnClick() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("GameModes", "Endless");
    if (auto* loader = LoadInScenes::Instance()) loader->LoadEndless();
}
