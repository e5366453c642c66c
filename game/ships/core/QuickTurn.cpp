/*
 * Turns button clicks into camera yaw requests and keeps Anchor rotated by the camera's yaw
 * relative to the player's. The lock toggle decides whether Anchor follows; the choice is read
 * from PlayerPrefs in Awake and written back in OnDestroy. Yaw changes are ignored until a player
 * has been registered.
 */
#include "game/ships/core/QuickTurn.h"

#include <cstddef>

#include "engine/core/Vector3.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/events/EventManager.h"

void QuickTurn::Awake() {
    EventManager::OnCameraYawChanged.Add(this, &QuickTurn::EventManager_OnCameraYawChanged);
    EventManager::OnRegisterPlayer.Add(this, &QuickTurn::EventManager_OnRegisterPlayer);
    rotationUnlocked = engine::PlayerPrefs::GetInt(kRotationUnlockedKey, 0) != 0;
    if (LockToggle) {
        LockToggle->onValueChanged.AddListener(this, &QuickTurn::OnLockRotation);
        // Set without notifying because OnLockRotation is called directly afterwards, which
        // applies the stored state once.
        LockToggle->SetIsOnWithoutNotify(rotationUnlocked);
        OnLockRotation(rotationUnlocked);
    }
    for (std::size_t i = 0; i < DirectionButtons.size(); ++i) {
        if (!DirectionButtons[i]) continue;
        // Each handler captures its own index, pairing button i with Yaw[i]; an empty entry is
        // skipped without shifting the later pairs.
        const int index = static_cast<int>(i);
        DirectionButtons[i]->onClick.AddListener([this, index] { SwitchCamera(index); });
    }
}

void QuickTurn::OnDestroy() {
    EventManager::OnCameraYawChanged.Remove(this, &QuickTurn::EventManager_OnCameraYawChanged);
    EventManager::OnRegisterPlayer.Remove(this, &QuickTurn::EventManager_OnRegisterPlayer);
    engine::PlayerPrefs::SetInt(kRotationUnlockedKey, rotationUnlocked ? 1 : 0);
}

void QuickTurn::OnLockRotation(bool state) {
    rotationUnlocked = state;
    // Locking turns Anchor back to zero at once, while unlocking leaves it there until the next
    // yaw change.
    if (!state && Anchor) Anchor->SetLocalEulerAngles(engine::Vector3());
    if (ToggleLocked) ToggleLocked->SetActive(!state);
    if (ToggleUnlocked) ToggleUnlocked->SetActive(state);
}

void QuickTurn::EventManager_OnRegisterPlayer(engine::Transform* tr) {
    player = tr;
}

void QuickTurn::EventManager_OnCameraYawChanged(float yaw) {
    if (!rotationUnlocked || !player || !Anchor) return;
    // A camera yaw of 90 with the player at 30 turns Anchor to 60 degrees about z.
    Anchor->SetLocalEulerAngles({0.0f, 0.0f, yaw - player->localEulerAngles().y});
}

// A button without a yaw of its own does nothing.
void QuickTurn::SwitchCamera(int type) {
    if (type < 0 || type >= static_cast<int>(Yaw.size())) return;
    EventManager::SetCameraYaw(Yaw[static_cast<std::size_t>(type)]);
}

void QuickTurn::RemapReferences(const engine::CloneMap& map) {
    Anchor = map.Remap(Anchor);
    LockToggle = map.Remap(LockToggle);
    ToggleLocked = map.Remap(ToggleLocked);
    ToggleUnlocked = map.Remap(ToggleUnlocked);
    for (auto& button : DirectionButtons) button = map.Remap(button);
    player = map.Remap(player);
}
