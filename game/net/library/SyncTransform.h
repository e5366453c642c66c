#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkWriter.h"

namespace engine {
class Rigidbody;
}

namespace Tindrel::Networking {

class NetworkReader;

enum class SyncType : int {
    None = 0,
    LocalPosition = 1,
    LocalEuler = 2,
    PositionAndEuler = 3,
    Rigidbody2D = 4,
    Rigidbody3D = 5,
};

// Streams an owned object's local position and rotation to the other devices as SYNCTRANSFORM
// messages (at most `dataTransferRate` a second, only when they changed) and smooths what the
// copies receive. The updates travel unreliably, so once the object comes to rest its resting
// values are sent once more, reliably: a copy never stays where a lost last update left it. The
// copies blend the same local values the owner sends. Received numbers that are not finite are
// dropped. Rigidbody3D goes over the physics step instead: the owner sends position, angles and
// the rigid body's two velocities whenever one changed, and a copy blends its body towards them.
class SyncTransform : public NetworkEntity {
public:
    SyncType syncType = SyncType::PositionAndEuler;
    bool interpolateMovement = true;
    bool interpolateRotation = true;
    float dataTransferRate = 20.0f;  // messages per second at most
    float sendInterval = 0.05f;      // seconds, 1 / dataTransferRate
    float lastSendTime = -1.0f;      // seconds
    float interpolationFraction = 0.0f;

    engine::Vector3 targetSyncPosition, lastSyncPosition, targetSyncRotation;
    engine::Quaternion targetSyncQuaternion;
    engine::Vector3 curPos, curEuler, lastPos, lastEuler;
    engine::Vector3 targetSyncVelocity, targetSyncAngularVelocity;
    engine::Vector3 curVelocity, curAngularVelocity, lastVelocity, lastAngularVelocity;

    // The rest of a SYNCTRANSFORM after the object id, read by this copy's type.
    void ReceiveData(NetworkReader& reader);
    virtual void DataReadyToSend(bool isReliable, std::span<const std::uint8_t> data);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Send();
    void WriteState(bool position, bool rotation);
    void SendBody();
    void BlendBody();
    engine::Ref<engine::Rigidbody> rigidbody_;
    NetworkWriter writer_{32};
    bool restSent_ = true;  // the values sent last were sent reliably at rest
};

}  // namespace Tindrel::Networking
