#pragma once

#include <memory>
#include <string>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "game/presentation/text/NotificationBase.h"
#include "game/worldmap/mapscene/view/CameraTargetSettings.h"

class DialogueData;
class MissionMapCamera;

namespace MissionMap {

// Introduces something new on the map once per profile (the flag SaveID in the save store):
// special offers are held back, the camera flies to it between optional dialogues, and a
// notification that flies the camera there again can be left in the log. Once shown, later
// visits only run OnComplete (and leave the notification again).
class NewItemOnTheMap : public engine::Behaviour {
public:
    enum class ResetCameraType : int { None = 0, Player = 1, Currentposition = 2 };

    std::shared_ptr<DialogueData> DialogueStart;
    std::shared_ptr<DialogueData> DialogueEnd;
    std::string SaveID = "ChristmasEventCameraIntroShown";
    std::shared_ptr<CameraTargetSettings> CameraSettings;
    ResetCameraType ResetCamera = ResetCameraType::None;
    bool SendNotification = false;
    std::shared_ptr<Quorvale::UI::NotificationBase> Notification;
    engine::AuthoredEvent<> OnComplete;
    bool _showEvent = false;
    MissionMapCamera* _missionMapCamera = nullptr;

    void PlayCameraAnim(MissionMapCamera* camera);
    void CameraAnimCompete();
    void CameraResetPlayer();
    void CompleteEvent();
    void AddNotification();
    void CameraTargetAnimtion();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AfterDialogue(const std::shared_ptr<DialogueData>& dialogue, std::function<void()> then);
};

}  // namespace MissionMap
