/*
 * Plays a one-time camera introduction of a map place and leaves a notification that can repeat
 * the flight. Awake reads the saved flag and either blocks special offers for the coming show or
 * completes at once. Start asks for the camera, and from there the steps chain through callbacks:
 * start dialogue, flight, end dialogue, the camera's return as ResetCamera says, then
 * CompleteEvent. Since each step may run much later, the callbacks hold a Ref to this object and
 * test it first.
 */
#include "game/worldmap/mapscene/locations/NewItemOnTheMap.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/presentation/text/DialogueText.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/DialogueData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/view/MissionMapCamera.h"

namespace MissionMap {

namespace {
constexpr float kNotificationDelay = 1.0f;  // seconds of real time
constexpr float kBackToPlayerDelay = 1.0f;
}  // namespace

void NewItemOnTheMap::Awake() {
    // A flag that was never saved reads as 0 and so counts as not yet shown.
    _showEvent = SecurePlayerPrefs::GetInt(SaveID, 0) == 0;
    if (_showEvent) {
        // CompleteEvent takes this blocker off again; each ResetCamera case leads there.
        SpecialOfferBase::AddOfferBlocker();
        EventManager::TurnOffSpecialOffers();
        return;
    }
    if (SendNotification) AddNotification();
    OnComplete.Invoke();
}

void NewItemOnTheMap::Start() {
    // Returning during the tutorial leaves the flag unsaved, so the introduction is still due on a
    // later visit.
    if (Quorvale::Analytics::AnalyticsManager::IsTutorial || !_showEvent) return;
    EventManager::TurnOffSpecialOffers();
    const engine::Ref<NewItemOnTheMap> self(this);
    MissionMapCamera::GetMissionMapCamera(this, [self](MissionMapCamera* camera) {
        if (self) self->PlayCameraAnim(camera);
    });
    // Saved as soon as the show is requested, not when it ends, so an introduction that is cut
    // short does not play again on the next visit.
    SecurePlayerPrefs::SetInt(SaveID, 1);
}

void NewItemOnTheMap::OnDisable() {
    // The notification is held by a shared pointer and may outlive this place, so its callback is
    // taken off.
    if (Notification) Notification->OnActivate = nullptr;
}

void NewItemOnTheMap::OnDestroy() {
    if (Notification) Notification->OnActivate = nullptr;
}

void NewItemOnTheMap::AfterDialogue(const std::shared_ptr<DialogueData>& dialogue,
                                    std::function<void()> then) {
    // Without a dialogue the next step runs at once, before AfterDialogue returns.
    if (!dialogue) {
        then();
        return;
    }
    Quorvale::UI::DialogueText::ShowDialogue(dialogue.get(), nullptr, std::move(then));
}

void NewItemOnTheMap::PlayCameraAnim(MissionMapCamera* camera) {
    // The camera arrives through a callback, and this component may have been disabled since it
    // was asked for.
    if (!enabled()) return;
    _missionMapCamera = camera;
    const engine::Ref<NewItemOnTheMap> self(this);
    AfterDialogue(DialogueStart, [self] {
        if (!self || !self->_missionMapCamera) return;
        self->_missionMapCamera->MoveToTarget(self->transform(), self->CameraSettings, [self] {
            if (self) self->CameraAnimCompete();
        });
    });
}

void NewItemOnTheMap::CameraAnimCompete() {
    const engine::Ref<NewItemOnTheMap> self(this);
    switch (ResetCamera) {
        case ResetCameraType::None:
            AfterDialogue(DialogueEnd, [self] {
                if (self) self->CompleteEvent();
            });
            break;
        case ResetCameraType::Player:
            AfterDialogue(DialogueEnd, [self] {
                if (self) self->CameraResetPlayer();
            });
            break;
        case ResetCameraType::Currentposition:
            // The player becomes the camera target directly, without the flight that the Player
            // case makes to the ship first.
            AfterDialogue(DialogueEnd, [self] {
                if (!self) return;
                MissionMapEvents::SetCameraTarget(::CameraTarget::Player);
                self->CompleteEvent();
            });
            break;
    }
}

void NewItemOnTheMap::CameraResetPlayer() {
    const engine::Ref<NewItemOnTheMap> self(this);
    // The camera goes back to the player even if this place is gone by then; only CompleteEvent
    // needs it alive.
    auto done = [self] {
        MissionMapEvents::SetCameraTarget(::CameraTarget::Player);
        if (self) self->CompleteEvent();
    };
    if (auto* ship = engine::Object::FindObjectOfType<PlayerMapShip>()) {
        MissionMapEvents::CameraMoveToTarget(ship->transform(), done);
    } else {
        // With no ship to fly to, the sequence still has to finish, or the offer blocker would
        // stay.
        done();
    }
}

void NewItemOnTheMap::CompleteEvent() {
    SpecialOfferBase::RemoveOfferBlocker();
    if (SendNotification) {
        const engine::Ref<NewItemOnTheMap> self(this);
        engine::tween::Tweens::DelayedCall(
            kNotificationDelay,
            [self] {
                if (self) self->AddNotification();
            },
            true);
    }
    OnComplete.Invoke();
}

void NewItemOnTheMap::AddNotification() {
    if (!Notification) return;
    const engine::Ref<NewItemOnTheMap> self(this);
    Notification->OnActivate = [self] {
        if (self) self->CameraTargetAnimtion();
    };
    Quorvale::UI::NotificationLogUI::AddNotification(gameObject()->name(), Notification, true,
                                                     true);
}

void NewItemOnTheMap::CameraTargetAnimtion() {
    MissionMapEvents::CameraMoveToTarget(transform(), [] {
        // Captures nothing, so the camera returns to the player one second after arrival even if
        // this place has been destroyed.
        engine::tween::Tweens::DelayedCall(
            kBackToPlayerDelay, [] { MissionMapEvents::SetCameraTarget(::CameraTarget::Player); },
            true);
    });
}

}  // namespace MissionMap
