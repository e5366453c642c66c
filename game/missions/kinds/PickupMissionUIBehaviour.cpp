/*
 * Drives the pickup HUD from outside calls and a per-frame compass update. Update shows the needle
 * while Target is set and turns it through PointCompass, which works in camera space. Both amount
 * setters end in SetPickupUI, so the counter text follows every change made through them. The item
 * panel opens with ShowItemUI and closes through its own button, which ends by raising
 * ItemUIClosed.
 */
#include "game/missions/kinds/PickupMissionUIBehaviour.h"

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "game/presentation/widgets/UIButton.h"

void PickupMissionUIBehaviour::Awake() {
    if (engine::Camera* camera = engine::Camera::main()) MainCamera = camera->transform();
    if (compassIndicator) indicatorTransform = compassIndicator->transform();
    pointDirection = {0.0f, 180.0f, 0.0f};
    // SetIcon checks its argument against this cached size, so icons added after Awake are
    // refused.
    gameTypeIconsLength = static_cast<int>(gameTypeIcons.size());
}

void PickupMissionUIBehaviour::Update() {
    if (!compassIndicator) return;
    if (!Target) {
        compassIndicator->SetActive(false);
        return;
    }
    compassIndicator->SetActive(true);
    PointCompass(Target.Get());
}

void PickupMissionUIBehaviour::PointCompass(engine::Transform* target) {
    if (!target) return;
    if (!MainCamera) {
        // Tries again here because no main camera may have existed at Awake; until one is found
        // the needle keeps its last angle.
        if (engine::Camera* camera = engine::Camera::main()) MainCamera = camera->transform();
    }
    if (!MainCamera) return;
    targetPosLocal = MainCamera->InverseTransformPoint(target->position());
    // In camera space x is sideways and z is forward, so atan2(x, z) is 0 for a target straight
    // ahead, 90 for x = 10, z = 0, and 180 directly behind. The factor turns radians into degrees.
    const float angle = std::atan2(targetPosLocal.x, targetPosLocal.z) * 57.29578f;
    pointDirection.z = angle;
    targetAngle = angle;
    if (indicatorTransform) indicatorTransform->SetLocalEulerAngles({0.0f, 180.0f, angle});
}

void PickupMissionUIBehaviour::SetTotalPickupAmount(int value) {
    totalPickupAmount = value;
    SetPickupUI();
}

void PickupMissionUIBehaviour::AddCurrentPickupAmount(int value) {
    currentPickupAmount += value;
    SetPickupUI();
}

void PickupMissionUIBehaviour::SetPickupUI() {
    if (collectText) {
        collectText->SetText(std::to_string(currentPickupAmount) + "/" +
                             std::to_string(totalPickupAmount));
    }
}

void PickupMissionUIBehaviour::SetIcon(int type) {
    if (type < 0 || type >= gameTypeIconsLength) return;
    for (std::size_t i = 0; i < gameTypeIcons.size(); ++i) {
        if (gameTypeIcons[i]) gameTypeIcons[i]->SetActive(false);
        // The button list may be shorter than the icon list, hence its own bounds check.
        if (i < gameTypeButtons.size() && gameTypeButtons[i]) gameTypeButtons[i]->SetActive(false);
    }
    const auto index = static_cast<std::size_t>(type);
    if (gameTypeIcons[index]) gameTypeIcons[index]->SetActive(true);
    if (index < gameTypeButtons.size() && gameTypeButtons[index]) {
        gameTypeButtons[index]->SetActive(true);
    }
}

void PickupMissionUIBehaviour::ShowButton() {
    if (collectButton) collectButton->gameObject()->SetActive(true);
}

void PickupMissionUIBehaviour::HideButton() {
    // Empties the fill so that the next ShowButton does not start with old progress.
    if (loadingImage) loadingImage->SetFillAmount(0.0f);
    if (collectButton) collectButton->gameObject()->SetActive(false);
}

void PickupMissionUIBehaviour::ShowItemUI() {
    if (ItemUI) ItemUI->SetActive(true);
    if (ItemUIBtn) ItemUIBtn->onClick.AddListener(this, &PickupMissionUIBehaviour::OnItemUIClosed);
}

void PickupMissionUIBehaviour::OnItemUIClosed() {
    if (ItemUIBtn) {
        // Undoes the AddListener of ShowItemUI, so each opening is paired with one closing.
        ItemUIBtn->onClick.RemoveListener(this, &PickupMissionUIBehaviour::OnItemUIClosed);
    }
    if (ItemUI) ItemUI->SetActive(false);
    ItemUIClosed.Invoke();
}

void PickupMissionUIBehaviour::OnLoadCollect() {
    LoadCollect.Invoke();
}
