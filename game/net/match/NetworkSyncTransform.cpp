/*
 * Moves a match ship in one of two ways, chosen by ControlsShip. On the controlling side
 * FixedUpdate steps the hull and Update hands its state to the game handler; on a copy OnSync
 * fills proxyStates and FixedUpdate turns them into a pose through RemoteStep. The handler's match
 * clock is read both when a state arrives and when a pose is computed, so the two must stay on the
 * same clock.
 */
#include "game/net/match/NetworkSyncTransform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MatchMessages.h"

namespace Tindrel::Networking {

void NetworkSyncTransform::Initialize(const std::string& id) {
    syncID = id;
    initialized = true;
}

void NetworkSyncTransform::OnEnable() {
    PlayerController::OnEnable();
    _forward = {0, 0, 1};
    _targetRotation = {};
    extrapolatedPosition = {};
    extrapolatedEuler = {};
}

void NetworkSyncTransform::Update() {
    if (!initialized || gameEnded || !ControlsShip()) return;
    if (engine::Time::time() < _curSyncTime) return;
    // Counted from the actual send, not from the planned time: a send at 1.03 s sets the next to
    // 1.43 s, so a long frame causes no burst of messages afterwards.
    _curSyncTime = engine::Time::time() + _delayBetweenSync;
    SendState();
}

void NetworkSyncTransform::SendState() {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    if (!handler || syncID.empty()) return;
    const auto at = transform()->localPosition();
    // The handler reads these eight values by position and exact type; a changed order or a double
    // among the floats gets the message refused.
    handler->SendMessageToServer(
        MessageConstants::SYNCTRANSFORM, false,
        {syncID, _curSteeringInput, _curSailState, at.x, at.z, transform()->localEulerAngles().y,
         currentSpeed, currentRotation});
}

void NetworkSyncTransform::FixedUpdate() {
    if (!initialized || gameEnded) return;
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (ControlsShip()) {
        Navigation();
        // The step uses the heading from before this tick's turn, which is added just below.
        t->SetLocalPosition(t->localPosition() + t->rotation() * _forward * (currentSpeed * step));
        _targetRotation = {0, currentRotation * step, 0};
        // currentRotation is in degrees a second. Pitch and roll are set to 0, so the hull stays
        // level.
        t->SetLocalEulerAngles({0, t->localEulerAngles().y + _targetRotation.y, 0});
        return;
    }
    auto* handler = NetworkGameHandler::UnSafeInstance();
    if (!handler || !proxyStates.Received()) return;
    const ShipPose pose = RemoteStep(proxyStates, {t->localPosition(), t->localRotation()},
                                     handler->GetUniversalTimeStamp(), InterpolationBackTime,
                                     RubberBandAcceleration, step);
    t->SetLocalPosition(pose.position);
    t->SetLocalRotation(pose.rotation);
}

void NetworkSyncTransform::OnSync(const ServerMessageData& data) {
    const auto sync = MatchMessages::ReadSync(data, {});
    if (!sync) return;
    auto* handler = NetworkGameHandler::UnSafeInstance();
    proxyStates.Push(RemoteShipState::From(*sync, handler ? handler->GetUniversalTimeStamp() : 0,
                                           engine::Time::fixedDeltaTime()));
}

void NetworkSyncTransform::CorrectMasterShip(const ServerMessageData& data) {
    const auto sync = MatchMessages::ReadSync(data, {});
    if (!sync) return;
    engine::Log::Info("Correction received");
    currentSpeed = sync->speed;
    if (baseSpeed > 0) Speed = baseSpeed;
    currentRotation = sync->turnRate;
    extrapolatedPosition = {sync->x, 0, sync->z};
    extrapolatedEuler = {0, sync->heading, 0};
    transform()->SetLocalPosition(extrapolatedPosition);
    transform()->SetLocalEulerAngles(extrapolatedEuler);
    const auto at = transform()->localPosition();
    engine::Log::Info("Local position is now: (" + std::to_string(at.x) + ", " +
                      std::to_string(at.y) + ", " + std::to_string(at.z) + ")");
}

}  // namespace Tindrel::Networking
