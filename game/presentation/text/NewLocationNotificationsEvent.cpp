/*
 * Start registers a shared record with the log, and the record's action moves the map camera here
 * and frees it after the delay; disabling or destroying the object takes that action away again.
 */
#include "game/presentation/text/NewLocationNotificationsEvent.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::UI {

void NewLocationNotificationsEvent::Start() {
    if (!Notification) Notification = std::make_shared<NotificationBase>();
    // The log shares the record and can hold it longer than this object lives, so the action tests
    // a Ref instead of using a bare this.
    engine::Ref<NewLocationNotificationsEvent> self(this);
    Notification->OnActivate = [self] {
        if (self) self->CameraTargetAnimtion();
    };
    NotificationLogUI::AddNotification(Id, Notification, true, true);
}

void NewLocationNotificationsEvent::CameraTargetAnimtion() {
    MissionMapEvents::CameraMoveToTarget(transform(), [] {
        engine::tween::Tweens::DelayedCall(
            FreeCameraDelay, [] { MissionMapEvents::SetCameraTarget(CameraTarget::Free); }, true);
    });
}

void NewLocationNotificationsEvent::OnDisable() {
    if (Notification) Notification->OnActivate = nullptr;
}

void NewLocationNotificationsEvent::OnDestroy() {
    if (Notification) Notification->OnActivate = nullptr;
}

}  // namespace Quorvale::UI
