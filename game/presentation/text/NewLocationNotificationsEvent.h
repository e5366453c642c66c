#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "game/presentation/text/NotificationBase.h"

namespace Quorvale::UI {

// A world-map object that announces itself in the notification log as a new location when it
// first becomes active; the row's action sends the map camera to it.
class NewLocationNotificationsEvent : public engine::Behaviour {
public:
    static constexpr float FreeCameraDelay = 1;  // s of real time after the camera arrived

    std::shared_ptr<NotificationBase> Notification;
    std::string Id = "MyLocation";
    engine::DateTime EndDate;  // not read

    virtual void CameraTargetAnimtion();
    virtual void IsOnGoing() {}

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Quorvale::UI
