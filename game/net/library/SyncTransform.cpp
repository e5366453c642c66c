/*
 * Keeps an object's transform in step between devices: the owner's device sends, and the others
 * blend toward the values last received. On the owner, Update calls Send, which samples the
 * transform at most once per sendInterval; for Rigidbody3D, FixedUpdate also sends the pose with
 * both velocities. Elsewhere ReceiveData stores the targets and sets interpolationFraction to 0;
 * Update raises it again, and both Update and BlendBody use it as the blend weight. A message does
 * not say which fields it holds, so syncType must be the same on both sides.
 */
#include "game/net/library/SyncTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"

namespace Tindrel::Networking {
namespace {

// NaN and infinity are ordinary float bit patterns to the reader, so Ok() stays true for them;
// stored as a target, they would spread into the transform with the next blend.
bool FiniteVector(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Exact comparison: any change of the sampled values is sent.
bool Same(const engine::Vector3& a, const engine::Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

void SyncTransform::OnEnable() {
    lastPos = transform()->localPosition();
    lastEuler = transform()->localEulerAngles();
    // A rate of 10 gives 0.1 seconds; a rate of zero or less falls back to one second and avoids a
    // division by zero.
    sendInterval = dataTransferRate > 0 ? 1.0f / dataTransferRate : 1.0f;
    writer_.Reset();
}

void SyncTransform::Start() {
    NetworkEntity::Start();
    rigidbody_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    // The targets start at the present pose, so until a first update arrives another player's
    // object blends toward where it already stands.
    targetSyncPosition = lastSyncPosition = transform()->localPosition();
    targetSyncRotation = transform()->localEulerAngles();
    targetSyncQuaternion = transform()->localRotation();
    if (engine::Rigidbody* body = rigidbody_.Get()) {
        targetSyncVelocity = body->velocity();
        targetSyncAngularVelocity = body->angularVelocity();
    }
}

void SyncTransform::FixedUpdate() {
    // SendBody and BlendBody use the body without a null test of their own, so this check has to
    // come before them.
    if (!NetworkGameHandler::IsNetworkGame() || syncType != SyncType::Rigidbody3D ||
        !rigidbody_.Get()) {
        return;
    }
    // An object without an owner counts as another player's: it is blended and not sent.
    if (owner && owner->IsOurself()) {
        SendBody();
    } else {
        BlendBody();
    }
}

void SyncTransform::SendBody() {
    if (Same(curVelocity, lastVelocity) && Same(curAngularVelocity, lastAngularVelocity) &&
        Same(curEuler, lastEuler) && Same(curPos, lastPos)) {
        return;
    }
    engine::Rigidbody* body = rigidbody_.Get();
    engine::Transform* t = transform();
    // After the ID come position, euler angles, velocity and angular velocity, four vectors of 12
    // bytes each, in the order ReceiveData reads them.
    writer_.Reset();
    writer_.Write(MessageConstants::SYNCTRANSFORM);
    writer_.Write(ID);
    writer_.Write(curPos);
    lastPos = curPos;
    lastEuler = t->localEulerAngles();
    writer_.Write(lastEuler);
    lastVelocity = body->velocity();
    lastAngularVelocity = body->angularVelocity();
    writer_.Write(lastVelocity);
    writer_.Write(lastAngularVelocity);
    DataReadyToSend(false, writer_.ToArray());
}

void SyncTransform::BlendBody() {
    engine::Rigidbody* body = rigidbody_.Get();
    engine::Transform* t = transform();
    const float f = interpolationFraction;
    // The targets are local values, as the owner sends them; the body moves in the world.
    engine::Transform* parent = t->parent();
    // With an unrotated, unscaled parent at (10, 0, 0), a target of (1, 2, 3) becomes (11, 2, 3)
    // in the world.
    const engine::Vector3 worldTarget =
        parent ? parent->TransformPoint(targetSyncPosition) : targetSyncPosition;
    const engine::Quaternion worldRotation =
        parent ? parent->rotation() * targetSyncQuaternion : targetSyncQuaternion;
    body->SetAngularVelocity(
        engine::Vector3::Lerp(body->angularVelocity(), targetSyncAngularVelocity, f));
    body->SetVelocity(engine::Vector3::Lerp(body->velocity(), targetSyncVelocity, f));
    body->MovePosition(engine::Vector3::Lerp(body->position(), worldTarget, f));
    body->MoveRotation(engine::Quaternion::Slerp(body->rotation(), worldRotation, f));
}

void SyncTransform::Update() {
    if (!NetworkGameHandler::IsNetworkGame()) return;
    if (owner && owner->IsOurself()) {
        Send();
        return;
    }
    // At a rate of 10 and frames of 0.02 seconds, each frame adds 0.02 * 9 = 0.18, so the weight
    // reaches 1 in the sixth frame after an update.
    interpolationFraction = std::clamp(
        interpolationFraction + engine::Time::deltaTime() * (dataTransferRate - 1.0f), 0.0f, 1.0f);
    engine::Transform* t = transform();
    // Rigidbody3D matches neither flag, which leaves the moving of such an object to BlendBody in
    // the physics step.
    const bool position =
        syncType == SyncType::PositionAndEuler || syncType == SyncType::LocalPosition;
    const bool rotation =
        syncType == SyncType::PositionAndEuler || syncType == SyncType::LocalEuler;
    if (position) {
        lastPos = targetSyncPosition;
        // Each blend starts from the present position, so the steps build on each other: from 0
        // toward 10 with weights 0.18 and 0.36, it goes to 1.8 and then to 1.8 + 0.36 * 8.2 =
        // 4.752.
        t->SetLocalPosition(
            engine::Vector3::Lerp(t->localPosition(), targetSyncPosition, interpolationFraction));
    }
    if (rotation) {
        t->SetLocalRotation(engine::Quaternion::Lerp(t->localRotation(), targetSyncQuaternion,
                                                     interpolationFraction));
    }
}

void SyncTransform::Send() {
    const float now = engine::Time::time();
    // A negative lastSendTime lets the first call through. The time is stored even when nothing
    // has changed, so the interval limits the sampling as well as the sending.
    if (lastSendTime >= 0 && now - lastSendTime < sendInterval) return;
    lastSendTime = now;
    engine::Transform* t = transform();
    curPos = t->localPosition();
    curEuler = t->localEulerAngles();
    if (engine::Rigidbody* body = rigidbody_.Get()) {
        curVelocity = body->velocity();
        curAngularVelocity = body->angularVelocity();
    }
    const bool moved = !Same(curPos, lastPos);
    const bool turned = !Same(curEuler, lastEuler);
    // PositionAndEuler sends both parts when either changed, because the receiver reads both for
    // that type and would take a lone vector for a position.
    const bool sendPosition = (syncType == SyncType::PositionAndEuler && (moved || turned)) ||
                              (syncType == SyncType::LocalPosition && moved);
    const bool sendRotation = (syncType == SyncType::PositionAndEuler && (moved || turned)) ||
                              (syncType == SyncType::LocalEuler && turned);
    if (!sendPosition && !sendRotation) {
        // One reliable state goes out per rest; after it, nothing is sent here until a change sets
        // restSent_ back to false.
        if (restSent_) return;
        // At rest: the last unreliable update may have been lost on the way.
        restSent_ = true;
        WriteState(syncType != SyncType::LocalEuler, syncType != SyncType::LocalPosition);
        DataReadyToSend(true, writer_.ToArray());
        return;
    }
    restSent_ = false;
    WriteState(sendPosition, sendRotation);
    DataReadyToSend(false, writer_.ToArray());
}

void SyncTransform::WriteState(bool position, bool rotation) {
    writer_.Reset();
    writer_.Write(MessageConstants::SYNCTRANSFORM);
    writer_.Write(ID);
    if (position) {
        writer_.Write(curPos);
        // Only what is written becomes the base of the next comparison, so a change that was not
        // sent still counts as one.
        lastPos = curPos;
    }
    if (rotation) {
        lastEuler = transform()->localEulerAngles();
        writer_.Write(lastEuler);
    }
}

void SyncTransform::DataReadyToSend(bool isReliable, std::span<const std::uint8_t> data) {
    NetworkGameHandler::SendMessageToAll(isReliable, data);
}

// The cursor must already be behind the op code and the ID. Every value is read before the first
// is stored, so an ill-formed update leaves the old targets whole.
void SyncTransform::ReceiveData(NetworkReader& reader) {
    const bool body = syncType == SyncType::Rigidbody3D;
    const bool position =
        syncType == SyncType::PositionAndEuler || syncType == SyncType::LocalPosition || body;
    const bool rotation =
        syncType == SyncType::PositionAndEuler || syncType == SyncType::LocalEuler || body;
    const engine::Vector3 at = position ? reader.ReadVector3() : engine::Vector3();
    const engine::Vector3 euler = rotation ? reader.ReadVector3() : engine::Vector3();
    const engine::Vector3 velocity = body ? reader.ReadVector3() : engine::Vector3();
    const engine::Vector3 angular = body ? reader.ReadVector3() : engine::Vector3();
    if (!reader.Ok() || !FiniteVector(at) || !FiniteVector(euler) || !FiniteVector(velocity) ||
        !FiniteVector(angular)) {
        engine::Log::Warning("SyncTransform: dropped an ill-formed update of " + ID);
        return;
    }
    interpolationFraction = 0.0f;
    if (position) {
        lastSyncPosition = targetSyncPosition;
        targetSyncPosition = at;
        if (!interpolateMovement) transform()->SetLocalPosition(at);
    }
    if (rotation) {
        targetSyncRotation = euler;
        // Blending uses the quaternion, since blending the angles themselves from 350 to 10
        // degrees would turn 340 degrees the long way round.
        targetSyncQuaternion = engine::Quaternion::Euler(euler);
        if (!interpolateRotation) transform()->SetLocalEulerAngles(euler);
    }
    if (body) {
        targetSyncVelocity = velocity;
        targetSyncAngularVelocity = angular;
        engine::Rigidbody* rb = rigidbody_.Get();
        if (rb && !interpolateMovement) rb->SetVelocity(velocity);
        if (rb && !interpolateRotation) rb->SetAngularVelocity(angular);
    }
}

}  // namespace Tindrel::Networking
