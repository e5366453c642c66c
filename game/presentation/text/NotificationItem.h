#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// One row of the notification log: title, icon, an optional fold-out text with its arrow, an
// optional action button and the badge of a row the player has not pressed yet. The row
// template binds the row's own press to OnButtonPress and the action button to
// ActivateNotification; pressing the action button also raises OnClick with the row.
class NotificationItem : public engine::Behaviour {
public:
    std::shared_ptr<NotificationBase> NotificationInfo;
    engine::Ref<engine::Text> NotificationTitleText;
    engine::Ref<engine::Image> NotificationIconImage;
    engine::Ref<engine::Text> NotificationFoldOutText;
    engine::Ref<UIButton> Button;  // the action button
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<engine::GameObject> foldOutObject;
    bool FoldOut = false;
    bool IsNew = true;
    engine::Ref<engine::GameObject> newIcon;
    engine::Event<NotificationItem*> OnClick;
    std::string Id;

    static constexpr float ArrowSpeed = 360;  // degrees per second, real time

    bool Active() const { return gameObject()->activeSelf(); }
    void SetActive(bool value) { gameObject()->SetActive(value); }

    void SetNotification(const std::string& id, std::shared_ptr<NotificationBase> record);
    void SetNotification(const std::string& id, const std::string& Title,
                         const std::string& FoldOutText, std::shared_ptr<engine::Sprite> Icon,
                         std::function<void()> actions, const std::string& buttonText,
                         const engine::Template& windowTemplate, bool active, bool isNew);
    bool UpdateNotification(bool isNew, const std::string& Title, const std::string& FoldOutText,
                            std::shared_ptr<engine::Sprite> Icon, std::function<void()> actions,
                            const std::string& buttonText, const engine::Template& windowTemplate);
    void UpdateGraphic();
    void SetArrowAngle(float angle);
    void SetFold(bool value);
    void ToggleFold();
    void OnButtonPress();
    void ActivateNotification();
    void ResetNotification();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearNew();
};

}  // namespace Quorvale::UI
