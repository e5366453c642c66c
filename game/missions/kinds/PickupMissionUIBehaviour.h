#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {
class UIButton;
}

// The pickup HUD of the battle screen: a compass needle pointing at the nearest pickup, the
// collected / total counter, the collect button with its progress fill, one icon and button
// look per pickup kind, and the panel that shows the collected item.
class PickupMissionUIBehaviour : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> compassIndicator;
    std::vector<engine::Ref<engine::GameObject>> gameTypeIcons;
    engine::Ref<engine::Text> collectText;
    engine::Ref<engine::Button> collectButton;
    std::vector<engine::Ref<engine::GameObject>> gameTypeButtons;
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::GameObject> ItemUI;
    engine::Ref<engine::Image> collectedItem;
    engine::Ref<Quorvale::UI::UIButton> ItemUIBtn;
    engine::Event<> LoadCollect;
    engine::Event<> ItemUIClosed;
    engine::Ref<engine::Transform> Target;  // none hides the compass
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> MainCamera;
    engine::Ref<engine::Transform> indicatorTransform;
    engine::Vector3 targetPosLocal;
    engine::Vector3 pointDirection;  // degrees
    float targetAngle = 0.0f;        // degrees
    int gameTypeIconsLength = 0;
    int totalPickupAmount = 0;
    int currentPickupAmount = 0;

    void SetTotalPickupAmount(int value);
    void AddCurrentPickupAmount(int value);
    void SetPickupUI();
    void SetIcon(int type);
    void PointCompass(engine::Transform* target);
    void ShowButton();
    void HideButton();
    void ShowItemUI();
    void OnItemUIClosed();
    void OnLoadCollect();

protected:
    void Awake() override;
    void Update() override;
};
