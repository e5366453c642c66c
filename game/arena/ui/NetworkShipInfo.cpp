/*
 * Counts how many sight points of another player's ship are hidden from the camera, and swaps the
 * sail texture while flaming shots burn. Update starts the ray casts, and inSight holds the last
 * count so that listeners hear of changes only. The two server message handlers work as a pair:
 * the first burn stores the sails' texture and a clear puts it back.
 */
#include "game/arena/ui/NetworkShipInfo.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/net/match/MatchRecords.h"

namespace Tindrel::Networking {

namespace {

// Entry 2 of the message carries the effect type; a message without that entry gives false.
bool IsFlamingShots(const ServerMessageData& data) {
    const auto type = data.GetInt(2);
    return type && *type == static_cast<int>(StatusEffectType::FlamingShotsDamage);
}

}  // namespace

void NetworkShipInfo::NetworkAwake(bool master) {
    // Sight points once: a second wake keeps the first ones.
    if (networkAwake) return;
    ShipInfo::NetworkAwake(master);
}

void NetworkShipInfo::Update() {
    if (networkAwake && !isMaster && !OnVisibilityChanged.Empty()) RaycastToCamera();
}

void NetworkShipInfo::RaycastToCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 eye = camera->transform()->position();
    // One direction for every point: from the hull's own origin to the camera.
    const engine::Vector3 direction = (eye - transform()->position()).Normalized();
    const int sea = engine::LayerMask::GetMask({"Default"});
    int count = 0;
    for (const auto& cube : cubes) {
        if (!cube) continue;
        const engine::Vector3 from = cube->position();
        // The ray ends 60 units short of the camera: a point 200 away casts 140, while one at 60
        // or nearer casts nothing and counts as visible.
        const float length = engine::Vector3::Distance(from, eye) - 60.0f;
        if (length > 0 && engine::Physics::Raycast(from, direction, length, sea)) ++count;
    }
    if (count != inSight) {
        inSight = count;
        OnVisibilityChanged.Invoke(count);
    }
}

void NetworkShipInfo::ServerMessage_InflictStatusEffect(const ServerMessageData& data) {
    if (!IsFlamingShots(data) || MeshSails.empty()) return;
    // Read on the first burn only, since a repeated inflict would store the burning texture as the
    // original.
    if (!remembered_) {
        remembered_ = true;
        if (MeshSails.front() && MeshSails.front()->sharedMaterial())
            originalTexture = MeshSails.front()->sharedMaterial()->mainTexture();
    }
    for (const auto& sail : MeshSails) {
        if (sail && sail->sharedMaterial())
            sail->sharedMaterial()->SetTexture("_MainTex", FlamingShotsSailsTexture);
    }
}

void NetworkShipInfo::ServerMessage_ClearStatusEffect(const ServerMessageData& data) {
    if (!IsFlamingShots(data) || !remembered_) return;
    for (const auto& sail : MeshSails) {
        if (sail && sail->sharedMaterial())
            sail->sharedMaterial()->SetTexture("_MainTex", originalTexture);
    }
}

}  // namespace Tindrel::Networking
